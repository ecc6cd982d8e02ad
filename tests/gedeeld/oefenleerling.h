#pragma once
// Children made of numbers, to play many rounds without a window: each has an ability θ on
// the scale of the ratings, and every part of a round has a true difficulty, unknown to the game.
//
// The model of a child at a picture of count n: with c = θ − (difficulty of n + difficulty of
// how close the nearest other label lies + difficulty of the kind of round), the child's score
// s = ±(1 − T/d) (+ right, − wrong; T its time for the picture, d the time allowed) has a density
// growing as exp(c·s) on [−1, 1]. So it drops the picture right with chance 1/(1 + e^−c), and
// the further it is above the picture, the quicker its right drops and the slower its wrong ones.
// A wrong drop goes into one of the two other bags, either alike. The pictures are dropped down
// the column, each after the one before.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/oefenpeil.h"
#include "game/ronde.h"
#include "game/rondekeuze.h"

// A random source from a seed, so a run of learners is the same every time.
class ZaadToeval final : public Toevalsbron {
public:
    explicit ZaadToeval(std::uint64_t zaad) : gen_(zaad) {}
    void HerzaaiUitKlok() override {}
    double Uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

private:
    std::mt19937_64 gen_;
};

// The true difficulties: counts grow harder, with a step after 3 and a flatter top.
inline const std::array<double, HoogsteAantal> WareMoeiteAantal{-3.2, -2.6, -1.9, -1.0, -0.5, 0.1, 0.7, 1.2, 1.6, 2.0};
inline const std::array<double, AantalAfstanden> WareMoeiteAfstand{0.7, 0.2, -0.5};
inline const std::array<double, AantalRondesoorten> WareMoeiteSoort{0.0, -0.3, -0.6};

inline double WareMoeite(int n, const std::array<int, AantalZakken>& labels, Rondesoort soort) {
    return WareMoeiteAantal[static_cast<std::size_t>(n - 1)] +
           WareMoeiteAfstand[static_cast<std::size_t>(Afstandsklasse(n, labels) - 1)] +
           WareMoeiteSoort[static_cast<std::size_t>(static_cast<int>(soort))];
}

// The score s drawn from the density exp(c·s) on [−1, 1], by its inverse distribution.
inline double TrekScore(double c, double u) {
    if (std::abs(c) < 1e-6) return 2 * u - 1;
    // log(e^−c·(1 − u) + e^c·u) / c, kept in range for large c.
    const double hoog = std::max(c, -c);
    return (hoog + std::log((1 - u) * std::exp(-c - hoog) + u * std::exp(c - hoog))) / c;
}

// The child plays the round on the screen and the round is checked; what the results keep of it.
inline NagekekenRonde SpeelRonde(Ronde& ronde, double vermogen, const std::string& naam, Toevalsbron& toeval) {
    NagekekenRonde uit;
    uit.kind = naam;
    for (int z = 0; z < AantalZakken; ++z) uit.labels[static_cast<std::size_t>(z)] = ronde.zak(z).aantal;
    for (int i = 0; i < AantalVoorwerpen; ++i) uit.aantallen[static_cast<std::size_t>(i)] = ronde.voorwerp(i).aantal;
    const Rondesoort soort = SoortVan(uit.labels, uit.aantallen);
    double klok = 0;
    for (int i = 0; i < AantalVoorwerpen; ++i) {
        const int n = ronde.voorwerp(i).aantal;
        const double s = TrekScore(vermogen - WareMoeite(n, uit.labels, soort), toeval.Uniform());
        const int juist = *ronde.JuisteZak(i);
        int zak = juist;
        if (s <= 0) zak = (juist + 1 + (toeval.Uniform() < 0.5 ? 0 : 1)) % AantalZakken;
        ronde.LaatVallen(i, zak);
        klok += BedenktijdSeconden * (1 - std::abs(s));
        uit.tijdMs[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(klok * 1000));
    }
    ronde.Controleer();
    for (int i = 0; i < AantalVoorwerpen; ++i) {
        const auto ligt = ronde.Ligt(i);
        uit.goed[static_cast<std::size_t>(i)] =
            ligt && ronde.zak(ligt->zak).vakjes[static_cast<std::size_t>(ligt->slot)].oordeel == Oordeel::Goed;
    }
    return uit;
}

inline double Correlatie(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) mx += x[i] / n, my += y[i] / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

