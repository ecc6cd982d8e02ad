#pragma once
// A file written whole or not at all: through a new file beside it, every write checked, on the
// disk before it takes the old one's place.
#include <QByteArrayView>
#include <filesystem>
#include <system_error>

// Writes `inhoud` to `pad` through a new file beside it that takes its place at the end, so
// that a full disk never leaves half a file or harms the one that was there. The file gets
// `rechten` as far as the umask allows; the error of the step that failed, if any.
inline constexpr unsigned GewoneRechten = 0666, AlleenEigenaar = 0600;
std::error_code SchrijfHeel(const std::filesystem::path& pad, QByteArrayView inhoud, unsigned rechten = GewoneRechten);

// The same in parts, for a file written while its lines are made: each part goes to the new
// file beside `pad` at once and every write is checked; `Af` makes sure all of it is on the
// disk and only then lets it take the place of `pad`. Gone without `Af` (stopped, or a part
// that failed), the new file is removed and `pad` is untouched.
class HeelBestand {
public:
    explicit HeelBestand(std::filesystem::path pad, unsigned rechten = GewoneRechten);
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
