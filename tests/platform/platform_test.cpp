// Guards the services that the round leans on: counts written as text without a
// leading blank and read back as the game always read them, and a clock-seeded random source
// whose draws differ even when it is re-seeded many times within one millisecond.
#include <gtest/gtest.h>

#include <set>

#include "platform/programmamap.h"
#include "platform/tekst.h"
#include "platform/toeval.h"

TEST(Tekst, CountsTravelAsPlainDecimalText) {
    EXPECT_EQ(AlsTekst(3), "3");
    EXPECT_EQ(AlsTekst(10), "10");
    EXPECT_EQ(AlsTekst(-2), "-2");
    struct Geval {
        const char* tekst;
        std::int32_t getal;
    };
    for (const auto& g : {Geval{"7", 7}, Geval{" 7", 7}, Geval{"", 0}, Geval{"abc", 0}, Geval{"12x", 12},
                          Geval{"-4", -4}, Geval{"99999999999", INT32_MAX}, Geval{"-99999999999", INT32_MIN}})
        EXPECT_EQ(AlsGetal(g.tekst), g.getal) << '"' << g.tekst << '"';
}

TEST(KlokToeval, DrawsStayInRangeAndDifferAfterQuickReseeds) {
    KlokToeval toeval;
    std::set<double> getallen;
    for (int i = 0; i < 1000; ++i) {
        toeval.HerzaaiUitKlok();
        const double u = toeval.Uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        getallen.insert(u);
    }
    EXPECT_EQ(getallen.size(), 1000u);
    // A deal re-seeds before each count of 1..10: quick re-seeds must still spread.
    std::set<int> aantallen;
    for (int i = 0; i < 200; ++i) {
        toeval.HerzaaiUitKlok();
        aantallen.insert(static_cast<int>(toeval.Uniform() * 10 + 1));
    }
    EXPECT_EQ(aantallen.size(), 10u);
}

TEST(ProgrammaMap, IsTheFolderOfThisProgram) { EXPECT_TRUE(std::filesystem::exists(ProgrammaMap() / "platform_test")); }
