#pragma once
// A checked round as the results keep it: who played, when, the score, the counts on the bags,
// and for each of the five pictures its count, the bag it went into, whether that was right and
// when it was dropped. A plain value, made on the game's side and handed to the writer as it is.
#include <QDateTime>
#include <QString>
#include <array>

inline constexpr int PlaatjesPerRonde = 5;
inline constexpr int HoogsteAantal = 10;   // a picture shows 1 to this many things
inline constexpr int ZakkenPerRonde = 3;

struct Plaatsing {
    int aantal = 0;      // the count on the picture, 1..10
    int zak = 0;         // the bag it was dropped into, 1..3; 0 when it stayed in the column
    bool goed = false;   // it lay in the bag of its count
    // Milliseconds from the round shown to the drop; -1 when it stayed in the column, or in a
    // round kept before the game noted the time.
    int tijdMs = -1;
    bool operator==(const Plaatsing&) const = default;
};

struct Uitslag {
    QString naam;
    QDateTime tijd;
    int score = 0;   // out of 10
    std::array<Plaatsing, PlaatjesPerRonde> plaatjes{};
    // The counts on bags 1..3 as the child saw them; all 0 in a round kept before the game noted
    // them.
    std::array<int, ZakkenPerRonde> labels{};
    bool operator==(const Uitslag&) const = default;
};
