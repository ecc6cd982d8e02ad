#pragma once
// Chooses the next round for a child: of every round the three bags can show, one the child is
// expected to get about three pictures in four right, never the very round it just played, with
// the counts it has not met for a while given more chance, so every count within its reach comes
// round. A child's first rounds are easier still, while its rating knows little. The kinds of
// things are drawn without repeat, as for every round.
#include <vector>

#include "game/oefenpeil.h"
#include "game/ronde.h"
#include "platform/toeval.h"
#include "random/trekking.h"

// A round's shape: three labels, low to high, and how many of the five pictures carry each.
struct Rondevorm {
    std::array<int, AantalZakken> labels{};
    std::array<int, AantalZakken> verdeling{};
    std::array<int, AantalZakken> afstand{};   // distance class of each label's pictures
    Rondesoort soort = Rondesoort::Gewoon;
};

// Every shape the chooser deals from: Gewoon and Ver with pictures in all three bags, Tweetal
// with one label far from both others and no picture.
const std::vector<Rondevorm>& AlleVormen();

// The share of pictures a child is expected to drop right in a round of this shape.
double VerwachtSucces(const Rondevorm& vorm, double kind, const Itempeilen& items);

// The counts the bags may carry, as an adult may fix them for a child: at least three.
struct Bereik {
    int van = 1;
    int tot = HoogsteAantal;
};

class Rondekeuze {
public:
    explicit Rondekeuze(Toevalsbron& toeval) : toeval_(toeval), soortenReeks_(toeval) {}

    static constexpr double Doel = 0.75;
    // What the child's next round aims at: higher in its first rounds.
    static double DoelVoor(const Kindpeil& kind);

    // The shape of the child's next round, its labels within `bereik`.
    const Rondevorm& KiesVorm(const Kindpeil& kind, const Itempeilen& items, Bereik bereik = {});
    // The next round, with its kinds of things, bags and pictures in a drawn order; every bag
    // carries a label.
    Deling Kies(const Kindpeil& kind, const Itempeilen& items, Bereik bereik = {});
    // A round drawn at random within `bereik`, for a child whose rounds do not follow it.
    Deling Willekeurig(Bereik bereik);
    Deling Leg(const Rondevorm& vorm);

private:
    int Trek(int mogelijkheden);

    Toevalsbron& toeval_;
    Trekking soortenReeks_;
    std::vector<double> gewichten_;
};
