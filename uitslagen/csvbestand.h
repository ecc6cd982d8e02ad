#pragma once
// Where a parent saves the results as CSV, and how: in a folder of their own, never the
// program's; the folder they used last is offered again, also in a later run; the file is
// written whole or not at all, and what went wrong is said in plain Dutch.
#include <QByteArrayView>
#include <QString>
#include <filesystem>
#include <system_error>

// Writes `inhoud` to `pad` through a new file beside it that takes its place at the end, so
// that a full disk never leaves half a file or harms the one that was there. The file gets the
// rights a new file of this user gets (the umask); the error of the step that failed, if any.
std::error_code SchrijfHeel(const std::filesystem::path& pad, QByteArrayView inhoud);

// The same in parts, for a file written while its lines are made: each part goes to the new
// file beside `pad` at once and every write is checked; `Af` makes sure all of it is on the
// disk and only then lets it take the place of `pad`. Gone without `Af` (stopped, or a part
// that failed), the new file is removed and `pad` is untouched.
class HeelBestand {
public:
    explicit HeelBestand(std::filesystem::path pad);
    ~HeelBestand();
    HeelBestand(const HeelBestand&) = delete;
    HeelBestand& operator=(const HeelBestand&) = delete;

    // False once a part could not be written; `fout` says why.
    bool Schrijf(QByteArrayView deel);
    std::error_code Af();
    std::error_code fout() const { return fout_; }

private:
    std::filesystem::path pad_, tijdelijk_;
    int fd_ = -1;
    std::error_code fout_;
};

// Why writing failed, in plain Dutch for the adult: "geen toestemming", "de schijf is vol", ...
QString Waarom(std::error_code fout);

// The folder offered: the one used last while it still exists, else the documents folder,
// else the home folder.
std::filesystem::path BeginMap(const std::filesystem::path& onthouden, const std::filesystem::path& documenten,
                               const std::filesystem::path& thuis);

// The small file that remembers the folder used last: $XDG_STATE_HOME/krimbodravel/csv-map,
// ~/.local/state/krimbodravel/csv-map when that is not set.
std::filesystem::path OnthoudenMapBestand();
// The folder remembered in `bestand`; empty when there is none or the file is no such memory.
std::filesystem::path LeesOnthoudenMap(const std::filesystem::path& bestand);
// Remembers `map` in `bestand`, making its folder when needed; a failure only means the next
// save offers the documents folder again.
void OnthoudMap(const std::filesystem::path& bestand, const std::filesystem::path& map);
