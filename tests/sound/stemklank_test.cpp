// Guards how a spoken clip's file becomes sound: a shipped clip, Ogg or WAV, comes out whole in
// the mixer's shape, and a file that would play longer than a clip may is refused with its
// length, before its sound is made, however small the file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <iterator>

#include "sound/stemklank.h"
#include "tests/sound/stille_ogg.h"
#include "tests/sound/wav.h"

namespace {

constexpr Klankvorm Mixer{44100, AUDIO_S16SYS, 2};
constexpr double FrameBytes = 4;   // 16 bit, two channels

std::string Bestand(const std::string& naam) {
    std::ifstream in(std::string(KD_ASSETS) + "/Stem/" + naam, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A WAV of `ms` of a soft tone, 16 bit mono at `frequentie`.
std::string Toon(int ms, std::uint32_t frequentie) {
    return Wav(
        ms, [](std::uint32_t i) { return static_cast<std::int16_t>(i % 20 < 10 ? 3000 : -3000); }, frequentie);
}

struct Geval {
    const char* wat;
    std::string bytes;
    double seconden;    // how long the sound lasts when it can be played
    std::string fout;   // or why it cannot
};

TEST(Stemklank, AClipComesOutWholeInTheMixersShapeAndALongOneIsRefused) {
    const Geval gevallen[] = {
        {"the longest shipped clip", Bestand("opdracht.ogg"), 2.93, ""},
        {"a short shipped clip", Bestand("aantal-1.ogg"), 0.65, ""},
        {"a WAV at another rate", Toon(1000, 22050), 1.0, ""},
        {"nine seconds of silence", StilleOgg(9), 9.0, ""},
        {"ten minutes of silence", StilleOgg(600), 0, "lasts 600 s, longer than a spoken clip may (10 s)"},
        {"twelve seconds of silence", StilleOgg(12), 0, "lasts 12 s, longer than a spoken clip may (10 s)"},
        {"a long WAV", Toon(11'000, 8000), 0, "lasts 11 s, longer than a spoken clip may (10 s)"},
        {"no sound at all", "geluid", 0, "cannot be played"},
        {"an Ogg page header and nothing more", "OggS", 0, "cannot be played"},
        {"half a WAV header", Toon(1000, 8000).substr(0, 20), 0, "cannot be played"},
    };
    for (const Geval& g : gevallen) {
        const Klank klank = MaakKlank(g.bytes, Mixer);
        EXPECT_EQ(klank.fout, g.fout) << g.wat;
        if (!g.fout.empty()) {
            EXPECT_TRUE(klank.monsters.empty()) << g.wat;
            continue;
        }
        EXPECT_EQ(klank.monsters.size() % 4, 0u) << g.wat << ": whole frames";
        EXPECT_NEAR(klank.monsters.size() / FrameBytes / Mixer.frequentie, g.seconden, 0.02) << g.wat;
    }
}

}   // namespace
