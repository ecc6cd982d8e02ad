#include "geluidsapparaat.h"

#include <cstdint>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int Frequentie = 44100;
// Small buffers keep the blip close to the drop that caused it.
constexpr int BufferFrames = 1024;
constexpr Uint32 BufferMs = (BufferFrames * 1000 + Frequentie - 1) / Frequentie;

// Plays a WAV image from memory on a free channel and waits for its end, as a drop expects.
class SdlClipSpeler final : public ClipSpeler {
public:
    void Speel(const Geluidsclip& clip) override {
        if (clip.empty() || clip.size() > static_cast<std::size_t>(INT32_MAX)) return;
        SDL_RWops* bron = SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size()));
        if (!bron) return;
        Mix_Chunk* stuk = Mix_LoadWAV_RW(bron, 1);
        if (!stuk) return;   // not a WAV we can play: stay silent
        const int kanaal = Mix_PlayChannel(-1, stuk, 0);
        if (kanaal >= 0) {
            while (Mix_Playing(kanaal)) SDL_Delay(1);
            // The mixer is done once the last samples sit in the device's buffer; wait for
            // that buffer too, so the blip has really sounded to its end.
            SDL_Delay(BufferMs);
        }
        Mix_FreeChunk(stuk);
    }
};

}  // namespace

Geluidsapparaat::Geluidsapparaat() {
    // SDL would catch SIGINT and SIGTERM and wait for us to read its quit event, which this
    // game never does: the program could then not be ended by the system.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(Frequentie, MIX_DEFAULT_FORMAT, 2, BufferFrames) == 0) {
            open_ = true;
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (open_)
        speler_ = std::make_unique<SdlClipSpeler>();
    else
        speler_ = std::make_unique<StilleSpeler>();
}

Geluidsapparaat::~Geluidsapparaat() {
    speler_.reset();
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
