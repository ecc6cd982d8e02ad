#pragma once
// What an adult reads from the book: per child the number of rounds, the last one's time, the
// mean score, the last scores, and per count 1..10 how often it was put into a wrong bag (the
// numbers the child still confuses). And every drop as CSV, for a spreadsheet.
#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTimeZone>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "uitslagen/uitslag.h"

class Uitslagenboek;

// A connection of its own to the book at `bestand`, for a thread that reads it beside the
// game's writer: it waits at most `wachtMs` for another program's lock, so that a busy book is
// said at once and tried again later. A book that is not there yet is not made.
class Leesverbinding {
public:
    Leesverbinding(const QString& bestand, int wachtMs);
    ~Leesverbinding();
    Leesverbinding(const Leesverbinding&) = delete;
    Leesverbinding& operator=(const Leesverbinding&) = delete;
    bool open() const { return open_; }
    bool bestaat() const { return bestaat_; }
    int fout() const { return fout_; }   // SQLite's code when it did not open
    QSqlDatabase database() const;

private:
    QString naam_;
    bool open_ = false, bestaat_ = false;
    int fout_ = 0;
};

inline constexpr int ScoresInKaart = 20;

struct Kindoverzicht {
    QString naam;
    int rondes = 0;
    QDateTime laatste;
    double gemiddelde = 0;                     // out of 10
    std::vector<int> laatsteScores;            // the last rounds' scores, oldest first
    std::array<int, HoogsteAantal> gezien{};   // [n - 1]: pictures of n things in its rounds
    std::array<int, HoogsteAantal> fout{};     // [n - 1]: of those, dropped into a wrong bag
    qint64 laatsteRonde = 0;                   // the book's number of its newest round: higher is later
};

// Every child in the book, in the order a Dutch reader looks for a name: by letters, whatever
// their case, accents after the plain letter, punctuation passed over, numbers by their value
// ("kind 2" before "kind 10").
std::vector<Kindoverzicht> MaakOverzicht(const Uitslagenboek& boek);
// The same over any connection to a book, from the sums it keeps when it has them (at once,
// however many rounds), else from its rounds. False when the book could not be read now; then
// `fout` holds SQLite's code (5 or 6: another program holds the file).
bool LeesOverzicht(const QSqlDatabase& db, std::vector<Kindoverzicht>& kinderen, int* fout = nullptr);
// Puts `kinderen` in the order a Dutch reader looks for a name (that of MaakOverzicht).
void SorteerKinderen(std::vector<Kindoverzicht>& kinderen);
// Where each child stands among `kinderen`, by name.
using Plekken = std::map<QString, std::size_t>;
// Per child and count how often it was seen and put in a wrong bag, from the rows (name, count,
// seen, wrong) of `q`, into the children `plek` finds; other rows are passed over.
void ZetVerwarring(QSqlQuery& q, std::vector<Kindoverzicht>& kinderen, const Plekken& plek);
// Where the child who played last stands among `kinderen`; -1 when there is none.
int LaatstGespeeld(const std::vector<Kindoverzicht>& kinderen);

// One line per picture of every round, after a header, as a spreadsheet with Dutch settings
// opens it: UTF-8 with a byte order mark, fields split by ";", times as "2026-12-16 14:20:00"
// in `zone`, lines ending in CR LF.
QByteArray MaakCsv(const std::vector<Uitslag>& rondes, const QTimeZone& zone);
// The same in parts, for a CSV written while the rounds are read: the byte order mark and the
// header, then the lines of one round.
QByteArray CsvKop();
QByteArray CsvRegels(const Uitslag& ronde, const QTimeZone& zone);
// Hands every round of the book to `elk` (of one child, when `naam` is given), oldest first,
// one at a time, so that memory stays small however many there are; stops when `elk` says
// false. False when reading failed.
bool LoopRondes(const QSqlDatabase& db, const std::function<bool(const Uitslag&)>& elk, const QString& naam = {});
// How many rounds the book holds; -1 when it cannot be read.
qint64 TelRondes(const QSqlDatabase& db);
