// Guards what the child holds, without a window: a press takes the picture under it (the
// first picture lies in front), a move lights the bag under the copy, a release anywhere on a
// bag (its count and tally too) drops the picture there and a release beside the bags lets it glide back; the
// keyboard lifts a picture over a bag, carries it from bag to bag and drops it or puts it
// back; a mouse press halfway through a keyboard lift takes over.
#include <gtest/gtest.h>

#include "game/hand.h"
#include "game/indeling.h"
#include "game/ronde.h"
#include "tests/gedeeld/delingen.h"
#include "tests/gedeeld/vaste_toeval.h"

namespace {

QPointF Midden(const TwipRect& r) { return {r.x + r.b / 2.0, r.y + r.h / 2.0}; }
QPointF Voorwerp(int i) { return Midden(indeling::Voorwerpen[static_cast<std::size_t>(i)]); }
QPointF Zak(int z) { return Midden(indeling::Valvlakken[static_cast<std::size_t>(z)]); }
const QPointF Naast{12060, 4000};   // beside every bag and picture

class HandTest : public ::testing::Test {
protected:
    void SetUp() override { ronde.Deel(GewoneDeling); }
    int Gevallen() const { return ronde.zak(0).gevallen + ronde.zak(1).gevallen + ronde.zak(2).gevallen; }

    VasteToeval toeval;
    Ronde ronde{toeval};
    Hand hand{ronde};
};

TEST_F(HandTest, APressTakesThePictureUnderItAndNothingElse) {
    EXPECT_FALSE(hand.Druk(Naast));
    EXPECT_EQ(hand.toestand(), Hand::Toestand::InRust);
    EXPECT_FALSE(hand.kopie());
    // The grip stays where the picture was taken: the copy starts on the picture itself.
    const QPointF greep = Voorwerp(3) + QPointF(100, -50);
    ASSERT_TRUE(hand.Druk(greep));
    EXPECT_EQ(hand.toestand(), Hand::Toestand::Slepen);
    EXPECT_EQ(hand.kopie(), 3);
    const TwipRect& r = indeling::Voorwerpen[3];
    EXPECT_EQ(hand.kopieHoek(), QPointF(r.x, r.y));
    hand.Beweeg(greep + QPointF(500, 20));
    EXPECT_EQ(hand.kopieHoek(), QPointF(r.x + 500, r.y + 20));
}

TEST_F(HandTest, DroppingAnywhereOnABagDropsThePictureThere) {
    // A child aims at the count as often as at the cloth: the count, the tally, the knot and the
    // bag's edges all take the drop.
    const auto label = [](int z) { return Midden(indeling::ZakLabels[static_cast<std::size_t>(z)].plaats); };
    const struct {
        QPointF waar;
        int zak;
    } gevallen[] = {{label(0), 0},
                    {Midden(indeling::Turven[1].plaats), 1},
                    {Zak(2), 2},
                    {label(1) + QPointF(0, -700), 1},   // the knot
                    {QPointF(11850, 7150), 2}};         // the bottom corner
    int voorwerp = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(voorwerp);
        ASSERT_TRUE(hand.Druk(Voorwerp(voorwerp)));
        hand.Beweeg(g.waar);
        EXPECT_EQ(hand.opgelicht(), g.zak) << "the bag under the copy lights up";
        EXPECT_EQ(hand.Los(g.waar), g.zak);
        EXPECT_EQ(hand.toestand(), Hand::Toestand::InRust);
        EXPECT_FALSE(hand.opgelicht());
        EXPECT_TRUE(ronde.voorwerp(voorwerp).inZak);
        const auto& zak = ronde.zak(g.zak);
        EXPECT_EQ(zak.vakjes[static_cast<std::size_t>(zak.gevallen - 1)].voorwerp, voorwerp);
        ++voorwerp;
    }
    EXPECT_EQ(Gevallen(), 5);
    EXPECT_FALSE(hand.Druk(Voorwerp(0))) << "a picture in a bag is gone from the column";
}

TEST_F(HandTest, TheGapsBetweenTheBagsAndAboveThemTakeNoDrop) {
    for (const QPointF waar : {QPointF(6030, 4000), QPointF(9030, 4000), QPointF(4560, 300), QPointF(4560, 7400)}) {
        ASSERT_TRUE(hand.Druk(Voorwerp(0)));
        hand.Beweeg(waar);
        EXPECT_FALSE(hand.opgelicht()) << waar.x() << ',' << waar.y();
        EXPECT_FALSE(hand.Los(waar));
        hand.Geland();
    }
    EXPECT_EQ(Gevallen(), 0);
}

