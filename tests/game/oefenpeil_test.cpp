// Guards the ratings and the choice of a round, on small fixed cases: how close a label lies
// and what kind a round is, the score of a quick or slow drop and its expected value, how a
// checked round moves the child's and the parts' ratings (fast at first, slower later), that
// replaying the rounds gives the same ratings, and that a chosen round is a proper deal of the
// shape chosen, never the very last round, easy for a new child.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/oefenpeil.h"
#include "game/rondekeuze.h"
#include "tests/gedeeld/oefenleerling.h"

namespace {

TEST(Oefenpeil, DistanceClassAndKindOfRound) {
    struct Geval {
        std::array<int, 3> labels;
        std::array<int, 5> aantallen;
        std::array<int, 3> afstanden;   // of each label's count
        Rondesoort soort;
    };
    const Geval gevallen[] = {
        {{6, 7, 2}, {6, 7, 2, 2, 6}, {1, 1, 3}, Rondesoort::Gewoon},
        {{1, 4, 8}, {1, 4, 8, 1, 1}, {3, 3, 3}, Rondesoort::Ver},
        {{3, 1, 5}, {3, 1, 5, 5, 5}, {2, 2, 2}, Rondesoort::Gewoon},
        {{1, 3, 7}, {1, 3, 7, 7, 3}, {2, 2, 3}, Rondesoort::Gewoon},    // 1 and 3 lie close
        {{1, 3, 9}, {1, 3, 3, 1, 1}, {2, 2, 3}, Rondesoort::Tweetal},   // 9 carries no picture
        {{10, 9, 2}, {9, 9, 9, 9, 9}, {1, 1, 3}, Rondesoort::Tweetal},
    };
    for (const Geval& g : gevallen) {
        for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(Afstandsklasse(g.labels[l], g.labels), g.afstanden[l]) << l;
        EXPECT_EQ(SoortVan(g.labels, g.aantallen), g.soort) << g.labels[0] << g.labels[1] << g.labels[2];
    }
}

TEST(Oefenpeil, QuickDropsWeighMoreAndTheExpectedScoreIsTheModelsMean) {
    EXPECT_DOUBLE_EQ(Score(true, 0), 1.0);
    EXPECT_DOUBLE_EQ(Score(true, BedenktijdSeconden / 4), 0.75);
    EXPECT_DOUBLE_EQ(Score(false, BedenktijdSeconden / 4), -0.75);
    EXPECT_DOUBLE_EQ(Score(true, 3 * BedenktijdSeconden), 0.0);
    EXPECT_DOUBLE_EQ(Score(false, -1), -0.5);   // left in the column
    // The mean of s and the chance of s > 0 under the density exp(c·s) on [-1, 1], summed finely.
    for (const double c : {-3.0, -0.4, 0.0, 0.00005, 0.7, 2.5}) {
        double gewicht = 0, som = 0, positief = 0;
        for (int k = 0; k < 20000; ++k) {
            const double s = -1 + (k + 0.5) / 10000.0;
            const double w = std::exp(c * s);
            gewicht += w;
            som += w * s;
            if (s > 0) positief += w;
        }
        EXPECT_NEAR(VerwachteScore(c), som / gewicht, 1e-6) << c;
        EXPECT_NEAR(KansGoed(c), positief / gewicht, 1e-6) << c;
    }
}

NagekekenRonde Ronde1(const std::string& kind, bool goed, int msPerPlaatje) {
    NagekekenRonde r{kind, {2, 3, 9}, {2, 3, 3, 9, 2}, {goed, goed, goed, goed, goed}, {}};
    for (int i = 0; i < 5; ++i) r.tijdMs[static_cast<std::size_t>(i)] = msPerPlaatje * (i + 1);
    return r;
}

TEST(Oefenpeil, ACheckedRoundMovesTheChildAndThePartsOfItsPictures) {
    const Itempeilen begin = Itempeilen::Beginwaarden();
    for (const bool goed : {true, false}) {
        Oefenpeilen peilen;
        peilen.Werkbij(Ronde1("Anna", goed, 2000));
        const double teken = goed ? 1 : -1;
        EXPECT_GT(teken * (peilen.Kind("Anna").peil.waarde - Kindpeil::BeginPeilKind), 0.3) << goed;
        for (const int n : {2, 3, 9})
            EXPECT_LT(teken * (peilen.items.aantal[static_cast<std::size_t>(n - 1)].waarde -
                               begin.aantal[static_cast<std::size_t>(n - 1)].waarde),
                      0)
                << n;
        EXPECT_DOUBLE_EQ(peilen.items.aantal[0].waarde, begin.aantal[0].waarde) << "no picture of 1";
        EXPECT_LT(teken * (peilen.items.afstand[0].waarde - begin.afstand[0].waarde), 0);   // 2 beside 3
        EXPECT_LT(teken * (peilen.items.afstand[2].waarde - begin.afstand[2].waarde), 0);   // 9 far
        EXPECT_DOUBLE_EQ(peilen.items.afstand[1].waarde, begin.afstand[1].waarde);
        EXPECT_LT(teken * (peilen.items.rondesoort[0].waarde - begin.rondesoort[0].waarde), 0);
        EXPECT_EQ(peilen.Kind("Anna").peil.antwoorden, 5);
        EXPECT_EQ(peilen.Kind("Anna").rondes, 1);
        EXPECT_EQ(peilen.Kind("Bram").peil.antwoorden, 0) << "another child is untouched";
    }
}

TEST(Oefenpeil, EachPictureCountsItsOwnTimeAndANewChildMovesFaster) {
    // All five right, one every 2 s, against one every 15 s: the quick child climbs more,
    // though the last drop of the quick one comes at 10 s, long after the slow one's first.
    Oefenpeilen snel, traag;
    snel.Werkbij(Ronde1("Anna", true, 2000));
    traag.Werkbij(Ronde1("Anna", true, 15000));
    EXPECT_GT(snel.Kind("Anna").peil.waarde, traag.Kind("Anna").peil.waarde + 0.5);
    // The same round moves a child less once its rating has learned from many drops.
    Oefenpeilen geoefend;
    for (int r = 0; r < 40; ++r) {
        geoefend.Werkbij(Ronde1("Anna", true, 6000));
        geoefend.Werkbij(Ronde1("Anna", false, 6000));
    }
    const double voor = geoefend.Kind("Anna").peil.waarde;
    geoefend.Werkbij(Ronde1("Anna", true, 2000));
    Oefenpeilen nieuw;
    nieuw.items = geoefend.items;
    nieuw.kinderen["Anna"].peil.waarde = voor;
    nieuw.Werkbij(Ronde1("Anna", true, 2000));
    EXPECT_GT(nieuw.Kind("Anna").peil.waarde - voor, 3 * (geoefend.Kind("Anna").peil.waarde - voor));
    EXPECT_GT(KVanItem(0), 3 * KVanItem(2000));
}

TEST(Oefenpeil, ReplayingTheRoundsInOrderGivesTheSameRatings) {
    ZaadToeval toeval(3);
    Oefenpeilen gaandeweg;
    std::vector<NagekekenRonde> rondes;
    Ronde ronde(toeval);
    Rondekeuze keuze(toeval);
    for (int r = 0; r < 30; ++r) {
        const std::string naam = r % 3 == 0 ? "Anna" : "Bram";
        ronde.DeelMetAlleLabels(keuze.Kies(gaandeweg.Kind(naam), gaandeweg.items));
        rondes.push_back(SpeelRonde(ronde, r % 3 == 0 ? -1.0 : 2.0, naam, toeval));
        gaandeweg.Werkbij(rondes.back());
    }
    const Oefenpeilen herbouwd = HerbouwPeilen(rondes);
    for (const std::string naam : {"Anna", "Bram"}) {
        EXPECT_DOUBLE_EQ(herbouwd.Kind(naam).peil.waarde, gaandeweg.Kind(naam).peil.waarde);
        EXPECT_EQ(herbouwd.Kind(naam).laatstGeoefend, gaandeweg.Kind(naam).laatstGeoefend);
        EXPECT_EQ(herbouwd.Kind(naam).vorigeVerdeling, gaandeweg.Kind(naam).vorigeVerdeling);
    }
    for (int n = 0; n < HoogsteAantal; ++n)
        EXPECT_DOUBLE_EQ(herbouwd.items.aantal[static_cast<std::size_t>(n)].waarde,
                         gaandeweg.items.aantal[static_cast<std::size_t>(n)].waarde);
    EXPECT_GT(herbouwd.Kind("Bram").peil.waarde, herbouwd.Kind("Anna").peil.waarde + 1.0);
    // Order counts: the same rounds the other way round give other ratings.
    std::vector<NagekekenRonde> omgekeerd(rondes.rbegin(), rondes.rend());
    EXPECT_NE(HerbouwPeilen(omgekeerd).items.aantal[2].waarde, herbouwd.items.aantal[2].waarde);
}

TEST(Rondekeuze, EveryShapeIsARoundTheThreeBagsCanShow) {
    std::set<std::pair<std::array<int, 3>, std::array<int, 3>>> gezien;
    std::array<int, AantalRondesoorten> perSoort{};
    for (const Rondevorm& v : AlleVormen()) {
        EXPECT_TRUE(v.labels[0] >= 1 && v.labels[0] < v.labels[1] && v.labels[1] < v.labels[2] && v.labels[2] <= 10);
        EXPECT_EQ(v.verdeling[0] + v.verdeling[1] + v.verdeling[2], 5);
        EXPECT_TRUE(gezien.insert({v.labels, v.verdeling}).second) << "each shape once";
        ++perSoort[static_cast<std::size_t>(static_cast<int>(v.soort))];
        for (std::size_t l = 0; l < 3; ++l) {
            EXPECT_EQ(v.afstand[l], Afstandsklasse(v.labels[l], v.labels));
            if (v.verdeling[l] == 0) {
                EXPECT_EQ(v.soort, Rondesoort::Tweetal);
                for (std::size_t m = 0; m < 3; ++m)
                    if (m != l) {
                        EXPECT_GE(std::abs(v.labels[m] - v.labels[l]), VerAfstand) << "the empty label is far";
                    }
            }
        }
    }
    for (const int n : perSoort) EXPECT_GT(n, 50);
}

TEST(Rondekeuze, TheRoundChosenIsADealOfItsShapeAndNeverTheLastOne) {
    ZaadToeval toeval(11);
    Rondekeuze keuze(toeval);
    Oefenpeilen peilen;
    for (int r = 0; r < 200; ++r) {
        const Kindpeil kind = peilen.Kind("Anna");
        const Rondevorm vorm = keuze.KiesVorm(kind, peilen.items);
        EXPECT_FALSE(vorm.labels == kind.vorigeLabels && vorm.verdeling == kind.vorigeVerdeling) << r;
        const Deling d = keuze.Leg(vorm);
        EXPECT_EQ(std::set<int>(d.soorten.begin(), d.soorten.end()).size(), 5u);
        std::array<int, 3> labels = d.aantallen;
        std::sort(labels.begin(), labels.end());
        EXPECT_EQ(labels, vorm.labels);
        for (std::size_t l = 0; l < 3; ++l) {
            const auto z = std::find(d.aantallen.begin(), d.aantallen.end(), vorm.labels[l]) - d.aantallen.begin();
            EXPECT_EQ(std::count(d.zakVan.begin(), d.zakVan.end(), z), vorm.verdeling[l]);
        }
        Ronde ronde(toeval);
        ronde.DeelMetAlleLabels(d);
        // An able child, so the hardest shapes come round again and again.
        peilen.Werkbij(SpeelRonde(ronde, 5.0, "Anna", toeval));
    }
}

TEST(Rondekeuze, ANewChildStartsOnEasyRounds) {
    ZaadToeval toeval(5);
    Rondekeuze keuze(toeval);
    const Itempeilen items = Itempeilen::Beginwaarden();
    for (int r = 0; r < 50; ++r) {
        const Rondevorm& vorm = keuze.KiesVorm(Kindpeil{}, items);
        EXPECT_GE(VerwachtSucces(vorm, Kindpeil::BeginPeilKind, items), 0.85);
        for (std::size_t l = 0; l < 3; ++l)
            if (vorm.verdeling[l] > 0) {
                EXPECT_LE(vorm.labels[l], 5) << r;
            }
    }
    Kindpeil geoefend;
    geoefend.rondes = 3;
    EXPECT_DOUBLE_EQ(Rondekeuze::DoelVoor(geoefend), Rondekeuze::Doel);
}

}   // namespace
