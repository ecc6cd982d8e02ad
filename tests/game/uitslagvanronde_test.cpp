// Guards what the results make of a checked round: the counts on the bags, and each picture's
// count, the bag it was dropped into, the verdict the round gave it and the time from the round
// shown to its drop; a picture left in the column has no bag and no time.
#include <gtest/gtest.h>

#include "game/ronde.h"
#include "game/uitslagvanronde.h"
#include "tests/gedeeld/delingen.h"
#include "tests/gedeeld/vaste_toeval.h"

namespace {

TEST(UitslagVanRonde, EachPictureKeepsItsCountItsBagTheVerdictAndWhenItFell) {
    VasteToeval toeval{0.5};
    std::int64_t nu = 40'000;
    Ronde ronde(toeval, [&nu] { return nu; });
    ronde.Deel(GewoneDeling);
    // Shown a while after the deal, as a first round is under the name prompt.
    nu += 9'000;
    ronde.Getoond();
    // Pictures 0 and 2 into their own bag, 1 into bag 2 and 3 into bag 3, 4 left standing.
    for (const auto& [voorwerp, zak] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}}) {
        nu += 1'250;
        ASSERT_TRUE(ronde.LaatVallen(voorwerp, zak));
    }
    nu += 3'000;
    ronde.Controleer();

    const QDateTime moment(QDate(2026, 12, 17), QTime(9, 30));
    const Uitslag u = MaakUitslag(ronde, QStringLiteral("Ada"), moment);
    EXPECT_EQ(u.naam, QStringLiteral("Ada"));
    EXPECT_EQ(u.tijd, moment);
    EXPECT_EQ(u.score, 4);
    const std::array<Plaatsing, 5> verwacht{
        {{7, 1, true, 1250}, {7, 2, false, 2500}, {1, 2, true, 3750}, {7, 3, false, 5000}, {1, 0, false, -1}}};
    EXPECT_EQ(u.plaatjes, verwacht);
    EXPECT_EQ(u.labels, (std::array<int, 3>{ronde.zak(0).aantal, ronde.zak(1).aantal, ronde.zak(2).aantal}));
    EXPECT_EQ(u.labels[0], 7);

    // The next round's clock starts afresh at its deal.
    ronde.Deel(GewoneDeling);
    nu += 700;
    ASSERT_TRUE(ronde.LaatVallen(4, 0));
    EXPECT_EQ(ronde.valMs(4), 700);
    EXPECT_EQ(ronde.valMs(0), -1);
}

}   // namespace
