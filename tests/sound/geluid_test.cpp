// Guards the drop sound: the clip is exactly the file's bytes (a WAV ending in spaces stays
// whole), anything unusable gives the empty clip with one line on stderr, and playing through SDL2_mixer
// waits for the clip's end, sounds for real, and returns at once for an empty or broken clip.
// A pipe, a file far too large or a long sound put in place of the blip never hold the game.
// The music player: a started tune is heard and stop silences it, a missing tune leaves the
// music stopped with one line that names it, and without a device the play state still
// follows start and stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <thread>

#include <sys/stat.h>

#include "sound/geluid.h"
#include "sound/geluidsapparaat.h"
#include "tests/gedeeld/schijfopname.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace fs = std::filesystem;

namespace {

// The bytes of a mono 16-bit WAV with a sine tone, a fixture for the player.
Geluidsclip SinusWav(int milliseconden, int frequentie = 44100) {
    const std::uint32_t monsters = static_cast<std::uint32_t>(frequentie) * milliseconden / 1000;
    Geluidsclip wav;
    auto schrijf = [&wav](std::uint32_t waarde, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((waarde >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    schrijf(36 + monsters * 2, 4);
    wav += "WAVEfmt ";
    schrijf(16, 4);
    schrijf(1, 2);
    schrijf(1, 2);
    schrijf(static_cast<std::uint32_t>(frequentie), 4);
    schrijf(static_cast<std::uint32_t>(frequentie) * 2, 4);
    schrijf(2, 2);
    schrijf(16, 2);
    wav += "data";
    schrijf(monsters * 2, 4);
    for (std::uint32_t i = 0; i < monsters; ++i) {
        const double s = std::sin(2 * std::numbers::pi * 440.0 * i / frequentie) * 12000;
        schrijf(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)), 2);
    }
    return wav;
}

class LeesGeluidTest : public TijdelijkeMap {
protected:
    void SetUp() override { fs::create_directories(map / "Geluid"); }
    void SchrijfGeluid(const std::string& naam, const std::string& inhoud) {
        Schrijf(fs::path("Geluid") / naam, inhoud);
    }
};

TEST_F(LeesGeluidTest, ClipHoldsExactlyTheFilesBytes) {
    const Geluidsclip wav = SinusWav(20);
    // Short and longer than one read of old, ending in spaces, and a multiple of 1024.
    for (const auto& inhoud :
         {wav, wav + std::string(300, ' '), std::string(2048, 'a'), std::string("  kort  "), std::string(1, '\0')}) {
        SchrijfGeluid("blip.wav", inhoud);
        EXPECT_EQ(LeesGeluid(map, "blip.wav"), inhoud);
    }
}

// The line a parent reads about the sound file `pad`.
std::string Regel(const fs::path& pad, const std::string& wat) {
    return "krimbodravel.geluid: the sound " + pad.string() + " " + wat + "\n";
}

TEST_F(LeesGeluidTest, UnreadableGivesTheEmptyClipAndSaysWhy) {
    fs::create_directory(map / "Geluid" / "map.wav");
    SchrijfGeluid("leeg.wav", "");
    struct Geval {
        fs::path programmaMap;
        const char* naam;
        const char* wat;
    };
    for (const auto& g : {Geval{map, "ontbreekt.wav", "is missing"}, Geval{map / "geen-map", "blip.wav", "is missing"},
                          Geval{map, "map.wav", "is not a plain file"}, Geval{map, "leeg.wav", "is empty"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LeesGeluid(g.programmaMap, g.naam), "") << g.naam;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), Regel(g.programmaMap / "Geluid" / g.naam, g.wat));
    }
}

TEST_F(LeesGeluidTest, OnlyAPlainFileOfADropSoundsSizeIsRead) {
    // A pipe without a writer would hold the game before any window shows.
    ASSERT_EQ(mkfifo((map / "Geluid" / "pijp.wav").c_str(), 0600), 0);
    SchrijfGeluid("groot.wav", std::string(MaxClipBytes + 1, 'x'));
    SchrijfGeluid("net.wav", std::string(MaxClipBytes, 'x'));
    testing::internal::CaptureStderr();
    for (int keer = 0; keer < 2; ++keer) {
        EXPECT_EQ(LeesGeluid(map, "pijp.wav"), "");
        EXPECT_EQ(LeesGeluid(map, "groot.wav"), "");
        EXPECT_EQ(LeesGeluid(map, "net.wav").size(), MaxClipBytes);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              Regel(map / "Geluid" / "pijp.wav", "is not a plain file") +
                  Regel(map / "Geluid" / "groot.wav", "is far too large for a drop sound"))
        << "once a file";
}

TEST_F(LeesGeluidTest, ReplacedFileIsReadAnew) {
    SchrijfGeluid("blip.wav", "een");
    EXPECT_EQ(LeesGeluid(map, "blip.wav"), "een");
    SchrijfGeluid("blip.wav", "twee");
    EXPECT_EQ(LeesGeluid(map, "blip.wav"), "twee");
}

double Seconden(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Each test below runs in its own process, so each may pick its own audio driver.
TEST(Geluidsapparaat, PlayingARealClipSoundsAndWaitsForItsEnd) {
    const Schijfopname opname("blip");
    {
        Geluidsapparaat apparaat;
        ASSERT_TRUE(apparaat.IsOpen());
        const Geluidsclip clip = SinusWav(300);
        const auto begin = std::chrono::steady_clock::now();
        apparaat.Speler().Speel(clip);
        EXPECT_GE(Seconden(std::chrono::steady_clock::now() - begin), 0.29);
        EXPECT_EQ(clip, SinusWav(300)) << "playing leaves the clip as it was";
    }
    const auto monsters = opname.Monsters();
    ASSERT_GE(monsters.size(), 2u);
    EXPECT_GT(Luid(monsters, 3000), 1000) << "the recording holds the tone";
}

TEST(Geluidsapparaat, ALongSoundPutInPlaceOfTheBlipIsCutOff) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    const auto begin = std::chrono::steady_clock::now();
    apparaat.Speler().Speel(SinusWav(10000));
    const double duur = Seconden(std::chrono::steady_clock::now() - begin);
    EXPECT_GE(duur, 0.45) << "it is heard for half a second";
    EXPECT_LT(duur, 2.0) << "a drop never holds the game for the whole sound";
}

TEST(Geluidsapparaat, EmptyOrBrokenClipReturnsAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Geluidsapparaat apparaat;
    const auto begin = std::chrono::steady_clock::now();
    apparaat.Speler().Speel("");
    apparaat.Speler().Speel("RIFF\x10\0\0\0WAVEfmt kapot en geen geluid");
    apparaat.Speler().Speel(SinusWav(300).substr(0, 30));
    apparaat.Speler().Speel(std::string(5000, ' '));
    EXPECT_LT(Seconden(std::chrono::steady_clock::now() - begin), 0.25);
}

TEST(Geluidsapparaat, LeavesTheSystemsStopSignalsAlone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Geluidsapparaat apparaat;
    apparaat.Open();
    for (const int signaal : {SIGTERM, SIGINT}) {
        struct sigaction huidig {};
        sigaction(signaal, nullptr, &huidig);
        EXPECT_EQ(huidig.sa_handler, SIG_DFL) << "signal " << signaal << " must still end the game";
    }
}

TEST(Geluidsapparaat, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "bestaat-niet", 1);
    Geluidsapparaat apparaat;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(apparaat.IsOpen());
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fouten.rfind("krimbodravel.geluid: no sound device can be opened on this computer (", 0), 0u) << fouten;
    EXPECT_EQ(std::count(fouten.begin(), fouten.end(), '\n'), 1) << fouten;
    // The loudspeaker can show that nothing will be heard.
    EXPECT_FALSE(apparaat.Muziekspeler().Hoorbaar());
    apparaat.Speler().Speel(SinusWav(300));   // silence, no crash
    // The music icons go on behaving as if the tune played.
    MediaSpeler& muziek = apparaat.Muziekspeler();
    EXPECT_EQ(muziek.toestand(), Speeltoestand::Gestopt);
    muziek.ZetBestandsnaam("/bestaat/niet.mid");
    muziek.Start();
    EXPECT_EQ(muziek.toestand(), Speeltoestand::Speelt);
    muziek.Stop();
    EXPECT_EQ(muziek.toestand(), Speeltoestand::Gestopt);
}