TEST_F(HandTest, AReleaseBesideTheBagsGlidesBackAndChangesNothing) {
    ASSERT_TRUE(hand.Druk(Voorwerp(2)));
    hand.Beweeg(Zak(1));
    hand.Beweeg(Naast);
    EXPECT_FALSE(hand.opgelicht()) << "the bag it left goes out";
    const QPointF losgelaten = hand.kopieHoek();
    EXPECT_FALSE(hand.Los(Naast));
    EXPECT_EQ(hand.toestand(), Hand::Toestand::Terugglijden);
    EXPECT_EQ(hand.kopie(), 2);
    const TwipRect& r = indeling::Voorwerpen[2];
    hand.Glijd(0.5);
    EXPECT_EQ(hand.kopieHoek(), (losgelaten + QPointF(r.x, r.y)) / 2);
    hand.Glijd(1.0);
    EXPECT_EQ(hand.kopieHoek(), QPointF(r.x, r.y));
    hand.Geland();
    EXPECT_EQ(hand.toestand(), Hand::Toestand::InRust);
    EXPECT_FALSE(hand.kopie());
    EXPECT_EQ(Gevallen(), 0);
}

TEST_F(HandTest, TheDropConcernsThePicturePressedLast) {
    ASSERT_TRUE(hand.Druk(Voorwerp(0)));
    ASSERT_TRUE(hand.Druk(Voorwerp(2)));
    EXPECT_EQ(hand.Los(Zak(1)), 1);
    EXPECT_FALSE(ronde.voorwerp(0).inZak);
    EXPECT_TRUE(ronde.voorwerp(2).inZak);
    // A press on a copy gliding back takes the new picture at once.
    ASSERT_TRUE(hand.Druk(Voorwerp(1)));
    hand.Los(Naast);
    ASSERT_TRUE(hand.Druk(Voorwerp(3)));
    EXPECT_EQ(hand.toestand(), Hand::Toestand::Slepen);
    EXPECT_EQ(hand.kopie(), 3);
}

TEST_F(HandTest, TheKeyboardLiftsCarriesAndDrops) {
    hand.TilOp(1, 0);
    EXPECT_EQ(hand.toestand(), Hand::Toestand::Opgetild);
    EXPECT_EQ(hand.opgelicht(), 0);
    // The copy hangs over the middle of the lit bag.
    const TwipRect& r = indeling::Voorwerpen[1];
    EXPECT_EQ(hand.kopieHoek() + QPointF(r.b / 2.0, r.h / 2.0), Zak(0));
    const struct { int naar, verwacht; } stappen[] = {{2, 2}, {3, 2}, {-1, 0}, {1, 1}};
    for (const auto& s : stappen) {
        hand.NaarZak(s.naar);
        EXPECT_EQ(hand.opgelicht(), s.verwacht) << "to bag " << s.naar;
    }
    // The pointer wandering over the screen does not carry the lift along.
    hand.Beweeg(Zak(2));
    EXPECT_EQ(hand.opgelicht(), 1);
    EXPECT_FALSE(hand.Los(Zak(2)));
    EXPECT_EQ(hand.LaatVallen(), 1);
    EXPECT_TRUE(ronde.voorwerp(1).inZak);
    EXPECT_EQ(hand.toestand(), Hand::Toestand::InRust);
    hand.TilOp(1, 0);
    EXPECT_EQ(hand.toestand(), Hand::Toestand::InRust) << "a picture in a bag cannot be lifted";
}

TEST_F(HandTest, EscapeOrAMousePressPutsAKeyboardLiftBack) {
    hand.TilOp(0, 2);
    hand.ZetTerug();
    EXPECT_EQ(hand.toestand(), Hand::Toestand::Terugglijden);
    EXPECT_FALSE(hand.opgelicht());
    hand.Geland();

    hand.TilOp(0, 2);
    ASSERT_TRUE(hand.Druk(Voorwerp(3)));   // a mouse takes over with another picture
    EXPECT_EQ(hand.kopie(), 3);
    EXPECT_EQ(hand.Los(Zak(1)), 1);
    EXPECT_FALSE(ronde.voorwerp(0).inZak) << "the lifted picture went back";
    EXPECT_EQ(Gevallen(), 1);
}

TEST_F(HandTest, ANewRoundEmptiesTheHand) {
    hand.TilOp(4, 1);
    hand.Leeg();
    EXPECT_EQ(hand.toestand(), Hand::Toestand::InRust);
    EXPECT_FALSE(hand.kopie());
    EXPECT_FALSE(hand.opgelicht());
    EXPECT_FALSE(hand.LaatVallen());
}

}   // namespace
