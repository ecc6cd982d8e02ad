#pragma once
// The drop sound: read whole into memory once per round, so a drop touches no file.
#include <filesystem>
#include <string>

// A clip holds the bytes of a whole WAV file; empty means there is nothing to play.
using Geluidsclip = std::string;

// The clip of file `naam` in the folder Geluid below the program folder: exactly the
// file's bytes, also when its last bytes happen to be spaces. Anything that cannot be
// read gives the empty clip, silently; the round goes on without sound.
Geluidsclip LeesGeluid(const std::filesystem::path& programmaMap, const std::string& naam);

// Plays a clip and returns only when it has finished.
class ClipSpeler {
public:
    virtual ~ClipSpeler() = default;
    virtual void Speel(const Geluidsclip& clip) = 0;
};

// For a machine without sound: every clip is silence.
class StilleSpeler final : public ClipSpeler {
public:
    void Speel(const Geluidsclip&) override {}
};
