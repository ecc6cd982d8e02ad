#pragma once
// The drop blip through SDL2_mixer. Playing starts the clip and returns while it sounds, so the
// game screen goes on at a drop. The clip is decoded once and kept while the same bytes come
// again; a quick second drop sounds on another channel beside the first. The blip's channels
// are all but the voice's (sound/sdlstemkanaal.h), so a blip never lands where the words are
// said, also before the voice is made; one that falls on a word is played softer. Made only
// while the sound device is open.
#include "sound/clip.h"

struct Mix_Chunk;

class SdlClipSpeler final : public ClipSpeler {
public:
    SdlClipSpeler();
    ~SdlClipSpeler() override;
    SdlClipSpeler(const SdlClipSpeler&) = delete;
    SdlClipSpeler& operator=(const SdlClipSpeler&) = delete;

    void Speel(const Geluidsclip& clip) override;

private:
    void Neem(const Geluidsclip& clip);
    void Vergeet();

    Geluidsclip bytes_;           // the clip the sound below was decoded from
    Mix_Chunk* stuk_ = nullptr;   // its sound, or none when it holds nothing we can play
};
