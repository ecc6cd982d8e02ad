// Guards two small pieces of the game screen's logic. The hurried-hands guard: the same key
// (or a mouse click) repeated within the double-click interval counts once, judged by the
// times the presses happened; a different key never counts as a repeat, and a press that was
// late in arriving but meant is never eaten. The turning title: thirty blanks, then the name,
// one character to the left at every tick, and afresh at every round. Keys held down: a key
// that was not let go does nothing again, with or without the repeat flag.
#include <gtest/gtest.h>

#include <vector>

#include "platform/haastwacht.h"
#include "platform/titel.h"

namespace {

constexpr int EnterToets = 0x01000004, SpatieToets = 0x20, EenToets = 0x31;
using H = Haastwacht::Handeling;
const H Enter = H::Toets(EnterToets), Spatie = H::Toets(SpatieToets), Een = H::Toets(EenToets), Klik = H::Klik();

TEST(Haastwacht, OnlyTheSameActionWithinTheIntervalIsEaten) {
    const struct {
        const char* wat;
        Haastwacht::Handeling eerst, dan;
        std::uint64_t na;
        bool gegeten;
    } gevallen[] = {
        {"Enter twice in a hurry", Enter, Enter, 150, true},
        {"Enter twice, just inside the interval", Enter, Enter, 399, true},
        {"Enter twice, a deliberate second press", Enter, Enter, 400, false},
        {"a click and the rest of its double click", Klik, Klik, 90, true},
        {"1 (a lift over bag 1), then Enter to drop", Een, Enter, 100, false},
        {"Enter, then Space", Enter, Spatie, 100, false},
        {"a click, then Enter", Klik, Enter, 50, false},
        {"bag 1's label touched twice", H::Zaklabel(0), H::Zaklabel(0), 90, true},
        {"bag 1's label, then bag 2's", H::Zaklabel(0), H::Zaklabel(1), 90, false},
        {"a bag's label, then the instruction", H::Zaklabel(0), H::Opdracht(), 90, false},
    };
    for (const auto& g : gevallen) {
        Haastwacht wacht(400);
        EXPECT_FALSE(wacht.Herhaald(g.eerst, 10'000)) << g.wat;
        EXPECT_EQ(wacht.Herhaald(g.dan, 10'000 + g.na), g.gegeten) << g.wat;
    }
}

TEST(Haastwacht, JudgesByWhenThePressesHappenedNotWhenTheyArrive) {
    Haastwacht wacht(400);
    // A busy computer hands over a press that happened at 1000 only now, and the next one, made
    // 450 ms later, right after it: the second was meant.
    EXPECT_FALSE(wacht.Herhaald(Enter, 1000));
    EXPECT_FALSE(wacht.Herhaald(Enter, 1450));
    // An eaten press is not remembered: a third press 450 ms after the last that counted is meant.
    EXPECT_TRUE(wacht.Herhaald(Enter, 1600));
    EXPECT_FALSE(wacht.Herhaald(Enter, 1900));
    // Times from another clock (an event without a time of its own) are never compared.
    EXPECT_FALSE(wacht.Herhaald(Enter, 1901, false));
    EXPECT_TRUE(wacht.Herhaald(Enter, 1950, false));
    // A clock that went back never makes a press look hurried.
    EXPECT_FALSE(wacht.Herhaald(Klik, 5000));
    EXPECT_FALSE(wacht.Herhaald(Klik, 100));
}

TEST(Vastgehouden, AKeyThatWasNotLetGoDoesNothingAgain) {
    struct Stap {
        bool los;   // a release, else a press
        std::uint64_t tijd;
        bool herhaling;
        bool telt;   // for a press: whether it counts
    };
    const struct {
        const char* wat;
        std::vector<Stap> stappen;
    } gevallen[] = {
        {"held, the repeats flagged",
         {{false, 0, false, true},
          {false, 500, true, false},
          {false, 533, true, false},
          {true, 600, false, false},
          {false, 1200, false, true}}},
        {"held, the repeats as a release and a press at one moment",
         {{false, 0, false, true},
          {true, 500, false, false},
          {false, 500, false, false},
          {true, 533, false, false},
          {false, 533, false, false},
          {true, 700, false, false},
          {false, 1400, false, true}}},
        {"held, the repeats without releases",
         {{false, 0, false, true}, {false, 500, false, false}, {false, 533, false, false}}},
        {"pressed, let go and pressed again",
         {{false, 0, false, true}, {true, 50, false, false}, {false, 100, false, true}}},
        {"held, the repeats without releases, for a while",
         {{false, 1000, false, true},
          {false, 1660, false, false},
          {false, 1700, false, false},
          {false, 2600, true, false},
          {false, 2633, false, false}}},
        {"its release gone astray: a press after a second without a repeat is new",
         {{false, 1000, false, true},
          {false, 2600, false, true},
          {false, 2700, false, false},
          {true, 2800, false, false},
          {false, 2900, false, true}}},
        {"no time of its own: only the release counts",
         {{false, 0, false, true}, {false, 0, false, false}, {true, 0, false, false}, {false, 0, false, true}}},
    };
    for (const auto& g : gevallen) {
        Vastgehouden toetsen;
        int n = 0;
        for (const Stap& s : g.stappen) {
            ++n;
            if (s.los)
                toetsen.Los(EnterToets, s.tijd, s.herhaling);
            else
                EXPECT_EQ(!toetsen.Herhaalt(EnterToets, s.tijd, s.herhaling), s.telt) << g.wat << ", step " << n;
        }
    }
    // Another key is not held; and once the game lost the keyboard, nothing is.
    Vastgehouden toetsen;
    EXPECT_FALSE(toetsen.Herhaalt(EnterToets, 10, false));
    EXPECT_FALSE(toetsen.Herhaalt(EenToets, 20, false));
    toetsen.AllesLos();
    EXPECT_FALSE(toetsen.Herhaalt(EnterToets, 30, false));
}

TEST(Draaititel, TurnsOneCharacterPerTickAndStartsAfresh) {
    const std::string naam = "  KRIMBO  DRAVEL", blanco(30, ' ');
    Draaititel titel;
    titel.Begin();
    EXPECT_EQ(titel.tekst(), blanco + naam);
    const struct {
        int tikken;
        std::string tekst;
    } standen[] = {
        {1, std::string(29, ' ') + naam + " "},
        {30, naam + blanco},
        {46, blanco + naam},
    };
    int gedaan = 0;
    for (const auto& s : standen) {
        for (; gedaan < s.tikken; ++gedaan) titel.Draai();
        EXPECT_EQ(titel.tekst(), s.tekst) << "after " << s.tikken << " ticks";
    }
    for (int i = 0; i < 7; ++i) titel.Draai();
    titel.Begin();
    titel.Draai();
    EXPECT_EQ(titel.tekst(), std::string(29, ' ') + naam + " ") << "a new round starts afresh";
    EXPECT_EQ(titel.tekst().size(), 46u);
}

}   // namespace
