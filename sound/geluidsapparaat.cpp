#include "sound/geluidsapparaat.h"

#include <QFile>
#include <QString>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/leesbytes.h"
#include "platform/meldingen.h"
#include "platform/programmamap.h"
#include "sound/deuntjekeuring.h"
#include "sound/sdlclipspeler.h"
#include "sound/sdlstemkanaal.h"
#include "sound/stem.h"

namespace {

constexpr int Frequentie = 44100;
// Small buffers keep the blip close to the drop that caused it.
constexpr int BufferFrames = 1024;

// What is said about the tunes, from the game and from the synthesizer alike: one line a file.
// The synthesizer speaks from the sound thread, so the tune it plays and the files named are
// guarded; the guard is never held while the mixer is called, which takes the sound's lock.
class MuziekMeldingen {
public:
    void Speelt(const std::string& bestand) {
        const std::scoped_lock slot(slot_);
        huidig_ = bestand;
    }
    void Meld(const std::string& bestand, const QString& wat) {
        if (EersteKeer(MeldingMuziek(), bestand))
            qCWarning(MeldingMuziek).noquote().nospace()
                << "cannot play the tune \"" << QFile::decodeName(bestand.c_str()) << "\": " << wat;
    }
    // An error of the synthesizer means the tune is not heard; a warning, that it is heard
    // otherwise than written (an instrument that the sound font lacks).
    void Synthesizer(bool fout, const char* bericht) {
        std::string bestand;
        {
            const std::scoped_lock slot(slot_);
            bestand = huidig_;
        }
        const QString wat = QString::fromUtf8(bericht).trimmed();
        if (fout)
            Meld(bestand, QStringLiteral("the synthesizer says: ") + wat);
        else if (EersteKeer(MeldingMuziek(), bestand))
            qCWarning(MeldingMuziek).noquote().nospace()
                << "the synthesizer says of the tune \"" << QFile::decodeName(bestand.c_str()) << "\": " << wat;
    }

private:
    std::mutex slot_;
    std::string huidig_;
};

MuziekMeldingen& Meldingen() {
    static MuziekMeldingen meldingen;
    return meldingen;
}

// FluidSynth writes its warnings and errors straight to stderr, and once a line for every
// reread of a broken tune. SDL2_mixer gives no hook for them, so the synthesizer it loaded is
// asked for its own: found by name, so the game needs no build of FluidSynth's own.
void LuisterNaarSynthesizer() {
    using Logfunctie = void (*)(int niveau, const char* bericht, void* data);
    using ZetLogfunctie = Logfunctie (*)(int niveau, Logfunctie functie, void* data);
    constexpr int Paniek = 0, Fout = 1, Waarschuwing = 2, Info = 3, Debug = 4;
    void* bibliotheek = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (!bibliotheek) return;
    if (auto* zet = reinterpret_cast<ZetLogfunctie>(dlsym(bibliotheek, "fluid_set_log_function"))) {
        const Logfunctie zeg = [](int niveau, const char* bericht, void*) {
            Meldingen().Synthesizer(niveau != Waarschuwing, bericht);
        };
        const Logfunctie zwijg = [](int, const char*, void*) {};
        for (const int niveau : {Paniek, Fout, Waarschuwing}) zet(niveau, zeg, nullptr);
        for (const int niveau : {Info, Debug}) zet(niveau, zwijg, nullptr);
    }
    dlclose(bibliotheek);   // only our reference: SDL2_mixer keeps the library loaded
}

// ALSA writes a line to stderr for every step of looking for a sound card that is not there:
// nine lines that tell a parent nothing. They are silenced before SDL looks, and the game says
// once, in its own words, that it plays without sound.
void AlsaZwijgt(const char*, int, const char*, int, const char*, ...) {}

void ZwijgAlsa() {
    using Foutfunctie = void (*)(const char*, int, const char*, int, const char*, ...);
    void* bibliotheek = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!bibliotheek) return;   // no ALSA here: nothing to silence
    if (auto* zet = reinterpret_cast<int (*)(Foutfunctie)>(dlsym(bibliotheek, "snd_lib_error_set_handler"))) {
        zet(AlsaZwijgt);
    }
    // The library stays loaded, so the silence holds while SDL uses it.
}

// The tunes through SDL2_mixer and FluidSynth. A tune is read when it is started with a new
// file name; starting the same tune again only plays it again. Only a plain file of a tune's
// size that holds a whole MIDI tune of some length is handed to the mixer; anything else leaves
// the music stopped, as a missing tune does. A tune that dies away counts as stopped, and the
// player waits for its last notes before it goes.
class SdlMediaSpeler final : public MediaSpeler {
public:
    ~SdlMediaSpeler() override {
        WachtOpStilte();
        Vergeet();
    }
    void ZetBestandsnaam(const std::string& pad) override { bestand_ = pad; }
    void ZetAantalKeer(std::int32_t keer) override { keer_ = keer; }
    Speeltoestand toestand() const override {
        return Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT ? Speeltoestand::Speelt
                                                                         : Speeltoestand::Gestopt;
    }
    void Start() override {
        if (!muziek_ || geladen_ != bestand_) {
            Vergeet();
            geladen_ = bestand_;
            if (const auto waarom = Laad()) {
                Meldingen().Meld(bestand_, *waarom);
                return;
            }
        }
        // The mixer counts the plays after the first; without a count the tune repeats.
        Mix_PlayMusic(muziek_, keer_ > 0 ? keer_ - 1 : -1);
    }
    void Stop() override { Mix_HaltMusic(); }
    void Wegsterven() override {
        if (toestand() != Speeltoestand::Speelt) return;
        Mix_FadeOutMusic(WegsterfMs);
        // The mixer fades in whole blocks of sound, so it may take a block longer; a device
        // that stalls holds the end of the game no longer than twice the fade.
        stilVoor_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * WegsterfMs);
    }

