#pragma once
// The drop sound as the game keeps and plays it: the bytes of a whole WAV file, kept in memory
// from one deal to the next, so a drop touches no file.
#include <cstdint>
#include <string>

// A clip holds the bytes of a whole WAV file; empty means there is nothing to play.
using Geluidsclip = std::string;

// A drop sound is a fraction of a second; a file beyond this is no drop sound.
inline constexpr std::uintmax_t MaxClipBytes = 4 * 1024 * 1024;
// A drop sound is heard at most this long, whatever the clip holds: a long sound put in the
// blip's place stops after it.
inline constexpr int MaxClipMs = 500;

// Starts a clip at once and returns while it sounds, so a drop never holds the game screen.
// A clip is heard for MaxClipMs at most. The same clip started again while it still sounds is
// heard beside itself (two quick drops, two blips); another clip silences the one before it.
// An empty clip, or one that holds no sound, is silence.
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
