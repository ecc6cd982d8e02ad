// Guards the non-repeating draw: the generator parameters per range size, the exact
// numbers that the fraction 0.5 gives, rounding of halves to even, the
// automatic refill, re-seeding only when the size changes, a full cycle for every size,
// and safe answers to calls the game never makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "random/trekking.h"
#include "tests/gedeeld/vaste_toeval.h"

namespace {

struct Parameters {
    std::int32_t grootte;
    std::vector<std::int64_t> factoren;
    std::int64_t a, c;
};

TEST(GetalInBereik, ParametersForSizesTwoToTwelve) {
    const std::vector<Parameters> tabel{{2, {2}, 3, 1},      {3, {3}, 4, 1},    {4, {2}, 5, 1},     {5, {5}, 6, 3},
                                        {6, {2, 3}, 7, 1},   {7, {7}, 8, 4},    {8, {2}, 5, 3},     {9, {3}, 4, 5},
                                        {10, {2, 5}, 11, 3}, {11, {11}, 12, 7}, {12, {2, 3}, 13, 7}};
    for (const auto& p : tabel) {
        VasteToeval toeval;
        Trekking r(toeval);
        r.GetalInBereik(0, p.grootte - 1);
        EXPECT_EQ(r.Factoren, p.factoren) << "size " << p.grootte;
        EXPECT_EQ(r.Vermenigvuldiger, p.a) << "size " << p.grootte;
        EXPECT_EQ(r.Increment, p.c) << "size " << p.grootte;
    }
}

TEST(VulReeks, WorkedExampleWithHalfGivesThreeFillsAlongTheCycle) {
    VasteToeval toeval{0.5};
    Trekking r(toeval);
    r.VulReeks(0, 7);
    EXPECT_EQ(r.Reeks, (std::vector<std::int32_t>{6, 1, 0, 3, 2, 5, 4}));
    std::vector<std::int32_t> vijf;
    for (int i = 0; i < 5; ++i) vijf.push_back(r.VolgendGetal());
    EXPECT_EQ(vijf, (std::vector<std::int32_t>{6, 1, 0, 3, 2}));

    r.VulReeks(0, 7);
    EXPECT_EQ(r.Reeks, (std::vector<std::int32_t>{7, 6, 1, 0, 3, 2, 5}));
    r.VulReeks(0, 7);
    EXPECT_EQ(r.Reeks, (std::vector<std::int32_t>{4, 7, 6, 1, 0, 3, 2}));
    EXPECT_EQ(toeval.Zaaiingen, 1) << "a fill of the same size must not re-seed";
}

TEST(GetalInBereik, HalvesRoundToEven) {
    VasteToeval toeval{0.5};
    Trekking r(toeval);
    EXPECT_EQ(r.GetalInBereik(0, 5), 4);   // 7 * 0.5 + 1 = 4.5
}

TEST(GetalInBereik, FirstNumberForZeroToSevenIsNeverOneOrTwo) {
    for (const double u : {0.0, 0.1, 0.2, 0.399, 0.4, 0.5, 0.7, 0.9, 0.999999}) {
        VasteToeval toeval{u};
        Trekking r(toeval);
        const auto x = r.GetalInBereik(0, 7);
        EXPECT_NE(x, 1) << u;
        EXPECT_NE(x, 2) << u;
    }
    VasteToeval bijnaEen{0.9999999999};   // 5r + 3 rounds to 8, which wraps to 0
    Trekking r(bijnaEen);
    EXPECT_EQ(r.GetalInBereik(0, 7), 0);
}

TEST(GetalInBereik, EverySizeRunsThroughAllItsResidues) {
    for (std::int32_t m = 1; m <= 400; ++m) {
        VasteToeval toeval{0.37};
        Trekking r(toeval);
        std::set<std::int32_t> gezien;
        for (std::int32_t i = 0; i < m; ++i) gezien.insert(r.GetalInBereik(10, 10 + m - 1));
        ASSERT_EQ(static_cast<std::int32_t>(gezien.size()), m) << "size " << m;
        EXPECT_EQ(*gezien.begin(), 10);
        EXPECT_EQ(*gezien.rbegin(), 10 + m - 1);
    }
}

TEST(VulReeks, FillsHoldDistinctNumbersAndRefillContinuesTheCycle) {
    for (std::int32_t boven = 2; boven <= 60; ++boven) {
        VasteToeval toeval{0.61};
        Trekking r(toeval);
        r.VulReeks(-3, boven);
        const auto eerste = r.Reeks;
        std::set<std::int32_t> uniek(eerste.begin(), eerste.end());
        ASSERT_EQ(uniek.size(), eerste.size()) << "upper " << boven;
        ASSERT_EQ(eerste.size(), static_cast<std::size_t>(boven + 3));
        // Hand out the whole pool and one more: the extra one is the first of the refill.
        for (std::size_t i = 0; i < eerste.size(); ++i) ASSERT_EQ(r.VolgendGetal(), eerste[i]);
        const auto tweede = r.Reeks;
        EXPECT_EQ(r.VolgendGetal(), tweede[0]);
        EXPECT_EQ(r.Positie, 1);
        EXPECT_EQ(toeval.Zaaiingen, 1);
    }
}

TEST(VulReeks, RangeOfOneNumberAndOfTwoNumbers) {
    VasteToeval toeval{0.9};
    Trekking r(toeval);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.GetalInBereik(42, 42), 42);
    EXPECT_EQ(r.Vermenigvuldiger, 2);
    EXPECT_EQ(r.Increment, 0);

