#pragma once
// What an adult reads from the book: per child the number of rounds, the last one's time, the
// mean score, the last scores, and per count 1..10 how often it was put into a wrong bag (the
// numbers the child still confuses). And every drop as CSV, for a spreadsheet.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <array>
#include <vector>

#include "uitslagen/uitslag.h"

class Uitslagenboek;

inline constexpr int HoogsteAantal = 10;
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
// Where the child who played last stands among `kinderen`; -1 when there is none.
int LaatstGespeeld(const std::vector<Kindoverzicht>& kinderen);

// One line per picture of every round, after a header, as a spreadsheet with Dutch settings
// opens it: UTF-8 with a byte order mark, fields split by ";", times as "2026-12-16 14:20:00"
// in `zone`, lines ending in CR LF.
QByteArray MaakCsv(const std::vector<Uitslag>& rondes, const QTimeZone& zone);
