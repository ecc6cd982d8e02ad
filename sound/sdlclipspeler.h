#pragma once
// The drop blip through SDL2_mixer: a WAV image from memory on a free channel, waited for to
// its end, as a drop expects. Made only while the sound device is open.
#include "sound/clip.h"

class SdlClipSpeler final : public ClipSpeler {
public:
    void Speel(const Geluidsclip& clip) override;
};
