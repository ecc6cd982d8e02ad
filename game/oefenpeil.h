#pragma once
// How well a child counts, and how hard each part of a round is, as ratings on one scale in
// the manner of a chess rating: a child's rating moves after every checked round, picture by
// picture, by K times (score minus expected score), and so do the ratings of what the picture
// was made of: its count, how close the other labels in play lie to it, and the kind of round.
// A quick right drop scores more than a slow one and a quick wrong drop costs more than a slow
// one; the child never sees a clock for that, nor any rating.
//
// The rounds a child played are the one source of truth: replaying them in order gives the
// same ratings again, so nothing here needs keeping of its own.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/ronde.h"
#include "uitslagen/uitslag.h"

// The kinds of round: three labels with pictures in every bag; three labels far apart (at least
// three between any two); all five pictures among two labels, with the third label far from both.
enum class Rondesoort { Gewoon, Ver, Tweetal };
inline constexpr int AantalRondesoorten = 3;
// How close the nearest other label in play lies to a picture's count: 1, 2, or 3 and more.
inline constexpr int AantalAfstanden = 3;
// Labels at least this far apart are "far" for the kinds of round.
inline constexpr int VerAfstand = 3;

int Afstandsklasse(int aantal, const std::array<int, AantalZakken>& labels);
// The kind of a round from its labels and the counts of its pictures: a label no picture belongs
// to makes it a round of two bags in play.
Rondesoort SoortVan(const std::array<int, AantalZakken>& labels, const std::array<int, AantalVoorwerpen>& aantallen);

// The score of one drop: right or wrong, weighed by how much of the time allowed was left.
// A picture left in the column counts as a wrong drop halfway through that time.
inline constexpr double BedenktijdSeconden = 20.0;
double Score(bool goed, double seconden);
// The chance of a right drop and the expected score, for a child this much above the picture.
double KansGoed(double verschil);
double VerwachteScore(double verschil);

struct Peil {
    double waarde = 0;
    int antwoorden = 0;   // drops it learned from: the more, the steadier it moves
};

// What every child on this computer teaches about the parts of a round.
struct Itempeilen {
    std::array<Peil, HoogsteAantal> aantal{};            // index: count - 1
    std::array<Peil, AantalAfstanden> afstand{};         // index: distance class - 1
    std::array<Peil, AantalRondesoorten> rondesoort{};   // index: Rondesoort
    // Small counts easy, a label beside the count hard, far labels and two bags a little easier.
    static Itempeilen Beginwaarden();
    double Moeite(int aantal, int afstand, Rondesoort soort) const;
};

// What a child did with one count itself, lately: the share of its last drops of it that were
// right, the latest weighing most.
struct EigenAantal {
    double goed = 0;
    int gezien = 0;
    static constexpr int Geheugen = 8;   // about this many drops count
};

// One child: its rating, what the choice of its next round needs to vary it, and its own record
// per count.
struct Kindpeil {
    Peil peil{BeginPeilKind, 0};
    int rondes = 0;
    std::array<int, HoogsteAantal> laatstGeoefend{};   // the round (1..) a count was last shown; 0 never
    std::array<int, AantalZakken> vorigeLabels{};      // of the last round, sorted; all 0 before it
    std::array<int, AantalZakken> vorigeVerdeling{};   // pictures per label of the last round
    std::array<EigenAantal, HoogsteAantal> eigen{};    // index: count - 1
    static constexpr double BeginPeilKind = -1.0;
};

// A checked round as the results keep it.
struct NagekekenRonde {
    std::string kind;                                // the child's name
    std::array<int, AantalZakken> labels{};          // the counts on the bags as the child saw them
    std::array<int, AantalVoorwerpen> aantallen{};   // the count of every picture
    std::array<bool, AantalVoorwerpen> goed{};       // it lay in the bag of its count
    // Milliseconds from the round shown to the picture's drop; below 0 when it stayed in the
    // column. Each picture's own time is what passed since the drop before it.
    std::array<int, AantalVoorwerpen> tijdMs{};
};

// K of a rating: large while it has learned from few drops, shrinking with every drop.
double KVanKind(int antwoorden);
double KVanItem(int antwoorden);

struct Oefenpeilen {
    Itempeilen items = Itempeilen::Beginwaarden();
    std::unordered_map<std::string, Kindpeil> kinderen;

    // A child not seen before starts afresh.
    Kindpeil Kind(const std::string& naam) const;
    // The ratings after one more checked round.
    void Werkbij(const NagekekenRonde& ronde);
};

// Every child's and every item's ratings, from the checked rounds in the order they were played.
Oefenpeilen HerbouwPeilen(const std::vector<NagekekenRonde>& rondes);
