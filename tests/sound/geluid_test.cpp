// Guards the drop sound: the clip is exactly the file's bytes (a WAV ending in spaces stays
// whole), anything unusable gives the empty clip with one line on stderr, and a pipe or a file
// far too large never holds the game. Played through SDL2_mixer and heard on SDL's "disk"
// driver, a clip starts at the drop and sounds to its end while the game goes on; a long sound
// put in place of the blip stops after half a second; two quick drops are both heard; one clip
// is decoded once and silenced when another comes; a blip never takes the voice's channel; an
// empty or broken clip is silence. The music player: a started tune is heard and stop silences
// it, a missing tune leaves the music stopped with one line that names it, and without a device
// the play state still follows start and stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>

#include <SDL_mixer.h>

#include "sound/geluid.h"
#include "sound/geluidsapparaat.h"
#include "sound/sdlstemkanaal.h"
#include "tests/gedeeld/schijfopname.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/sound/wav.h"

namespace fs = std::filesystem;

namespace {

// A 440 Hz tone.
Geluidsclip SinusWav(int milliseconden) {
    return Wav(milliseconden, [](std::uint32_t i) {
        return static_cast<std::int16_t>(std::sin(2 * std::numbers::pi * 440.0 * i / 44100) * 12000);
    });
}

// One level throughout: two of them sounding together are twice as loud, whenever each began.
Geluidsclip VlakkeWav(int milliseconden, std::int16_t niveau) {
    return Wav(milliseconden, [niveau](std::uint32_t) { return niveau; });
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

// The device: 44.1 kHz, stereo, 16 bit.
constexpr double MonstersPerMs = 44100 * 2 / 1000.0;

// Waits until the recording holds `ms` more of sound than at byte `vanaf`.
void WachtOp(const Schijfopname& opname, std::uintmax_t vanaf, int ms) {
    const auto tot = vanaf + 2 * static_cast<std::uintmax_t>(ms * MonstersPerMs);
    for (int keer = 0; keer < 10000 && opname.Grootte() < tot; ++keer)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// When sound louder than `drempel` is heard in `monsters`: from its first to its last sample,
// in ms from the first of `monsters`; nothing when all is quieter.
struct Gehoord {
    double vanMs, totMs;
};
std::optional<Gehoord> Waar(const std::vector<std::int16_t>& monsters, int drempel) {
    const auto luid = [drempel](std::int16_t s) { return std::abs(s) > drempel; };
    const auto eerste = std::find_if(monsters.begin(), monsters.end(), luid);
    if (eerste == monsters.end()) return std::nullopt;
    const auto laatste = std::find_if(monsters.rbegin(), monsters.rend(), luid);
    return Gehoord{static_cast<double>(eerste - monsters.begin()) / MonstersPerMs,
                   static_cast<double>(monsters.rend() - laatste) / MonstersPerMs};
}

// The sound each channel plays that sounds now, lowest channel first.
std::vector<Mix_Chunk*> Klinkend() {
    std::vector<Mix_Chunk*> stukken;
    for (int kanaal = 0; kanaal < Mix_AllocateChannels(-1); ++kanaal)
        if (Mix_Playing(kanaal)) stukken.push_back(Mix_GetChunk(kanaal));
    return stukken;
}

// Each test below runs in its own process, so each may pick its own audio driver.
TEST(Geluidsapparaat, ARealClipIsHeardFromTheDropToItsEnd) {
    const Schijfopname opname("blip");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    WachtOp(opname, 0, 100);   // the device runs, as it does when a child drops
    const Geluidsclip clip = SinusWav(300);
    const auto drop = opname.Grootte();
    apparaat.Speler().Speel(clip);
    EXPECT_EQ(clip, SinusWav(300)) << "playing leaves the clip as it was";
    WachtOp(opname, drop, 800);
    const auto gehoord = Waar(opname.Monsters(drop), 3000);
    ASSERT_TRUE(gehoord) << "the recording holds the tone";
    EXPECT_LE(gehoord->vanMs, 150) << "ms from the drop to the blip";
    EXPECT_NEAR(gehoord->totMs - gehoord->vanMs, 300, 30) << "the whole tone is heard";
}

TEST(Geluidsapparaat, ALongSoundPutInPlaceOfTheBlipStopsAfterHalfASecond) {
    const Schijfopname opname("lang");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    const auto drop = opname.Grootte();
    apparaat.Speler().Speel(VlakkeWav(10000, 8000));
    WachtOp(opname, drop, 2000);
    const auto gehoord = Waar(opname.Monsters(drop), 4000);
    ASSERT_TRUE(gehoord) << "the sound is heard";
    const double duur = gehoord->totMs - gehoord->vanMs;
    EXPECT_GT(duur, MaxClipMs - 150) << "for half a second";
    EXPECT_LT(duur, MaxClipMs + 150) << "and then no more of it";
}

TEST(Geluidsapparaat, TwoQuickDropsAreBothHeard) {
    const Schijfopname opname("twee");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    const Geluidsclip blip = VlakkeWav(300, 6000);
    const auto drop = opname.Grootte();
    apparaat.Speler().Speel(blip);
    apparaat.Speler().Speel(blip);
    WachtOp(opname, drop, 800);
    const auto monsters = opname.Monsters(drop);
    const auto samen = Waar(monsters, 9000);
    ASSERT_TRUE(samen) << "the second blip sounds beside the first, not in its place";
    EXPECT_GT(samen->totMs - samen->vanMs, 250) << "neither cuts the other short";
    EXPECT_FALSE(Waar(monsters, 13000)) << "two blips, not more";
}

TEST(Geluidsapparaat, AClipIsDecodedOnceAndSilencedWhenAnotherComes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    const Geluidsclip blip = VlakkeWav(450, 6000), nieuw = VlakkeWav(300, 6000);
    apparaat.Speler().Speel(blip);
    apparaat.Speler().Speel(Geluidsclip(blip));   // the same bytes, read anew by the next round
    apparaat.Speler().Speel(blip);
    const auto eerst = Klinkend();
    ASSERT_EQ(eerst.size(), 3u) << "three drops, three blips";
    EXPECT_EQ(eerst[1], eerst[0]) << "one sound for the same clip";
    EXPECT_EQ(eerst[2], eerst[0]) << "one sound for the same clip";

    apparaat.Speler().Speel(nieuw);
    const auto daarna = Klinkend();
    ASSERT_EQ(daarna.size(), 1u) << "the old clip is silenced before its sound goes";
    int frequentie = 0, kanalen = 0;
    Uint16 formaat = 0;
    ASSERT_NE(Mix_QuerySpec(&frequentie, &formaat, &kanalen), 0);
    EXPECT_EQ(daarna[0]->alen, static_cast<Uint32>(frequentie * 300 / 1000 * kanalen * SDL_AUDIO_BITSIZE(formaat) / 8))
        << "what sounds is the new clip";
    // The device closes while the new clip sounds: the sanitizers watch that its sound goes
    // after the channel stopped, and goes.
}

TEST(Geluidsapparaat, ABlipNeverTakesTheVoicesChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    // Before the voice is made, and with drops coming faster than the blips end.
    const Geluidsclip blip = VlakkeWav(450, 6000);
    for (int drop = 0; drop < 12; ++drop) apparaat.Speler().Speel(blip);
    EXPECT_EQ(Mix_Playing(SdlStemkanaal::Kanaal), 0);
    EXPECT_EQ(Mix_Playing(-1), Mix_AllocateChannels(-1) - 1) << "every other channel sounds a blip";
}

TEST(Geluidsapparaat, AnEmptyOrBrokenClipIsSilence) {
    using namespace std::string_literals;
    const Schijfopname opname("stil");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    const auto begin = opname.Grootte();
    for (const Geluidsclip& clip :
         {""s, "RIFF\x10\0\0\0WAVEfmt kapot en geen geluid"s, SinusWav(300).substr(0, 30), std::string(5000, ' ')}) {
        apparaat.Speler().Speel(clip);
        apparaat.Speler().Speel(clip);
    }
    WachtOp(opname, begin, 400);
    EXPECT_FALSE(Waar(opname.Monsters(begin), 300)) << "nothing is heard";
    // A good clip after them is heard as ever.
    const auto daarna = opname.Grootte();
    apparaat.Speler().Speel(VlakkeWav(200, 6000));
    WachtOp(opname, daarna, 400);
    EXPECT_TRUE(Waar(opname.Monsters(daarna), 3000));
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
