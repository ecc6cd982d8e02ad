#pragma once
// Where the keyboard and a screen reader find the pictures and the bags of a round, and what
// they hear of them. A bag is described by its count. While a child plays, a picture is only
// named (its count is the child's to find) and one in a bag is gone from the Tab order. After
// the check each picture is found where it lies and carries the check's word on it, so a child
// who cannot see the marks hears which one was wrong and where it belonged.
#include <array>
#include <string>

#include "game/ronde.h"

class Plek;
class Viewport;

// The check's word on picture `i`: "goed", "fout, hoort bij zes stuks" or, left in the column,
// "niet in een zak, hoort bij zes stuks"; empty before the check and for a picture the screen
// does not show (a wrong one a parent chose to hide, or one dropped after the check).
std::string Oordeelwoorden(const Ronde& ronde, int i, bool foutenTonen);

void ZetPlekken(const std::array<Plek*, AantalVoorwerpen>& plaatjes, const std::array<Plek*, AantalZakken>& zakken,
                const Ronde& ronde, const Viewport& vp, bool foutenTonen);
