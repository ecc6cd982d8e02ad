// Guards one round without windows: the deal (three different bag counts, five different
// kinds, every picture belonging to a bag that carries its count, labels and file names),
// the drops into the bags, the check with its score out of 10 and the deal of the next round
// that empties the bags. The rules are shown on fixed deals; how the random fractions become a
// deal is shown once, on its own.
#include <gtest/gtest.h>

#include <set>

#include "game/ronde.h"
#include "tests/gedeeld/delingen.h"
#include "tests/gedeeld/vaste_toeval.h"

namespace {

// Draws in one deal: the seed of the kinds (first round only), three bag counts
// (u * 10 + 1), then one bag per picture (u * 3 + 1).
constexpr double Zak1 = 0.1, Zak2 = 0.5;

const Deling& Gewoon = GewoneDeling;

class RondeTest : public ::testing::Test {
protected:
    const Zak& zak(int n) const { return ronde.zak(n - 1); }
    std::vector<std::string> Plaatjes() const {
        std::vector<std::string> namen;
        for (int i = 0; i < AantalVoorwerpen; ++i) namen.push_back(BeeldNaam(ronde.voorwerp(i)));
        return namen;
    }
    // The pictures in a bag's slots, in the order they went in.
    std::vector<int> InZak(int n) const {
        std::vector<int> in;
        for (const Vakje& v : zak(n).vakjes)
            if (v.voorwerp) in.push_back(*v.voorwerp);
        return in;
    }

    // Kinds 6, 1, 0, 3, 2 (bloem, appel, boom, huis, cd); counts 7, 1, 3; bags 1, 1, 2, 1, 2:
    // the same deal as Gewoon, drawn from fractions.
    VasteToeval toeval{0.5, 0.65, 0.0, 0.25, Zak1, Zak1, Zak2, Zak1, Zak2};
    Ronde ronde{toeval};
};

TEST_F(RondeTest, FirstDealFollowsTheDrawnFractions) {
    ronde.Deel();
    Ronde vast(toeval);
    vast.Deel(Gewoon);
    for (int i = 0; i < AantalVoorwerpen; ++i) {
        EXPECT_EQ(BeeldNaam(vast.voorwerp(i)), BeeldNaam(ronde.voorwerp(i))) << i;
        EXPECT_EQ(vast.soorten()[static_cast<std::size_t>(i)], ronde.soorten()[static_cast<std::size_t>(i)]);
    }
    for (int z = 0; z < AantalZakken; ++z) EXPECT_EQ(vast.zak(z).aantal, ronde.zak(z).aantal) << z;
    EXPECT_EQ(ronde.soorten(), (std::array<int, 5>{6, 1, 0, 3, 2}));
    EXPECT_EQ(Plaatjes(), (std::vector<std::string>{"7bloem.gif", "7appel.gif", "1boom.gif", "7huis.gif", "1cd.gif"}));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ronde.voorwerp(i).inZak);
    EXPECT_EQ(AantalTekst(zak(1).aantal), "7 stuks");
    EXPECT_EQ(AantalTekst(zak(2).aantal), "1 stuk");
    // Bag 3 got no picture: it keeps its first label, and the check agrees with that label.
    EXPECT_EQ(AantalTekst(zak(3).aantal), "10 stuks");
    EXPECT_EQ(ZakBeeldNaam(0), "zak3.gif");
    EXPECT_EQ(ZakBeeldNaam(1), "zak2.gif");
    EXPECT_EQ(ZakBeeldNaam(2), "zak1.gif");
}

TEST_F(RondeTest, UntouchedBagOfTheFirstRoundTakesAPictureOfTen) {
    // Counts 10, 1, 3; every picture goes to bag 1 or 2, so bag 3 still reads "10 stuks".
    Ronde r(toeval);
    r.Deel({{6, 1, 0, 3, 2}, {10, 1, 3}, {0, 1, 0, 1, 0}});
    ASSERT_EQ(r.voorwerp(0).aantal, 10);
    ASSERT_EQ(r.zak(2).aantal, 10);
    // A picture of ten things, dropped where the label "10 stuks" says it belongs.
    r.LaatVallen(0, 2);
    r.Controleer();
    EXPECT_EQ(Toon(r.zak(2).vakjes[0], true), Weergave::MetVinkje);
    EXPECT_EQ(r.score(), 2);
}

