// Guards what the results make of a checked round: each picture keeps its count, the bag it was
// dropped into and the verdict the round gave it; a picture left in the column has no bag.
#include <gtest/gtest.h>

#include "game/ronde.h"
#include "game/uitslagvanronde.h"
#include "tests/gedeeld/delingen.h"
#include "tests/gedeeld/vaste_toeval.h"

namespace {

TEST(UitslagVanRonde, EachPictureKeepsItsCountItsBagAndTheVerdict) {
    VasteToeval toeval{0.5};
    Ronde ronde(toeval);
    ronde.Deel(GewoneDeling);
    // Pictures 0 and 2 into their own bag, 1 into bag 2 and 3 into bag 3, 4 left standing.
    for (const auto& [voorwerp, zak] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}})
        ASSERT_TRUE(ronde.LaatVallen(voorwerp, zak));
    ronde.Controleer();

    const QDateTime moment(QDate(2026, 12, 17), QTime(9, 30));
    const Uitslag u = MaakUitslag(ronde, QStringLiteral("Ada"), moment);
    EXPECT_EQ(u.naam, QStringLiteral("Ada"));
    EXPECT_EQ(u.tijd, moment);
    EXPECT_EQ(u.score, 4);
    const std::array<Plaatsing, 5> verwacht{{{7, 1, true}, {7, 2, false}, {1, 2, true}, {7, 3, false}, {1, 0, false}}};
    EXPECT_EQ(u.plaatjes, verwacht);
}

}   // namespace
