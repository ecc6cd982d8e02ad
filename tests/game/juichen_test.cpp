// Guards the cheer of a round of 10 op 10 as a child sees it: big stars that pass over every
// bag, never over the score the child is reading, and gone at the end.
#include <gtest/gtest.h>

#include "game/indeling.h"
#include "game/juichen.h"
#include "platform/twips.h"

namespace {

// The cheer in twips, step by step over its whole run.
std::vector<std::vector<Ster>> Verloop() {
    const Viewport twips(1.0, {});
    std::vector<std::vector<Ster>> stappen;
    for (int n = 0; n <= 100; ++n) stappen.push_back(Sterren(n / 100.0, twips));
    return stappen;
}

QRectF Omvang(const Ster& s) { return {s.midden - QPointF(s.straal, s.straal), QSizeF(2 * s.straal, 2 * s.straal)}; }

QRectF Vlak(const TwipRect& r) { return {double(r.x), double(r.y), double(r.b), double(r.h)}; }

TEST(Juichen, BigStarsPassOverEveryBagAndNeverOverTheScore) {
    const auto stappen = Verloop();
    std::array<bool, 3> overZak{};
    double grootste = 0;
    const QRectF score =
        Vlak(indeling::ScoreKop.plaats).united(Vlak(indeling::Score.plaats)).united(Vlak(indeling::MaxScore.plaats));
    for (const auto& sterren : stappen)
        for (const Ster& s : sterren) {
            grootste = std::max(grootste, s.straal);
            EXPECT_FALSE(Omvang(s).intersects(score)) << "a star at " << s.midden.x() << ',' << s.midden.y();
            EXPECT_FALSE(Omvang(s).intersects(Vlak(indeling::KnopNogEens)));
            for (std::size_t z = 0; z < 3; ++z)
                if (s.dekking == 1.0 && Vlak(indeling::Valvlakken[z]).contains(s.midden)) overZak[z] = true;
        }
    EXPECT_EQ(overZak, (std::array<bool, 3>{true, true, true})) << "stars pass over every bag at full strength";
    // A star a child notices from across the room: wider than a picture of the column is high.
    EXPECT_GE(2 * grootste, indeling::Voorwerpen[0].h * 0.9);
    EXPECT_FALSE(stappen[50].empty()) << "the cheer is going on halfway";
    EXPECT_TRUE(stappen.back().empty()) << "and over at the end";
}

}   // namespace