TEST_F(RondeTest, LabelsAndFileNamesForOneAndTen) {
    // Zon, boek, auto, bloem, appel; counts 1, 10, 4.
    Ronde r(toeval);
    r.Deel({{5, 4, 7, 6, 1}, {1, 10, 4}, {0, 2, 1, 2, 2}});
    EXPECT_EQ(BeeldNaam(r.voorwerp(0)), "1zon.gif");
    EXPECT_EQ(BeeldNaam(r.voorwerp(2)), "10auto.gif");
    EXPECT_EQ(r.voorwerp(2).aantal, 10);
    EXPECT_EQ(AantalTekst(r.zak(0).aantal), "1 stuk");
    EXPECT_EQ(AantalTekst(r.zak(1).aantal), "10 stuks");
    EXPECT_EQ(AantalTekst(r.zak(2).aantal), "4 stuks");
    EXPECT_EQ(BeeldNaam(r.voorwerp(4)), "4appel.gif");
}

TEST_F(RondeTest, EqualCountsAreDrawnAgain) {
    VasteToeval t{0.5, 0.5, 0.55, 0.1, /* again */ 0.2, 0.3, 0.2, /* again */ 0.2, 0.3, 0.45, Zak1};
    Ronde r(t);
    r.Deel();
    std::set<int> aantallen;
    for (int i = 0; i < 5; ++i) aantallen.insert(r.voorwerp(i).aantal);
    EXPECT_EQ(r.zak(0).aantal, 3);
    EXPECT_EQ(aantallen, (std::set<int>{3})) << "every picture went to bag 1, which counts 3";
    EXPECT_EQ(t.Trekkingen, 1 + 9 + 5);
    EXPECT_EQ(t.Zaaiingen, t.Trekkingen) << "every draw is preceded by a re-seed";
}

TEST(RondeInvarianten, HoldAfterEveryDealWithTheClock) {
    KlokToeval toeval;
    Ronde ronde(toeval);
    std::set<int> gebruikteZakken;
    for (int rondeNr = 0; rondeNr < 300; ++rondeNr) {
        ronde.Deel();
        // A bag that got no picture may keep an older count, even one equal to another bag's.
        std::set<int> aantallen;
        for (int i = 0; i < 5; ++i) aantallen.insert(ronde.voorwerp(i).aantal);
        ASSERT_LE(aantallen.size(), 3u) << "round " << rondeNr;
        for (int z = 0; z < 3; ++z) ASSERT_TRUE(ronde.zak(z).aantal >= 1 && ronde.zak(z).aantal <= 10);
        const std::set<int> soorten(ronde.soorten().begin(), ronde.soorten().end());
        ASSERT_EQ(soorten.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            const Voorwerp& v = ronde.voorwerp(i);
            ASSERT_EQ(v.soort, ronde.soorten()[static_cast<std::size_t>(i)]);
            int zakken = 0;
            for (int z = 0; z < 3; ++z) {
                if (ronde.zak(z).aantal != v.aantal) continue;
                ++zakken;
                gebruikteZakken.insert(z);
            }
            ASSERT_GE(zakken, 1) << "picture " << i << " has a bag with its count";
            ASSERT_EQ(BeeldNaam(v).rfind(std::to_string(v.aantal), 0), 0u);
        }
    }
    EXPECT_EQ(gebruikteZakken.size(), 3u) << "pictures are spread over the bags";
}

TEST_F(RondeTest, LaterRoundsKeepTheLabelOfABagThatGetsNothing) {
    ronde.Deel();
    // Next round: kinds go on along the cycle; counts 2, 5, 9; every picture into bag 2.
    toeval.Geef({0.1, 0.4, 0.8, Zak2, Zak2, Zak2, Zak2, Zak2});
    ronde.Deel();
    EXPECT_EQ(zak(2).aantal, 5);
    EXPECT_EQ(zak(1).aantal, 7);
    EXPECT_EQ(zak(3).aantal, 10);
    EXPECT_EQ(ronde.soorten(), (std::array<int, 5>{7, 6, 1, 0, 3}));
    // The same for a fixed deal.
    ronde.Deel({{0, 1, 2, 3, 4}, {4, 6, 8}, {2, 2, 2, 2, 2}});
    EXPECT_EQ(zak(1).aantal, 7);
    EXPECT_EQ(zak(2).aantal, 5);
    EXPECT_EQ(zak(3).aantal, 8);
}