// One learner's run, round by round.
struct Leerloop {
    double vermogen = 0;
    std::vector<int> goed;           // pictures right, per round
    std::vector<double> peil;        // the child's rating after each round
    std::vector<Rondevorm> vormen;   // the shape of each round, as dealt
};

// Plays `rondes` rounds for a child of this ability: chosen to fit it, or dealt as today.
inline Leerloop LaatSpelen(Oefenpeilen& peilen, double vermogen, const std::string& naam, int rondes, bool aanpassen,
                           Toevalsbron& toeval) {
    Leerloop loop;
    loop.vermogen = vermogen;
    Ronde ronde(toeval);
    Rondekeuze keuze(toeval);
    for (int r = 0; r < rondes; ++r) {
        if (aanpassen) {
            const Rondevorm& vorm = keuze.KiesVorm(peilen.Kind(naam), peilen.items);
            loop.vormen.push_back(vorm);
            ronde.DeelMetAlleLabels(keuze.Leg(vorm));
        } else {
            ronde.Deel();
        }
        const NagekekenRonde gespeeld = SpeelRonde(ronde, vermogen, naam, toeval);
        peilen.Werkbij(gespeeld);
        int goed = 0;
        for (const bool g : gespeeld.goed) goed += g ? 1 : 0;
        loop.goed.push_back(goed);
        loop.peil.push_back(peilen.Kind(naam).peil.waarde);
    }
    return loop;
}

// The share of pictures right from round `van` to round `tot` (counted from 1), both included.
inline double Succes(const Leerloop& loop, int van, int tot) {
    int goed = 0;
    for (int r = van; r <= tot; ++r) goed += loop.goed[static_cast<std::size_t>(r - 1)];
    return goed / static_cast<double>(AantalVoorwerpen * (tot - van + 1));
}

// The figures of a run of many learners, one after another on one computer, abilities drawn
// evenly from [−2.5, 3].
struct Klasfiguren {
    double inBand = 0;              // share of learners whose rounds 20 to 60 were 70 to 80 % right
    double peilNa20 = 0;            // correlation of ratings after round 20 with the abilities
    double aantallenNaAlles = 0;    // correlation of the count ratings with their true difficulty
    double onderdelenNaAlles = 0;   // the same for every count, distance and kind together
    Itempeilen items;               // as the whole class taught them
};

inline Klasfiguren LaatKlasSpelen(int leerlingen, bool aanpassen, std::uint64_t zaad) {
    ZaadToeval toeval(zaad);
    Oefenpeilen peilen;
    std::vector<double> vermogens, peilen20;
    int inBand = 0;
    // The band and the children's ratings over the first 200, from the ratings' starting values.
    const int gemeten = std::min(leerlingen, 200);
    for (int l = 0; l < leerlingen; ++l) {
        const double vermogen = -2.5 + 5.5 * toeval.Uniform();
        const Leerloop loop = LaatSpelen(peilen, vermogen, "leerling " + std::to_string(l), 60, aanpassen, toeval);
        if (l >= gemeten) continue;
        const double succes = Succes(loop, 20, 60);
        if (succes >= 0.70 && succes <= 0.80) ++inBand;
        vermogens.push_back(vermogen);
        peilen20.push_back(loop.peil[19]);
    }
    Klasfiguren f;
    f.inBand = inBand / static_cast<double>(gemeten);
    f.peilNa20 = Correlatie(vermogens, peilen20);
    std::vector<double> waar(WareMoeiteAantal.begin(), WareMoeiteAantal.end()), geschat;
    for (const Peil& p : peilen.items.aantal) geschat.push_back(p.waarde);
    f.aantallenNaAlles = Correlatie(waar, geschat);
    std::vector<double> alleWaar, alleGeschat;
    for (int n = 1; n <= HoogsteAantal; ++n)
        for (int a = 0; a < AantalAfstanden; ++a)
            for (int s = 0; s < AantalRondesoorten; ++s) {
                alleWaar.push_back(WareMoeiteAantal[static_cast<std::size_t>(n - 1)] +
                                   WareMoeiteAfstand[static_cast<std::size_t>(a)] +
                                   WareMoeiteSoort[static_cast<std::size_t>(s)]);
                alleGeschat.push_back(peilen.items.Moeite(n, a + 1, static_cast<Rondesoort>(s)));
            }
    f.onderdelenNaAlles = Correlatie(alleWaar, alleGeschat);
    f.items = peilen.items;
    return f;
}
