#pragma once
// The drop sound as the round holds and plays it: the bytes of a whole WAV file, kept in
// memory from one round to the next, so a drop touches no file.
#include <cstdint>
#include <string>

// A clip holds the bytes of a whole WAV file; empty means there is nothing to play.
using Geluidsclip = std::string;

// A drop sound is a fraction of a second; a file beyond this is no drop sound.
inline constexpr std::uintmax_t MaxClipBytes = 4 * 1024 * 1024;
// A drop holds the game at most this long, whatever the clip holds.
inline constexpr int MaxClipMs = 500;

// Plays a clip and returns when it has finished, or after MaxClipMs at the latest.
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