TEST_F(RondeTest, ADealWithAllLabelsShowsTheCountOfABagThatGetsNothing) {
    ronde.Deel(Gewoon);
    // Every picture among bags 1 and 3; bag 2 shows its far count all the same, and a picture of
    // that count would belong there.
    ronde.DeelMetAlleLabels({{0, 1, 2, 3, 4}, {2, 9, 3}, {0, 2, 2, 0, 0}});
    EXPECT_EQ(zak(1).aantal, 2);
    EXPECT_EQ(zak(2).aantal, 9);
    EXPECT_EQ(zak(3).aantal, 3);
    EXPECT_EQ(ronde.voorwerp(1).aantal, 3);
    EXPECT_EQ(ronde.JuisteZak(1), 2);
    for (int z = 0; z < AantalZakken; ++z) EXPECT_EQ(zak(z + 1).gevallen, 0);
}

TEST_F(RondeTest, DropsFillSlotsAndTheCheckScoresOnlyRightBags) {
    ronde.Deel(Gewoon);
    ronde.LaatVallen(0, 0);   // 7 bloem: right
    ronde.LaatVallen(2, 0);   // 1 boom: wrong bag
    ronde.LaatVallen(4, 1);   // 1 cd: right
    EXPECT_EQ(zak(1).gevallen, 2);
    EXPECT_EQ(Turf(zak(1)), "XX");
    EXPECT_EQ(Turf(zak(2)), "X");
    EXPECT_EQ(InZak(1), (std::vector<int>{0, 2}));
    for (const int i : {0, 2, 4}) EXPECT_TRUE(ronde.voorwerp(i).inZak);
    EXPECT_FALSE(ronde.voorwerp(1).inZak);
    for (int z = 0; z < 3; ++z)
        for (const Vakje& v : ronde.zak(z).vakjes)
            EXPECT_EQ(Toon(v, true), Weergave::Verborgen) << "nothing shows before the check";
    EXPECT_EQ(ronde.fase(), Fase::Spelen);

    ronde.Controleer();
    EXPECT_EQ(zak(1).vakjes[0].oordeel, Oordeel::Goed);
    EXPECT_EQ(zak(1).vakjes[1].oordeel, Oordeel::Fout);
    EXPECT_EQ(zak(2).vakjes[0].oordeel, Oordeel::Goed);
    EXPECT_EQ(zak(1).vakjes[2].oordeel, Oordeel::Open) << "an empty slot is not judged";
    EXPECT_EQ(Toon(zak(1).vakjes[0], true), Weergave::MetVinkje);
    EXPECT_EQ(Toon(zak(1).vakjes[1], true), Weergave::MetKruis) << "the wrong picture shows where it was put";
    EXPECT_EQ(Toon(zak(1).vakjes[1], false), Weergave::Verborgen) << "or stays hidden, as a parent may choose";
    EXPECT_EQ(Toon(zak(1).vakjes[0], false), Weergave::MetVinkje);
    EXPECT_EQ(ronde.score(), 4);
    EXPECT_EQ(ronde.fase(), Fase::Nagekeken);
    for (int z = 0; z < 3; ++z) EXPECT_EQ(Turf(ronde.zak(z)), "");

    ronde.Controleer();   // cannot be pressed twice in one round
    EXPECT_EQ(ronde.score(), 4);
}

