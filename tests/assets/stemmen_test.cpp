// The spoken clips and the cheer that ship in assets/Stem: every clip the game names is
// there as Ogg Vorbis, loads through SDL2_mixer as the voice loads it, is heard (not silent),
// sits at the one level of the voice, beside the blip and the ducked music, and stays short:
// a count at most 1 s, the score at most 2.5 s. The folder holds no clip the game never says.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "sound/zinnen.h"

namespace {

namespace fs = std::filesystem;

const fs::path StemMap = fs::path(KD_ASSETS) / "Stem";

// The longest a clip may last: a child waits for it, and a count is said at every touch.
double Grens(const std::string& clip) {
    if (clip.starts_with("aantal-") || clip == "bedankt") return 1.0;
    if (clip.starts_with("lof-") || clip == "juich") return 1.5;
    if (clip.starts_with("score-")) return 2.5;
    return 3.5;   // the instruction, a whole sentence
}

class Stemclips : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_F(Stemclips, EveryClipTheGameNamesIsAShortOggVorbisAtTheVoicesLevel) {
    for (const std::string& clip : AlleClips()) {
        SCOPED_TRACE(clip);
        const fs::path pad = StemMap / (clip + ".ogg");
        ASSERT_TRUE(fs::is_regular_file(pad));
        std::ifstream in(pad, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(bytes.starts_with("OggS") && bytes.find("\x01vorbis") != std::string::npos) << "not Ogg Vorbis";

        Mix_Chunk* stuk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        ASSERT_NE(stuk, nullptr) << Mix_GetError();
        const std::size_t monsters = stuk->alen / 2;
        const auto* s = reinterpret_cast<const std::int16_t*>(stuk->abuf);
        const double seconden = static_cast<double>(monsters) / 2 / 44100;
        double som = 0;
        int piek = 0;
        for (std::size_t i = 0; i < monsters; ++i) {
            som += static_cast<double>(s[i]) * s[i];
            piek = std::max(piek, std::abs(static_cast<int>(s[i])));
        }
        Mix_FreeChunk(stuk);
        const double rmsDb = monsters ? 20 * std::log10(std::sqrt(som / static_cast<double>(monsters)) / 32768) : -200;
        EXPECT_GT(seconden, 0.2);
        EXPECT_LE(seconden, Grens(clip));
        // The voice's level: -20 dBFS RMS, a little above the tunes (-25) and below the blip
        // (-16), with its peaks at -3 dBFS at most (the decoder may add a hair).
        EXPECT_GT(rmsDb, -23.0);
        EXPECT_LT(rmsDb, -17.0);
        EXPECT_LT(piek, 32768 * 3 / 4) << "peak above -2.5 dBFS";
    }
}

TEST(Stemmap, TheFolderHoldsOnlyClipsTheGameSays) {
    const auto alle = AlleClips();
    const std::set<std::string> genoemd(alle.begin(), alle.end());
    for (const auto& bestand : fs::directory_iterator(StemMap))
        EXPECT_TRUE(bestand.path().extension() == ".ogg" && genoemd.contains(bestand.path().stem().string()))
            << bestand.path();
}

}   // namespace
