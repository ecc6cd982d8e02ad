// Guards that the rounds chosen fit the child, with learners of known ability playing the real
// round (see tests/gedeeld/oefenleerling.h for the model of a child): most stay at three in four
// pictures right, far more than with today's random deal; the ratings find the children's
// abilities and the parts' difficulties; a weak child gets rounds it can do, a strong one the
// hardest rounds soon, and the counts within a child's reach all come round.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/gedeeld/oefenleerling.h"

namespace {

class Oefensimulatie : public ::testing::Test {
protected:
    // One class of 300 learners, one after another on one computer, for every test.
    static const Klasfiguren& Aangepast() {
        static const Klasfiguren f = LaatKlasSpelen(300, true, 29);
        return f;
    }
    // The items as those 300 learners taught them.
    static Oefenpeilen Geleerd() {
        Oefenpeilen peilen;
        peilen.items = Aangepast().items;
        return peilen;
    }
};

TEST_F(Oefensimulatie, MostLearnersStayInTheBandAndTheRatingsFindTheTruth) {
    const Klasfiguren& aangepast = Aangepast();
    const Klasfiguren vandaag = LaatKlasSpelen(200, false, 29);
    std::printf("in the band: %.3f chosen, %.3f today; r child %.3f, r counts %.3f, r parts %.3f\n", aangepast.inBand,
                vandaag.inBand, aangepast.peilNa20, aangepast.aantallenNaAlles, aangepast.onderdelenNaAlles);
    EXPECT_GE(aangepast.inBand, 0.85);
    EXPECT_LE(vandaag.inBand, 0.35) << "today's deal is the baseline";
    EXPECT_GE(aangepast.peilNa20, 0.9);
    EXPECT_GE(aangepast.aantallenNaAlles, 0.95);
    EXPECT_GE(aangepast.onderdelenNaAlles, 0.95);
}

// A child that counts 1 to 3 with ease and hardly beyond: most of its rounds it can do, both
// as the first child on a new computer and after many others taught the items.
TEST_F(Oefensimulatie, AWeakLearnerGetsRoundsItCanDo) {
    for (const bool nieuw : {true, false}) {
        for (std::uint64_t zaad = 1; zaad <= 5; ++zaad) {
            ZaadToeval toeval(zaad);
            Oefenpeilen peilen = nieuw ? Oefenpeilen{} : Geleerd();
            const Leerloop loop = LaatSpelen(peilen, -2.0, "Daan", 60, true, toeval);
            EXPECT_GE(Succes(loop, 10, 60), 0.70) << nieuw << " " << zaad;
            int groot = 0;
            for (const Rondevorm& v : loop.vormen)
                for (std::size_t l = 0; l < 3; ++l)
                    if (v.verdeling[l] > 0 && v.labels[l] >= 7) ++groot;
            EXPECT_LE(groot, 6) << "pictures of 7 and more stay rare: at most one round in ten";
        }
    }
}

// The hardest rounds: three labels side by side high up, pictures in all three bags.
bool Moeilijkst(const Rondevorm& v) {
    return v.soort == Rondesoort::Gewoon && v.labels[0] >= 7 && v.labels[2] - v.labels[0] <= 3 &&
           v.afstand == std::array<int, 3>{1, 1, 1};
}

TEST_F(Oefensimulatie, AStrongLearnerGetsTheHardestRoundsWithinFifteen) {
    for (const bool nieuw : {true, false}) {
        for (std::uint64_t zaad = 1; zaad <= 5; ++zaad) {
            ZaadToeval toeval(zaad);
            Oefenpeilen peilen = nieuw ? Oefenpeilen{} : Geleerd();
            const Leerloop loop = LaatSpelen(peilen, 4.0, "Sara", 15, true, toeval);
            const auto eerste = std::find_if(loop.vormen.begin(), loop.vormen.end(), Moeilijkst);
            EXPECT_NE(eerste, loop.vormen.end()) << nieuw << " " << zaad;
        }
    }
}

TEST_F(Oefensimulatie, EveryCountWithinReachComesRound) {
    // A child of middle ability meets every count in 60 rounds, none only once or twice.
    ZaadToeval toeval(8);
    Oefenpeilen peilen = Geleerd();
    const Leerloop loop = LaatSpelen(peilen, 1.5, "Lotte", 60, true, toeval);
    std::array<int, HoogsteAantal> rondesMet{};
    for (const Rondevorm& v : loop.vormen)
        for (std::size_t l = 0; l < 3; ++l)
            if (v.verdeling[l] > 0) ++rondesMet[static_cast<std::size_t>(v.labels[l] - 1)];
    for (int n = 1; n <= HoogsteAantal; ++n) EXPECT_GE(rondesMet[static_cast<std::size_t>(n - 1)], 3) << n;
}

}   // namespace
