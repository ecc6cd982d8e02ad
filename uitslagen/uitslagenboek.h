#pragma once
// The book of results: one SQLite file in which every checked round is kept per child. It is
// opened once per connection; a file that is no database (random bytes, cut short, a folder,
// unreadable) is put aside under its date and a new book begins. Rounds go in one transaction
// each, in WAL with a busy timeout, so a killed game or a second copy of it loses nothing that
// was written. A sound file that cannot be written (a read-only folder, a full disk) is still
// read, and the state says why new rounds are not kept. Every value reaches SQL as a bound
// parameter.
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "uitslagen/toestand.h"
#include "uitslagen/uitslag.h"

// The schema this game writes; a later release raises it and migrates from here.
inline constexpr int BoekVersie = 2;

// Removes the rounds that `waar` picks (a condition on the table ronde, its ? filled from
// `waarden`) with their pictures, inside the caller's transaction; the sums follow through their
// triggers.
bool VerwijderRondes(QSqlQuery& q, const QString& waar, const QVariantList& waarden);

class Uitslagenboek {
public:
    // Opens (or begins) the book at `bestand`; `nu` dates a damaged file that is put aside.
    // With `herstel` false a damaged file is left alone and the book stays empty. `geduld` is how
    // long a write waits for another program that holds the file.
    Uitslagenboek(const std::filesystem::path& bestand, const QDateTime& nu, bool herstel = true,
                  std::chrono::milliseconds geduld = std::chrono::milliseconds(5000));
    ~Uitslagenboek();
    Uitslagenboek(const Uitslagenboek&) = delete;
    Uitslagenboek& operator=(const Uitslagenboek&) = delete;

    const Toestand& toestand() const { return toestand_; }
    // The rounds can be read.
    bool open() const { return open_; }
    // New rounds can be written.
    bool schrijfbaar() const { return schrijfbaar_; }
    // Tries once more to open a book that could not be written (a lock, a full disk, a folder
    // made writable again); the state keeps its reason, and its one line, while it fails.
    bool Heropen(const QDateTime& nu);
    // Keeps one round; false (and the state says why) when it could not be written. A round
    // with a `sleutel` that is in the book already is not written again, and counts as kept.
    bool Schrijf(const Uitslag& uitslag, const QString& sleutel = {});
    // Removes every round of this child, and nothing else.
    bool Verwijder(const QString& naam);
    // Every round of one child, oldest first (all children when `naam` is empty).
    std::vector<Uitslag> Rondes(const QString& naam = {}) const;
    // A disk as good as full: the file may not grow beyond its pages now.
    void BeperkRuimte();

    QSqlDatabase database() const { return QSqlDatabase::database(verbinding_, false); }
    const std::filesystem::path& bestand() const { return bestand_; }

private:
    enum class Opening { Gelukt, Kapot, Mislukt, Nieuwer };
    bool Open(const QDateTime& nu);
    Opening Begin();
    // Opens the book for reading only, when writing failed; false when it cannot be read.
    bool LeesAlleen();
    void KanNietSchrijven(const QString& reden);

    std::filesystem::path bestand_;
    QString verbinding_;
    Toestand toestand_;
    bool herstel_;
    std::chrono::milliseconds geduld_;
    bool open_ = false;
    bool schrijfbaar_ = false;
};
