#include "sound/geluidsapparaat.h"

#include <QFile>
#include <cstdint>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/meldingen.h"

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
};

// The tunes through SDL2_mixer and FluidSynth. A tune is read when it is started with a new
// file name; starting the same tune again only plays it again.
class SdlMediaSpeler final : public MediaSpeler {
public:
    ~SdlMediaSpeler() override {
        Mix_HaltMusic();
        if (muziek_) Mix_FreeMusic(muziek_);
    }
    void ZetBestandsnaam(const std::string& pad) override { bestand_ = pad; }
    void ZetAantalKeer(std::int32_t keer) override { keer_ = keer; }
    int Speeltoestand() const override { return Mix_PlayingMusic() ? Speelt : Gestopt; }
    void Start() override {
        if (!muziek_ || geladen_ != bestand_) {
            Mix_HaltMusic();
            if (muziek_) Mix_FreeMusic(muziek_);
            muziek_ = bestand_.empty() ? nullptr : Mix_LoadMUS(bestand_.c_str());
            geladen_ = bestand_;
            if (!muziek_) {
                // Said once per file: the game goes on without music.
                if (gemeld_.insert(bestand_).second)
                    qCWarning(MeldingMuziek).noquote().nospace()
                        << "cannot play the tune \"" << QFile::decodeName(bestand_.c_str())
                        << "\": " << QString::fromUtf8(Mix_GetError());
                return;
            }
        }
        // The mixer counts the plays after the first; without a count the tune repeats.
        Mix_PlayMusic(muziek_, keer_ > 0 ? keer_ - 1 : -1);
    }
    void Stop() override { Mix_HaltMusic(); }

private:
    std::string bestand_, geladen_;
    std::int32_t keer_ = 0;
    Mix_Music* muziek_ = nullptr;
    std::set<std::string> gemeld_;
};

}   // namespace

Geluidsapparaat::Geluidsapparaat() = default;

void Geluidsapparaat::Open() {
    if (geprobeerd_) return;
    geprobeerd_ = true;
    // SDL would catch SIGINT and SIGTERM and wait for us to read its quit event, which this
    // game never does: the program could then not be ended by the system.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(Frequentie, MIX_DEFAULT_FORMAT, 2, BufferFrames) == 0) {
            open_ = true;
            Mix_SetSoundFonts(Klankbank);
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (open_) {
        clip_ = std::make_unique<SdlClipSpeler>();
        media_ = std::make_unique<SdlMediaSpeler>();
    } else {
        clip_ = std::make_unique<StilleSpeler>();
        media_ = std::make_unique<StilleMediaSpeler>();
    }
}

void Geluidsapparaat::ClipVoor::Speel(const Geluidsclip& clip) {
    apparaat.Open();
    apparaat.clip_->Speel(clip);
}

MediaSpeler& Geluidsapparaat::MediaVoor::Echt() const {
    apparaat.Open();
    return *apparaat.media_;
}

Geluidsapparaat::~Geluidsapparaat() {
    clip_.reset();
    media_.reset();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
