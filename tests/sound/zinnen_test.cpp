// Guards what the game says when: a bag's count in the form of its label, the score with a
// word of praise that fits it (never blame) and the cheer only for a perfect round, the
// instruction and the thanks, and the words a screen reader gets for each. The words come
// from the list the clips are made from, so these cases also hold that list to the labels.
#include <gtest/gtest.h>

#include <set>

#include "sound/zinnen.h"

namespace {

TEST(Zinnen, EveryMomentHasItsClipsAndWords) {
    struct Geval {
        Uiting uiting;
        Uiting clips;
        std::string woorden;
    };
    const Geval gevallen[] = {
        {ZegAantal(1), {"aantal-1"}, "één stuk"},
        {ZegAantal(6), {"aantal-6"}, "zes stuks"},
        {ZegAantal(10), {"aantal-10"}, "tien stuks"},
        {ZegScore(0), {"score-0", "lof-nogeens"}, "Je score is nul op tien. Probeer nog eens!"},
        {ZegScore(2), {"score-2", "lof-nogeens"}, "Je score is twee op tien. Probeer nog eens!"},
        {ZegScore(4), {"score-4", "lof-knap"}, "Je score is vier op tien. Knap!"},
        {ZegScore(6), {"score-6", "lof-goedzo"}, "Je score is zes op tien. Goed zo!"},
        {ZegScore(8), {"score-8", "lof-goedzo"}, "Je score is acht op tien. Goed zo!"},
        {ZegScore(10), {"score-10", "lof-super", "juich"}, "Je score is tien op tien. Super!"},
        {ZegOpdracht(), {"opdracht"}, "Sleep de voorwerpen tot in de juiste zak."},
        {ZegBedankt(), {"bedankt"}, "Bedankt"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(g.uiting, g.clips) << g.woorden;
        EXPECT_EQ(Woorden(g.uiting), g.woorden);
    }
}

TEST(Zinnen, ACountOrScoreTheRoundCannotGiveSaysNothing) {
    for (const int aantal : {0, -1, 11}) EXPECT_EQ(ZegAantal(aantal), Uiting{}) << aantal;
    for (const int score : {-2, 1, 7, 12}) EXPECT_EQ(ZegScore(score), Uiting{}) << score;
}

// Every count says the bag's label in words: "1 stuk" but "2 stuks".
TEST(Zinnen, EveryCountHasWordsOfTheLabelsForm) {
    for (int aantal = 1; aantal <= 10; ++aantal) {
        const std::string woorden = Woorden(ZegAantal(aantal));
        const std::string einde = aantal == 1 ? " stuk" : " stuks";
        ASSERT_GT(woorden.size(), einde.size()) << aantal;
        EXPECT_EQ(woorden.substr(woorden.size() - einde.size()), einde) << aantal;
    }
}

TEST(Zinnen, TheListNamesEveryClipOnceAndTheCheerHasNoWords) {
    std::set<std::string> gezien;
    for (const Zin& zin : AlleZinnen()) {
        EXPECT_TRUE(gezien.insert(std::string(zin.clip)).second) << zin.clip << " twice";
        EXPECT_FALSE(zin.tekst.empty()) << zin.clip;
    }
    EXPECT_FALSE(gezien.contains(std::string(JuichClip)));
    EXPECT_EQ(Woorden({std::string(JuichClip)}), "");
    // Whatever a moment says is a clip the game ships.
    const auto alle = AlleClips();
    const std::set<std::string> bekend(alle.begin(), alle.end());
    Uiting gezegd = ZegOpdracht();
    for (const auto& clip : ZegBedankt()) gezegd.push_back(clip);
    for (int n = 0; n <= 10; ++n) {
        for (const auto& clip : ZegAantal(n)) gezegd.push_back(clip);
        for (const auto& clip : ZegScore(n)) gezegd.push_back(clip);
    }
    for (const auto& clip : gezegd) EXPECT_TRUE(bekend.contains(clip)) << clip;
}

}   // namespace
