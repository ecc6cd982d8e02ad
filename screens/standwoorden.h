#pragma once
// What the results screen says of how far a child counts, for the adult only: per child what the
// book taught, the line "telt zeker tot 5, oefent 6 tot 8", how its rounds are dealt, and the word
// of each count's mark. The child never sees any of it.
#include <QString>
#include <array>
#include <map>

#include "game/oefening.h"
#include "uitslagen/oefenkeuze.h"

// One child as the book taught it: how surely it drops each count (index: count - 1), from how
// many drops that was learned, and what an adult chose for its rounds.
struct Kindstand {
    std::array<Beheersing, HoogsteAantal> stand{};
    int antwoorden = 0;
    Oefenkeuze keuze;
};
// Every child the book holds a rating or a choice for, by name.
std::map<QString, Kindstand> Kindstanden(const Boekles& les);

// The line of a child's level; after it, how its rounds are dealt when an adult changed that.
QString StandTekst(const Kindstand& kind);
// How the rounds are dealt: "passend bij wat het kind kan", "willekeurig, alleen aantallen 1 tot 5".
QString RondesTekst(const Oefenkeuze& keuze);
// A count's mark in words: "zeker", "oefent", "nog niet".
QString MerkWoord(Beheersing beheersing);