    r.VulReeks(5, 6);   // one slot: every hand-out refills
    ASSERT_EQ(r.Reeks.size(), 1u);
    const auto a = r.VolgendGetal();
    const auto b = r.VolgendGetal();
    const auto c = r.VolgendGetal();
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
    EXPECT_TRUE((a == 5 || a == 6) && (b == 5 || b == 6));
    EXPECT_EQ(r.Vermenigvuldiger, 3);
    EXPECT_EQ(r.Increment, 1);
}

TEST(VulReeks, AnotherSizeReseedsAnotherLowerBoundDoesNot) {
    VasteToeval toeval{0.5};
    Trekking r(toeval);
    r.VulReeks(0, 7);
    r.VulReeks(100, 107);
    EXPECT_EQ(toeval.Zaaiingen, 1);
    EXPECT_EQ(r.Reeks[0], 107);   // the cycle goes on from 4: 7, shifted by 100
    r.VulReeks(0, 9);
    EXPECT_EQ(toeval.Zaaiingen, 2);
}

TEST(VulReeks, CallsOutsideTheGamesUseAreSafe) {
    VasteToeval toeval{0.5};
    Trekking r(toeval);
    EXPECT_EQ(r.VolgendGetal(), 0) << "before any fill";

    r.VulReeks(9, 9);
    EXPECT_TRUE(r.Reeks.empty());
    EXPECT_EQ(r.VolgendGetal(), 9);
    r.VulReeks(9, 3);
    EXPECT_TRUE(r.Reeks.empty());
    EXPECT_EQ(r.VolgendGetal(), 9);
    EXPECT_EQ(toeval.Trekkingen, 0) << "an empty pool draws nothing";

    // A range whose steps leave 32 bits keeps its full cycle: the first few thousand
    // numbers of the widest range are all different and inside it.
    std::set<std::int32_t> gezien;
    for (int i = 0; i < 5000; ++i) gezien.insert(r.GetalInBereik(INT32_MIN + 1, 0));   // 2^31 numbers
    EXPECT_EQ(gezien.size(), 5000u);
    EXPECT_GE(*gezien.begin(), INT32_MIN + 1);
    EXPECT_LE(*gezien.rbegin(), 0);
    EXPECT_EQ(r.Vermenigvuldiger, 5);
}

}   // namespace