TEST_F(RondeTest, AllRightScoresTenAndNothingDroppedScoresZero) {
    ronde.Deel(Gewoon);
    const int juisteZak[5] = {0, 0, 1, 0, 1};
    for (int i = 0; i < 5; ++i) ronde.LaatVallen(i, juisteZak[i]);
    ronde.Controleer();
    EXPECT_EQ(ronde.score(), 10);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Toon(zak(1).vakjes[static_cast<std::size_t>(s)], true), Weergave::MetVinkje);
    for (int s = 0; s < 2; ++s) EXPECT_EQ(Toon(zak(2).vakjes[static_cast<std::size_t>(s)], true), Weergave::MetVinkje);

    ronde.Deel(Gewoon);
    ronde.Controleer();
    EXPECT_EQ(ronde.score(), 0);
    for (int z = 0; z < 3; ++z)
        for (const Vakje& v : ronde.zak(z).vakjes) EXPECT_EQ(Toon(v, true), Weergave::Verborgen);
}

TEST_F(RondeTest, FiveDropsIntoOneBagFillItsSlotsInOrderAndNoPictureGoesInTwice) {
    ronde.Deel(Gewoon);
    for (const int i : {3, 0, 4, 1, 2}) ronde.LaatVallen(i, 2);
    EXPECT_EQ(InZak(3), (std::vector<int>{3, 0, 4, 1, 2}));
    EXPECT_EQ(zak(3).gevallen, 5);
    EXPECT_EQ(Turf(zak(3)), "XXXXX");
    EXPECT_FALSE(ronde.LaatVallen(1, 2)) << "a picture already in a bag cannot be dropped again";
    EXPECT_EQ(zak(3).gevallen, 5);
}

TEST_F(RondeTest, ADropAfterTheCheckCountsButNeverScores) {
    ronde.Deel(Gewoon);
    ronde.LaatVallen(0, 0);
    ronde.Controleer();
    ronde.LaatVallen(1, 0);   // 7 appel into the 7 bag, too late
    EXPECT_EQ(Turf(zak(1)), "X");
    EXPECT_EQ(zak(1).gevallen, 2);
    EXPECT_TRUE(ronde.voorwerp(1).inZak);
    EXPECT_EQ(zak(1).vakjes[1].voorwerp, 1);
    EXPECT_EQ(Toon(zak(1).vakjes[1], true), Weergave::Verborgen) << "a late drop is not judged";
    EXPECT_EQ(ronde.score(), 2);
}

TEST_F(RondeTest, ADropOutsideTheRoundChangesNothing) {
    ronde.Deel(Gewoon);
    for (const auto& [voorwerp, zak] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 3}})
        EXPECT_FALSE(ronde.LaatVallen(voorwerp, zak)) << voorwerp << " into " << zak;
    for (int z = 0; z < 3; ++z) EXPECT_EQ(ronde.zak(z).gevallen, 0);
}

TEST_F(RondeTest, TheNextDealEmptiesEveryBag) {
    ronde.Deel(Gewoon);
    for (int i = 0; i < 5; ++i) ronde.LaatVallen(i, 0);
    ronde.Controleer();
    ronde.Deel(Gewoon);
    for (int z = 0; z < 3; ++z) {
        EXPECT_EQ(ronde.zak(z).gevallen, 0);
        EXPECT_EQ(Turf(ronde.zak(z)), "");
        for (const Vakje& v : ronde.zak(z).vakjes) {
            EXPECT_FALSE(v.voorwerp);
            EXPECT_EQ(v.oordeel, Oordeel::Open);
        }
    }
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ronde.voorwerp(i).inZak);
    EXPECT_EQ(ronde.score(), 0);
    EXPECT_EQ(ronde.fase(), Fase::Spelen);
}

TEST_F(RondeTest, TheNextPictureInTheColumnSkipsThoseInABag) {
    ronde.Deel(Gewoon);
    ronde.LaatVallen(1, 0);
    ronde.LaatVallen(4, 0);
    const struct { int van, stap, naar; } gevallen[] = {{-1, 1, 0}, {0, 1, 2}, {3, 1, 0}, {0, -1, 3}, {2, -1, 0}};
    for (const auto& g : gevallen) EXPECT_EQ(ronde.VolgendInKolom(g.van, g.stap), g.naar) << g.van << " by " << g.stap;
    for (const int i : {0, 2, 3}) ronde.LaatVallen(i, 1);
    EXPECT_FALSE(ronde.VolgendInKolom(-1, 1)) << "every picture is in a bag";
}

}   // namespace
