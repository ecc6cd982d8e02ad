#pragma once
// Rounds the tests deal, so that a test states the round it plays rather than random fractions.
#include "game/ronde.h"

// Bloem, appel, boom, huis and cd; the bags read 7, 1 and "10 stuks": bag 3 gets no picture
// and keeps the count it had before any deal. Pictures 0, 1 and 3 show 7 things, 2 and 4 one.
inline const Deling GewoneDeling{{6, 1, 0, 3, 2}, {7, 1, 3}, {0, 0, 1, 0, 1}};
