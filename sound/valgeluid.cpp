/*
 * Loads the blip that later drops play.
 */
#include "sound/valgeluid.h"

#include "sound/geluid.h"

// Until the first call, clip_ is default-constructed.
void Valgeluid::RondeGedeeld() { clip_ = LeesGeluid(programmaMap_, "blip.wav"); }
