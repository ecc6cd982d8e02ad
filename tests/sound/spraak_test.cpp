// Guards the voice through the real mixer, heard on SDL's "disk" driver: a word is heard
// within 150 ms of Zeg, which returns while it still sounds; a new word cuts off the one
// still speaking; the drop blip never takes the voice's channel and is softer on a word; under
// a word the music is ducked, not stopped, and comes back after it; a clip far too long is
// refused with one line. Without a device the voice is silent.
// Each test runs in its own process, so each may pick its own audio driver.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "sound/geluidsapparaat.h"
#include "sound/sdlstemkanaal.h"
#include "sound/stem.h"
#include "sound/zinnen.h"
#include "tests/gedeeld/schijfopname.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/sound/stille_ogg.h"
#include "tests/sound/wav.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t BytesPerMs = 44100 * 2 * 2 / 1000;   // the device: 44.1 kHz, stereo, 16 bit
const fs::path StemMap = fs::path(KD_ASSETS) / "Stem";

void Wacht(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Waits until the recording holds `ms` more of sound than at byte `vanaf`.
void WachtOp(const Schijfopname& opname, std::uintmax_t vanaf, int ms) {
    for (int keer = 0; keer < 10000 && opname.Grootte() < vanaf + ms * BytesPerMs; ++keer) Wacht(1);
}

// The recording from `vanMs` to `totMs` after byte `vanaf`.
std::vector<std::int16_t> Stuk(const Schijfopname& opname, std::uintmax_t vanaf, int vanMs, int totMs) {
    return opname.Monsters(vanaf + vanMs * BytesPerMs, (totMs - vanMs) * BytesPerMs);
}

double RmsDb(const std::vector<std::int16_t>& monsters) {
    double som = 0;
    for (const std::int16_t s : monsters) som += static_cast<double>(s) * s;
    const double rms = monsters.empty() ? 0 : std::sqrt(som / static_cast<double>(monsters.size()));
    return rms > 0 ? 20 * std::log10(rms / 32768.0) : -200;
}

TEST(Spraak, AWordIsHeardAtOnceAndANewWordCutsOffTheOldOne) {
    const Schijfopname opname("spraak");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    SdlStemkanaal kanaal;
    Stem stem(StemMap, kanaal);
    // The voice's channel is kept for it: a sound on any free channel never lands there,
    // also while the voice is silent.
    Mix_Chunk* blipStuk = Mix_LoadWAV((fs::path(KD_ASSETS) / "Geluid" / "blip.wav").c_str());
    ASSERT_NE(blipStuk, nullptr);
    EXPECT_NE(Mix_PlayChannel(-1, blipStuk, 0), SdlStemkanaal::Kanaal);
    Wacht(200);
    Mix_FreeChunk(blipStuk);

    // The instruction (about 3 s): Zeg returns while it sounds, and it is heard at once.
    const auto begin = opname.Grootte();
    stem.Zeg(ZegOpdracht());
    EXPECT_TRUE(Mix_Playing(SdlStemkanaal::Kanaal)) << "Zeg does not wait for the word";
    WachtOp(opname, begin, 400);
    const auto eerste = Stuk(opname, begin, 0, 400);
    const auto luid = std::find_if(eerste.begin(), eerste.end(), [](std::int16_t s) { return std::abs(s) > 1000; });
    ASSERT_NE(luid, eerste.end()) << "nothing heard";
    EXPECT_LE((luid - eerste.begin()) / 2 * 1000 / 44100, 150) << "ms from Zeg to the first sound of the word";

    // A drop's blip, played as at a drop, takes another channel: the instruction goes on.
    std::ifstream in(fs::path(KD_ASSETS) / "Geluid" / "blip.wav", std::ios::binary);
    const Geluidsclip blip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (int i = 0; i < 4; ++i) apparaat.Speler().Speel(blip);
    EXPECT_TRUE(Mix_Playing(SdlStemkanaal::Kanaal)) << "the instruction still speaks";

    // A child taps a bag: "één stuk" (0.65 s) replaces the rest of the instruction.
    const auto tik = opname.Grootte();
    stem.Zeg(ZegAantal(1));
    WachtOp(opname, tik, 2000);
    EXPECT_GT(Luid(Stuk(opname, tik, 0, 700), 1000), 1000) << "the count is heard";
    EXPECT_EQ(Luid(Stuk(opname, tik, 900, 2000), 300), 0) << "and nothing of the instruction after it";
}

// A fixture: a WAV of `ms` of a tone far too soft to hear, so that under it the recording is
// the music alone.
std::string ZachteWav(int ms) {
    return Wav(ms, [](std::uint32_t i) { return static_cast<std::int16_t>(i % 2 ? 2 : -2); });
}

class SpraakMetMuziek : public TijdelijkeMap {};

TEST_F(SpraakMetMuziek, TheMusicIsDuckedUnderAWordAndComesBackAfter) {
    Schrijf("Stem/zacht.ogg", ZachteWav(1000));
    const Schijfopname opname("spraak-muziek");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    SdlStemkanaal kanaal;
    Stem stem(map / "Stem", kanaal);
    MediaSpeler& muziek = apparaat.Muziekspeler();
    muziek.ZetBestandsnaam(std::string(KD_ASSETS) + "/Geluid/cooleys.mid");
    muziek.Start();
    Wacht(1500);

    const auto zeg = opname.Grootte();
    stem.Zeg({"zacht"});
    EXPECT_LT(Mix_VolumeMusic(-1), Demper::Vol);
    WachtOp(opname, zeg, 2300);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "ducked, not stopped";
    EXPECT_EQ(Mix_VolumeMusic(-1), Demper::Vol) << "back whole after the word";
    const double voor = RmsDb(Stuk(opname, zeg - 700 * BytesPerMs, 0, 600));
    const double onder = RmsDb(Stuk(opname, zeg, 150, 900));
    const double na = RmsDb(Stuk(opname, zeg, 1500, 2300));
    EXPECT_LT(onder, voor - 6) << "before " << voor << " dB, under the word " << onder << " dB";
    EXPECT_GT(na, onder + 6) << "after " << na << " dB, under the word " << onder << " dB";
    EXPECT_GT(onder, -60) << "the music still plays under the word";
}

// A child hangs over a bag, hears "zes stuks" begin and drops: the blip must not drown the count.
TEST_F(SpraakMetMuziek, ABlipOnAWordIsPlayedSofterAndWholeAfterIt) {
    Schrijf("Stem/zacht.ogg", ZachteWav(1000));
    const Schijfopname opname("spraak-blip");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    SdlStemkanaal kanaal;
    Stem stem(map / "Stem", kanaal);
    std::ifstream in(fs::path(KD_ASSETS) / "Geluid" / "blip.wav", std::ios::binary);
    const Geluidsclip blip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // How loud a blip is heard: the loudest 100 ms of the 400 ms after it is played.
    const auto hoor = [&] {
        const auto begin = opname.Grootte();
        apparaat.Speler().Speel(blip);
        WachtOp(opname, begin, 400);
        double luidst = -200;
        for (int ms = 0; ms < 300; ms += 50) luidst = std::max(luidst, RmsDb(Stuk(opname, begin, ms, ms + 100)));
        return luidst;
    };
    const double alleen = hoor();
    stem.Zeg({"zacht"});
    const double opWoord = hoor();
    Wacht(1000);
    ASSERT_FALSE(Mix_Playing(SdlStemkanaal::Kanaal));
    const double daarna = hoor();
    EXPECT_GT(alleen, -40) << "the blip is heard";
    EXPECT_LT(opWoord, alleen - 9) << "alone " << alleen << " dB, on a word " << opWoord << " dB";
    EXPECT_GT(opWoord, -60) << "softer, not gone";
    EXPECT_NEAR(daarna, alleen, 1.5) << "whole again after the word";
}

// A parent's copy holds a valid Ogg of ten minutes of silence as the instruction, under 2 MB like
// a clip: it is refused with one line before it is decoded, and the counts are said as ever.
TEST_F(SpraakMetMuziek, AClipFarTooLongIsRefusedWithOneLineAndTheRestIsSaid) {
    Schrijf("Stem/opdracht.ogg", StilleOgg(600));
    fs::copy_file(StemMap / "aantal-1.ogg", map / "Stem" / "aantal-1.ogg");
    const Schijfopname opname("spraak-lang");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    SdlStemkanaal kanaal;
    Stem stem(map / "Stem", kanaal);
    testing::internal::CaptureStderr();
    stem.Zeg(ZegOpdracht());
    stem.Zeg(ZegOpdracht());
    EXPECT_FALSE(Mix_Playing(SdlStemkanaal::Kanaal));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "krimbodravel.geluid: the spoken clip " +
                                                          (map / "Stem" / "opdracht.ogg").string() +
                                                          " lasts 600 s, longer than a spoken clip may (10 s)\n");
    stem.Zeg(ZegAantal(1));
    EXPECT_TRUE(Mix_Playing(SdlStemkanaal::Kanaal)) << "the count is said";
}

TEST(Spraak, WithoutADeviceOrSwitchedOffNothingIsSaid) {
    setenv("SDL_AUDIODRIVER", "bestaat-niet", 1);
    Geluidsapparaat apparaat;
    testing::internal::CaptureStderr();
    apparaat.Spraak().Zeg(ZegScore(10));
    apparaat.Spraak().ZetAan(false);
    apparaat.Spraak().Zeg(ZegBedankt());
    EXPECT_FALSE(apparaat.IsOpen());
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fouten.rfind("krimbodravel.geluid: no sound device can be opened", 0), 0u) << fouten;
    EXPECT_EQ(std::count(fouten.begin(), fouten.end(), '\n'), 1) << "the device's one line, not a line for every word";
}

TEST(Spraak, SwitchedOffBeforeTheFirstWordTheDeviceSaysNothing) {
    const Schijfopname opname("spraak-uit");
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    apparaat.Spraak().ZetAan(false);
    testing::internal::CaptureStderr();
    apparaat.Spraak().Zeg(ZegOpdracht());
    // Switched on, it would look for its clip beside the test program and say it is missing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Mix_Playing(SdlStemkanaal::Kanaal), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), Demper::Vol);
}

}   // namespace
