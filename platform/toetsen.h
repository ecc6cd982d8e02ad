#pragma once
// What the child's keys mean, in one place for every window of the game: which key is Enter
// (on either keypad), which keys lift, drop, carry and put back a picture, and which of them act
// once per press, however long the key is held.
#include <optional>

// What a key asks of the game.
enum class Verb {
    Geen,         // a key the game leaves to the window it is in
    Kies,         // Enter or Space: lift the chosen picture, drop it, press a button
    ZetTerug,     // Escape: a lifted picture goes back, a help window closes
    Omhoog,       // Up: the picture above
    Omlaag,       // Down: the picture below
    NaarLinks,    // Left: a lifted picture to the bag on the left
    NaarRechts,   // Right: to the bag on the right
    NaarZak,      // 1, 2, 3: lift to, or carry to, that bag
};

struct Toetsdruk {
    Verb verb = Verb::Geen;
    int zak = 0;     // for NaarZak: the bag, 0..2
    int toets = 0;   // the key itself, Enter on the number pad read as Enter: Enter and Space
                     // are two keys to the guard against hurried hands
};

bool IsEnter(int toets);
Toetsdruk VanToets(int toets);
// Keys that lift, drop or put back act once per press: a child who keeps one pressed lifts one
// picture, not one after the other.
bool EenmaalPerDruk(Verb verb);
