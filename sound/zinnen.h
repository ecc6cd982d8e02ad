#pragma once
// What the game says when: the clip of each moment and the words it speaks. The words come
// from the same list the clips are made from (assets/src/stem/zinnen.txt), so the game can
// also hand them to a screen reader as the description of what it says.
#include <span>
#include <string>
#include <string_view>

#include "sound/spreker.h"

// One clip of the list: its name in the Stem folder (without .ogg) and its words.
struct Zin {
    std::string_view clip;
    std::string_view tekst;
};

// The cheer after a round of 10 op 10: a sound, no words.
inline constexpr std::string_view JuichClip = "juich";

// Every spoken clip of the list, in its order.
std::span<const Zin> AlleZinnen();
// Every clip the game can say: the spoken ones and the cheer.
std::vector<std::string> AlleClips();

// A bag touched: its count, "zes stuks" (1 to 10; any other count says nothing).
Uiting ZegAantal(int aantal);
// After "Juist ?": the score, a word of praise that fits it, and for 10 the cheer. The round
// scores 0 to 10 in steps of 2; any other score says nothing.
Uiting ZegScore(int score);
// The first round: what to do.
Uiting ZegOpdracht();
// The end screen.
Uiting ZegBedankt();

// The words of an utterance as one line for a screen reader: "Je score is acht op tien. Goed
// zo!". The cheer has no words.
std::string Woorden(const Uiting& clips);
