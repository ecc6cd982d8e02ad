// The tunes and the drop sound that ship in assets/Geluid: each one loads the way the
// game loads it and really makes sound. Audio goes to SDL's "disk" driver, so no sound
// card is needed: the test reads back what the mixer wrote to a file.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound/geluidsapparaat.h"
#include "tests/gedeeld/schijfopname.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGeluid = fs::path(KD_ASSETS) / "Geluid";
constexpr const char* kSoundFont = Klankbank;

// The game's mixer settings.
constexpr int kFrequentie = 44100;
constexpr int kKanalen = 2;
constexpr int kBytesPerFrame = kKanalen * 2;   // 16-bit samples

struct Meting {
    double rmsDb = -200;   // loudness, dB relative to full scale
    int piek = 0;          // largest absolute sample
};

Meting Meet(const std::vector<int16_t>& samples) {
    Meting m;
    if (samples.empty()) return m;
    double som = 0;
    for (int16_t s : samples) {
        som += static_cast<double>(s) * s;
        m.piek = std::max(m.piek, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(som / static_cast<double>(samples.size()));
    m.rmsDb = rms > 0 ? 20 * std::log10(rms / 32768.0) : -200;
    return m;
}

// Opens the mixer on the disk driver, writing to a file of its own. The driver keeps
// real time, as a sound card would, so what is heard lines up with when it was asked for.
class Opname {
public:
    explicit Opname(const std::string& naam) : schijf_("sounds-" + naam) {
        if (SDL_Init(SDL_INIT_AUDIO) != 0) {
            fout_ = std::string("SDL_Init: ") + SDL_GetError();
            return;
        }
        sdl_ = true;
        if (Mix_OpenAudio(kFrequentie, AUDIO_S16SYS, kKanalen, 1024) != 0) {
            fout_ = std::string("Mix_OpenAudio: ") + Mix_GetError();
            return;
        }
        mixer_ = true;
        int freq = 0, kanalen = 0;
        Uint16 formaat = 0;
        Mix_QuerySpec(&freq, &formaat, &kanalen);
        if (freq != kFrequentie || formaat != AUDIO_S16SYS || kanalen != kKanalen)
            fout_ = "the disk driver changed the audio format";
    }

    ~Opname() { Sluit(); }

    Opname(const Opname&) = delete;
    Opname& operator=(const Opname&) = delete;

    const std::string& Fout() const { return fout_; }

    // Waits until the driver has written at least `seconden` of audio. The limit only
    // guards against a mixer that writes nothing at all.
    bool WachtOp(double seconden) const {
        const auto nodig = static_cast<std::uintmax_t>(seconden * kFrequentie) * kBytesPerFrame;
        for (int keer = 0; keer < 60000; ++keer) {
            if (schijf_.Grootte() >= nodig) return true;
            SDL_Delay(1);
        }
        return false;
    }

    // Closes the mixer and returns the first `seconden` of what it wrote. Free the
    // music and chunks first: closing unloads the decoders they belong to.
    std::vector<int16_t> Samples(double seconden) {
        Sluit();
        return schijf_.Monsters(0, static_cast<std::uintmax_t>(seconden * kFrequentie) * kBytesPerFrame);
    }

private:
    void Sluit() {
        if (mixer_) {
            Mix_HaltMusic();
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
            Mix_Quit();
            mixer_ = false;
        }
        if (sdl_) {
            SDL_Quit();
            sdl_ = false;
        }
    }

    Schijfopname schijf_;
    std::string fout_;
    bool sdl_ = false;
    bool mixer_ = false;
};

// Plays a tune from its start and returns the first `seconden` of sound.
std::vector<int16_t> NeemOp(const std::string& deuntje, double seconden) {
    Opname opname(deuntje);
    EXPECT_EQ(opname.Fout(), "");
    if (!opname.Fout().empty()) return {};
    EXPECT_NE(Mix_SetSoundFonts(kSoundFont), 0) << Mix_GetError();
    Mix_Music* muziek = Mix_LoadMUS((kGeluid / deuntje).c_str());
    EXPECT_NE(muziek, nullptr) << deuntje << ": " << Mix_GetError();
    if (!muziek) return {};
    EXPECT_EQ(Mix_GetMusicType(muziek), MUS_MID) << deuntje;
    EXPECT_EQ(Mix_PlayMusic(muziek, 0), 0) << Mix_GetError();
    EXPECT_TRUE(opname.WachtOp(seconden)) << deuntje << ": the mixer wrote no audio";
    Mix_HaltMusic();
    Mix_FreeMusic(muziek);
    return opname.Samples(seconden);
}

// The eight tunes the game offers: seven to choose from and the start-up tune.
constexpr std::array<const char*, 8> kDeuntjes = {
    "wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
    "duits.mid",    "singingrain.mid", "pipeswed.mid", "cooleys.mid",
};

class Deuntje : public testing::TestWithParam<const char*> {};

TEST_P(Deuntje, LoadsWithTheSoundFontAndSoundsFromTheStart) {
    ASSERT_TRUE(fs::exists(kSoundFont)) << "install timgm6mb-soundfont";
    ASSERT_TRUE(fs::is_regular_file(kGeluid / GetParam())) << GetParam();
    const auto samples = NeemOp(GetParam(), 3.0);
    ASSERT_EQ(samples.size(), std::size_t{3 * kFrequentie * kKanalen});
    const Meting m = Meet(samples);
    // All tunes sit at one calm background level, about -25 dBFS, so switching tunes
    // never startles: a tune far off that level was mixed wrongly.
    EXPECT_GT(m.rmsDb, -31.0) << GetParam();
    EXPECT_LT(m.rmsDb, -19.0) << GetParam();
    // Headroom: the loudest sample stays below -3 dBFS, far from clipping.
    EXPECT_LT(m.piek, 23197) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Geluid, Deuntje, testing::ValuesIn(kDeuntjes),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string naam = info.param;
                             return naam.substr(0, naam.find('.'));
                         });

// The drop sound, as the game loads it: a WAV image from memory through the mixer.
TEST(Blip, IsAShortSoftCleanWav) {
    const fs::path pad = kGeluid / "blip.wav";
    ASSERT_TRUE(fs::is_regular_file(pad));

    // The file itself: 16-bit PCM at a usual rate.
    SDL_AudioSpec vorm{};
    Uint8* buffer = nullptr;
    Uint32 lengte = 0;
    ASSERT_NE(SDL_LoadWAV(pad.c_str(), &vorm, &buffer, &lengte), nullptr) << SDL_GetError();
    std::vector<int16_t> samples(lengte / 2);
    std::memcpy(samples.data(), buffer, samples.size() * 2);
    SDL_FreeWAV(buffer);
    EXPECT_EQ(vorm.format, AUDIO_S16LSB);
    EXPECT_TRUE(vorm.freq == 44100 || vorm.freq == 22050) << vorm.freq;
    ASSERT_TRUE(vorm.channels == 1 || vorm.channels == 2) << int(vorm.channels);
    const double ms = 1000.0 * static_cast<double>(samples.size()) / vorm.channels / vorm.freq;
    EXPECT_GT(ms, 20.0);
    EXPECT_LE(ms, 150.0) << "a blip, over before the next drop of a quick hand";

    const Meting m = Meet(samples);
    EXPECT_GT(m.rmsDb, -30.0) << "audible";
    EXPECT_LT(m.piek, 32768 / 2) << "peak at least 6 dB below full scale";
    // Starts and ends at (nearly) zero: no click.
    ASSERT_GE(samples.size(), static_cast<std::size_t>(2 * vorm.channels));
    for (int k = 0; k < vorm.channels; ++k) {
        EXPECT_LT(std::abs(samples[k]), 300);
        EXPECT_LT(std::abs(samples[samples.size() - 1 - k]), 300);
    }

    // Through the mixer, as at a drop: it loads from memory and is heard.
    std::ifstream in(pad, std::ios::binary);
    const std::vector<char> inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Opname opname("blip");
    ASSERT_EQ(opname.Fout(), "");
    Mix_Chunk* stuk = Mix_LoadWAV_RW(SDL_RWFromConstMem(inhoud.data(), static_cast<int>(inhoud.size())), 1);
    ASSERT_NE(stuk, nullptr) << Mix_GetError();
    EXPECT_LE(1000.0 * stuk->alen / kBytesPerFrame / kFrequentie, 150.0);
    EXPECT_GE(Mix_PlayChannel(-1, stuk, 0), 0) << Mix_GetError();
    EXPECT_TRUE(opname.WachtOp(0.5));
    Mix_FreeChunk(stuk);
    const Meting gehoord = Meet(opname.Samples(0.5));
    EXPECT_GT(gehoord.rmsDb, -45.0);
}

}   // namespace