private:
    void WachtOpStilte() const {
        while (Mix_FadingMusic() == MIX_FADING_OUT && std::chrono::steady_clock::now() < stilVoor_) SDL_Delay(5);
    }
    void Vergeet() {
        Mix_HaltMusic();
        if (muziek_) Mix_FreeMusic(muziek_);
        muziek_ = nullptr;
        bytes_.clear();
    }
    // Reads the tune once into memory, where the mixer plays it from; why it cannot, if not.
    std::optional<QString> Laad() {
        if (bestand_.empty()) return QStringLiteral("no tune was named");
        Gelezen gelezen = LeesBytes(bestand_, MaxDeuntjeBytes);
        switch (gelezen.fout) {
            case Leesfout::Geen:
                break;
            case Leesfout::Ontbreekt:
                return QStringLiteral("the file is missing");
            case Leesfout::GeenBestand:
                return QStringLiteral("it is not a plain file");
            case Leesfout::TeGroot:
                return QStringLiteral("it is far too large for a tune");
            case Leesfout::Onleesbaar:
                return QStringLiteral("it cannot be read");
        }
        if (const auto waarom = Onspeelbaar(gelezen.bytes)) return QString::fromStdString(*waarom);
        bytes_ = std::move(gelezen.bytes);
        Meldingen().Speelt(bestand_);
        SDL_RWops* bron = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        muziek_ = bron ? Mix_LoadMUS_RW(bron, 1) : nullptr;
        if (!muziek_) return QString::fromUtf8(Mix_GetError());
        // The mixer knows the length only for some kinds of tune (not for MIDI), and then
        // says 0 for a tune that would restart without end.
        if (Mix_MusicDuration(muziek_) == 0.0) {
            Vergeet();
            return QStringLiteral("it lasts no time");
        }
        return std::nullopt;
    }

    std::string bestand_, geladen_;
    std::int32_t keer_ = 0;
    std::string bytes_;   // the tune the mixer plays, kept while it is loaded
    Mix_Music* muziek_ = nullptr;
    std::chrono::steady_clock::time_point stilVoor_;   // a dying tune is silent by then
};

}   // namespace

Geluidsapparaat::Geluidsapparaat() = default;

void Geluidsapparaat::Open() {
    if (geprobeerd_) return;
    geprobeerd_ = true;
    // SDL would catch SIGINT and SIGTERM and wait for us to read its quit event, which this
    // game never does: the program could then not be ended by the system.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ZwijgAlsa();
    QString waarom;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(Frequentie, MIX_DEFAULT_FORMAT, 2, BufferFrames) == 0) {
            open_ = true;
            Mix_SetSoundFonts(Klankbank);
            Mix_Init(MIX_INIT_MID);   // loads the synthesizer, if the mixer loads it only when asked
            LuisterNaarSynthesizer();
        } else {
            waarom = QString::fromUtf8(Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    } else {
        waarom = QString::fromUtf8(SDL_GetError());
    }
    if (!open_)
        qCWarning(MeldingGeluid).noquote().nospace()
            << "no sound device can be opened on this computer (" << waarom << "); the game plays without sound";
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

Spreker& Geluidsapparaat::EchteSpraak() {
    if (!spraak_) {
        Open();
        if (open_) {
            stemkanaal_ = std::make_unique<SdlStemkanaal>();
            spraak_ = std::make_unique<Stem>(ProgrammaMap() / "Stem", *stemkanaal_);
        } else {
            spraak_ = std::make_unique<StilleSpreker>();
        }
        spraak_->ZetAan(spraakVoor_.aan);
    }
    return *spraak_;
}

void Geluidsapparaat::SluitSpraak() {
    spraak_.reset();
    stemkanaal_.reset();
}

void Geluidsapparaat::SpraakVoor::Zeg(const Uiting& clips) {
    if (aan) apparaat.EchteSpraak().Zeg(clips);
}

void Geluidsapparaat::SpraakVoor::ZetAan(bool nu) {
    aan = nu;
    if (apparaat.spraak_) apparaat.spraak_->ZetAan(nu);
}

bool Geluidsapparaat::SpraakVoor::Spreekt() const { return apparaat.spraak_ && apparaat.spraak_->Spreekt(); }

void Geluidsapparaat::SpraakVoor::Zwijg() {
    if (apparaat.spraak_) apparaat.spraak_->Zwijg();
}

Geluidsapparaat::~Geluidsapparaat() {
    // A tune that dies away as the game ends does so first, under the voice as it was.
    media_.reset();
    SluitSpraak();
    clip_.reset();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
