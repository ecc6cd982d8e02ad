#include "sound/sdlclipspeler.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

#include "sound/sdlstemkanaal.h"

namespace {

// The mixer's tag for the channels a blip may take.
constexpr int Blipkanalen = 1;
// A blip that falls on a spoken word steps back (12 dB) so the child still hears the count.
constexpr int OnderWoord = MIX_MAX_VOLUME / 4;

}   // namespace

SdlClipSpeler::SdlClipSpeler() {
    const int kanalen = Mix_AllocateChannels(-1);
    for (int kanaal = 0; kanaal < kanalen; ++kanaal)
        if (kanaal != SdlStemkanaal::Kanaal) Mix_GroupChannel(kanaal, Blipkanalen);
}

SdlClipSpeler::~SdlClipSpeler() {
    Vergeet();
    const int kanalen = Mix_AllocateChannels(-1);
    for (int kanaal = 0; kanaal < kanalen; ++kanaal)
        if (kanaal != SdlStemkanaal::Kanaal) Mix_GroupChannel(kanaal, -1);
}

void SdlClipSpeler::Speel(const Geluidsclip& clip) {
    if (clip != bytes_) Neem(clip);
    if (!stuk_) return;
    // A free channel; when every one still sounds, the blip that began first gives way.
    int kanaal = Mix_GroupAvailable(Blipkanalen);
    if (kanaal < 0) kanaal = Mix_GroupOldest(Blipkanalen);
    if (kanaal < 0) return;
    Mix_Volume(kanaal, Mix_Playing(SdlStemkanaal::Kanaal) ? OnderWoord : MIX_MAX_VOLUME);
    // A long sound put in the blip's place is cut off by the mixer itself.
    Mix_PlayChannelTimed(kanaal, stuk_, 0, MaxClipMs);
}

void SdlClipSpeler::Neem(const Geluidsclip& clip) {
    Vergeet();
    bytes_ = clip;
    if (clip.empty() || clip.size() > static_cast<std::size_t>(INT_MAX)) return;
    SDL_RWops* bron = SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size()));
    stuk_ = bron ? Mix_LoadWAV_RW(bron, 1) : nullptr;   // nothing we can play: silence
}

void SdlClipSpeler::Vergeet() {
    // No channel may go on playing a sound that is freed.
    Mix_HaltGroup(Blipkanalen);
    if (stuk_) Mix_FreeChunk(stuk_);
    stuk_ = nullptr;
}