// ALSA looking for a sound card that is not there would write its own lines; a parent gets
// the game's one line instead.
TEST(Geluidsapparaat, NoSoundCardGivesOneLineNotTheLibrarysNoise) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    Geluidsapparaat apparaat;
    testing::internal::CaptureStderr();
    const bool open = apparaat.IsOpen();
    const std::string fouten = testing::internal::GetCapturedStderr();
    if (open) GTEST_SKIP() << "this computer has a sound card";
    EXPECT_EQ(fouten.find("ALSA lib"), std::string::npos) << fouten;
    EXPECT_EQ(std::count(fouten.begin(), fouten.end(), '\n'), 1) << fouten;
    EXPECT_NE(fouten.find("the game plays without sound"), std::string::npos) << fouten;
}

TEST(Geluidsapparaat, ADeviceThatOpensCanBeHeard) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    EXPECT_TRUE(apparaat.Muziekspeler().Hoorbaar());
}

TEST(Geluidsapparaat, AStartedTuneIsHeardAndStopSilencesIt) {
    const Schijfopname opname("muziek");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    MediaSpeler& muziek = apparaat.Muziekspeler();
    muziek.ZetBestandsnaam(std::string(KD_ASSETS) + "/Geluid/cooleys.mid");
    muziek.Start();
    EXPECT_EQ(muziek.toestand(), Speeltoestand::Speelt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_GT(Luid(opname.Monsters(), 500), 5000) << "the tune is heard";
    muziek.Stop();
    EXPECT_EQ(muziek.toestand(), Speeltoestand::Gestopt);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));   // what the device still held
    const auto naStop = opname.Grootte();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Luid(opname.Monsters(naStop), 500), 0) << "nothing is heard after stop";
}

TEST(Geluidsapparaat, AMissingTuneLeavesTheMusicStoppedAndSaysWhich) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    MediaSpeler& muziek = apparaat.Muziekspeler();
    muziek.ZetBestandsnaam("/bestaat/niet/pipeswed.mid");
    testing::internal::CaptureStderr();
    muziek.Start();
    muziek.Start();
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(muziek.toestand(), Speeltoestand::Gestopt);
    EXPECT_EQ(fouten.rfind("krimbodravel.muziek: cannot play the tune \"/bestaat/niet/pipeswed.mid\": ", 0), 0u)
        << fouten;
    EXPECT_EQ(std::count(fouten.begin(), fouten.end(), '\n'), 1) << "said once: " << fouten;
}

}   // namespace
