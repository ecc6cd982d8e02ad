// Guards what the game says while a child plays, without a window: which words for which
// event, a count said once however often a hurried hand touches its label, a dragged picture
// that must hang over a bag for half a second before the bag speaks (and only once), and a
// keyboard lift that speaks at once; the score and its praise said whole, stopped only by a
// new round.
#include <gtest/gtest.h>

#include <functional>

#include "game/verteller.h"
#include "tests/gedeeld/opname_spreker.h"

namespace {

// Each case plays its events on a new narrator and compares the whole list of utterances in order,
// so a word too many fails as surely as a missing one. Times are passed in as plain numbers, so no
// case has to wait.
TEST(Verteller, EveryEventSaysItsWordsOnce) {
    struct Geval {
        const char* wat;
        std::function<void(Verteller&)> doe;
        std::vector<Uiting> gezegd;
    };
    const Geval gevallen[] = {
        {"a label touched says its bag's count", [](Verteller& v) { v.LabelAangeraakt(1, 6, 1000); }, {{"aantal-6"}}},
        {"a hurried double click on it says it once",
         [](Verteller& v) {
             v.LabelAangeraakt(1, 6, 1000);
             // 150 ms after the first touch this still counts as the same one; the next case
             // leaves 600 ms and is heard twice.
             v.LabelAangeraakt(1, 6, 1150);
         },
         {{"aantal-6"}}},
        {"touched again later, it speaks again",
         [](Verteller& v) {
             v.LabelAangeraakt(1, 6, 1000);
             v.LabelAangeraakt(1, 6, 1600);
         },
         {{"aantal-6"}, {"aantal-6"}}},
        {"two labels in a hurry: both, the second cuts the first",
         [](Verteller& v) {
             v.LabelAangeraakt(0, 1, 1000);
             // Only 100 ms later, but on another label: the hurry rule holds back repeats of the
             // same label, not a touch elsewhere.
             v.LabelAangeraakt(2, 10, 1100);
         },
         {{"aantal-1"}, {"aantal-10"}}},
        {"a picture hanging over a bag: half a second, then once",
         [](Verteller& v) {
             v.Boven(0, 7, 0);
             // One millisecond short of the half second, so silent; the tick at 500 speaks, and
             // the one at 900 shows that the same hang does not speak again.
             v.Tik(499);
             v.Tik(500);
             v.Tik(900);
         },
         {{"aantal-7"}}},
        {"a picture that only passes over a bag says nothing",
         [](Verteller& v) {
             v.Boven(0, 7, 0);
             // Moving to another bag starts the wait afresh. At 500 the picture has hung there for
             // 200 ms, and it leaves at 700 after 400 ms, so neither bag speaks; the tick at 900
             // finds no hang left.
             v.Boven(1, 3, 300);
             v.Tik(500);
             v.Boven(std::nullopt, 0, 700);
             v.Tik(900);
         },
         {}},
        {"a keyboard lift over a bag speaks at once", [](Verteller& v) { v.OptillenBoven(3); }, {{"aantal-3"}}},
        {"the instruction, and touched twice in a hurry once more",
         [](Verteller& v) {
             v.Opdracht();
             // The first "opdracht" comes from the call above, which carries no time; this touch
             // gives the second, and the one 100 ms later adds nothing.
             v.OpdrachtAangeraakt(5000);
             v.OpdrachtAangeraakt(5100);
         },
         {{"opdracht"}, {"opdracht"}}},
        {"the score with its praise", [](Verteller& v) { v.Nagekeken(8); }, {{"score-8", "lof-goedzo"}}},
        {"ten with the cheer", [](Verteller& v) { v.Nagekeken(10); }, {{"score-10", "lof-super", "juich"}}},
        {"no blame for nought", [](Verteller& v) { v.Nagekeken(0); }, {{"score-0", "lof-nogeens"}}},
        {"the check ends a hang",
         [](Verteller& v) {
             v.Boven(2, 5, 0);
             v.Nagekeken(4);
             // The hang begun at 0 would have been due at 500, so silence here shows that the
             // check dropped it.
             v.Tik(800);
         },
         {{"score-4", "lof-knap"}}},
    };
    for (const Geval& g : gevallen) {
        OpnameSpreker spreker;
        // The 400 lies between the gaps used above: repeats after 100 or 150 ms are swallowed, one
        // after 600 ms is not.
        Verteller verteller(spreker, 400);
        g.doe(verteller);
        EXPECT_EQ(spreker.gezegd, g.gezegd) << g.wat;
    }
}

TEST(Verteller, TheScoreIsSaidWholeAndOnlyANewRoundStopsIt) {
    struct Geval {
        const char* wat;
        bool nogTeHoren;   // the score still sounds when the child acts
        std::function<void(Verteller&)> doe;
        std::vector<Uiting> gezegd;
        int gezwegen;
    };
    // One utterance of two words, so score and praise are expected together; it must match what a
    // score of 8 gives below.
    const Uiting score = {"score-8", "lof-goedzo"};
    const Geval gevallen[] = {
        {"a label touched while the score sounds",
         true,
         [](Verteller& v) { v.LabelAangeraakt(1, 6, 9000); },
         {score},
         0},
        {"the instruction touched", true, [](Verteller& v) { v.OpdrachtAangeraakt(9000); }, {score}, 0},
        {"a keyboard lift over a bag", true, [](Verteller& v) { v.OptillenBoven(3); }, {score}, 0},
        {"a picture hanging over a bag",
         true,
         [](Verteller& v) {
             v.Boven(0, 7, 9000);
             // 600 ms over the bag is past the half second, so only the sounding score keeps this
             // count unsaid.
             v.Tik(9600);
         },
         {score},
         0},
        {"a label once the score has been heard",
         false,
         [](Verteller& v) { v.LabelAangeraakt(1, 6, 9000); },
         {score, {"aantal-6"}},
         0},
        {"\"Nog eens\" while it sounds stops it", true, [](Verteller& v) { v.NieuweRonde(); }, {score}, 1},
        {"after \"Nog eens\" a label speaks at once",
         true,
         [](Verteller& v) {
             v.NieuweRonde();
             // The new round has already stopped the score, so this touch is no longer held back.
             v.LabelAangeraakt(1, 6, 9000);
         },
         {score, {"aantal-6"}},
         1},
        {"\"Nog eens\" after the score leaves the voice alone",
         false,
         [](Verteller& v) { v.NieuweRonde(); },
         {score},
         0},
    };
    for (const Geval& g : gevallen) {
        OpnameSpreker spreker;
        Verteller verteller(spreker, 400);
        verteller.Nagekeken(8);
        // Set after the score is given and before the case acts, since this decides whether the
        // narrator finds its score still sounding.
        spreker.spreekt = g.nogTeHoren;
        g.doe(verteller);
        EXPECT_EQ(spreker.gezegd, g.gezegd) << g.wat;
        EXPECT_EQ(spreker.gezwegen, g.gezwegen) << g.wat;
    }
}

TEST(Verteller, AWordStillSoundingNeverHoldsBackTheNextTouch) {
    OpnameSpreker spreker;
    Verteller verteller(spreker, 400);
    verteller.LabelAangeraakt(0, 1, 1000);
    // Here a count is sounding rather than a score, so the touch after it must still speak and the
    // new round must not silence it.
    spreker.spreekt = true;
    verteller.LabelAangeraakt(2, 10, 1100);
    verteller.NieuweRonde();
    EXPECT_EQ(spreker.gezegd, (std::vector<Uiting>{{"aantal-1"}, {"aantal-10"}}));
    EXPECT_EQ(spreker.gezwegen, 0) << "only a score is stopped by a new round";
}

}   // namespace
