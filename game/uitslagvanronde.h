#pragma once
// Where the game meets the results: a checked round becomes the record the results keep.
#include "uitslagen/uitslag.h"

class Ronde;

// The round as it stands after "Juist ?": the counts on the bags, and each picture with its
// count, the bag whose slot holds it (none when it stayed in the column), whether that was its
// bag and how long after the round was shown it was dropped.
Uitslag MaakUitslag(const Ronde& ronde, const QString& naam, const QDateTime& tijd);
