#include "sound/sdlclipspeler.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace {

// The device's buffer, as the sound device opens it.
constexpr Uint32 BufferMs = (1024 * 1000 + 44100 - 1) / 44100;

}   // namespace

void SdlClipSpeler::Speel(const Geluidsclip& clip) {
    if (clip.empty() || clip.size() > static_cast<std::size_t>(INT_MAX)) return;
    SDL_RWops* bron = SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size()));
    if (!bron) return;
    Mix_Chunk* stuk = Mix_LoadWAV_RW(bron, 1);
    if (!stuk) return;   // not a WAV we can play: stay silent
    const int kanaal = Mix_PlayChannel(-1, stuk, 0);
    if (kanaal >= 0) {
        // A drop waits for its blip, but a long sound put in its place must not hold the
        // game: it is cut off after half a second.
        const Uint32 begin = SDL_GetTicks();
        while (Mix_Playing(kanaal) && SDL_GetTicks() - begin < static_cast<Uint32>(MaxClipMs)) SDL_Delay(1);
        if (Mix_Playing(kanaal)) {
            Mix_HaltChannel(kanaal);
        } else {
            // The mixer is done once the last samples sit in the device's buffer; wait for
            // that buffer too, so the blip has really sounded to its end.
            SDL_Delay(BufferMs);
        }
    }
    Mix_FreeChunk(stuk);
}
