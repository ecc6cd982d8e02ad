#pragma once
// Reading the drop sound: once per round, whole into memory (sound/clip.h).
#include <filesystem>
#include <string>

#include "sound/clip.h"

// The clip of file `naam` in the folder Geluid below the program folder: exactly the
// file's bytes, also when its last bytes happen to be spaces. What cannot be used (missing,
// not a plain file, far too large, unreadable, empty) gives the empty clip, and one line on
// stderr says so once; the round goes on without sound.
Geluidsclip LeesGeluid(const std::filesystem::path& programmaMap, const std::string& naam);
