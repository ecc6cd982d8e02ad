// Guards the check that lets a tune's bytes reach the synthesizer: a whole MIDI tune of some
// length passes, with what a tune may hold besides its notes (a longer header, chunks of other
// kinds, tempo, text, system exclusive, running status, a silent track beside a sounding one);
// each way a file can be no tune, cut short, damaged, timed in frames or of no length is
// refused with the words a parent reads. Every row of the table is one such difference from a
// whole tune. The shipped tunes pass, and none of them passes cut short anywhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "sound/deuntjekeuring.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
    std::string uit;
    for (const int b : bytes) uit.push_back(static_cast<char>(b));
    return uit;
}

std::string Getal(std::size_t waarde, int bytes) {
    std::string uit;
    while (bytes-- > 0) uit.push_back(static_cast<char>((waarde >> (8 * bytes)) & 0xFF));
    return uit;
}

// The header: its length, the format, the number of tracks and the ticks per quarter note,
// and what a longer header holds beyond them.
std::string Kop(int vorm = 0, int sporen = 1, int deling = 96, const std::string& meer = "") {
    return "MThd" + Getal(6 + meer.size(), 4) + Getal(vorm, 2) + Getal(sporen, 2) + Getal(deling, 2) + meer;
}

std::string Blok(const std::string& soort, const std::string& inhoud) {
    return soort + Getal(inhoud.size(), 4) + inhoud;
}

std::string Spoor(const std::string& gebeurtenissen) { return Blok("MTrk", gebeurtenissen); }

// A note on, and 96 ticks later off again; the end of a track.
const std::string Noot = Bytes({0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x40});
const std::string Einde = Bytes({0x00, 0xFF, 0x2F, 0x00});

const std::string Heel = Kop() + Spoor(Noot + Einde);

const std::string Kapot = "it is cut short or damaged";
const std::string GeenDuur = "it lasts no time";

struct Geval {
    const char* naam;
    std::string bytes;
    std::optional<std::string> oordeel;   // nothing: the tune may be played
};

const Geval Gevallen[] = {
    {"WholeTune", Heel, std::nullopt},
    {"LongerHeaderIsPassedOver", Kop(0, 1, 96, Bytes({0x00, 0x00})) + Spoor(Noot + Einde), std::nullopt},
    {"ChunkOfAnotherKindIsPassedOver", Kop() + Blok("XFIH", "abcd") + Spoor(Noot + Einde), std::nullopt},
    {"SilentTrackBeforeASoundingOne", Kop(1, 2) + Spoor(Einde) + Spoor(Noot + Einde), std::nullopt},
    {"SoundingTrackBeforeASilentOne", Kop(1, 2) + Spoor(Noot + Einde) + Spoor(Einde), std::nullopt},
    {"Tempo", Kop() + Spoor(Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}) + Noot + Einde), std::nullopt},
    {"TextIsPassedOver", Kop() + Spoor(Bytes({0x00, 0xFF, 0x01, 0x05}) + "Hallo" + Noot + Einde), std::nullopt},
    {"SystemExclusiveIsPassedOver", Kop() + Spoor(Bytes({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7}) + Noot + Einde),
     std::nullopt},
    {"RunningStatus", Kop() + Spoor(Bytes({0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00}) + Einde), std::nullopt},
    {"ProgramAndPressureChangeHoldOneByte",
     Kop() + Spoor(Bytes({0x00, 0xC0, 0x05, 0x00, 0xD0, 0x40, 0x60, 0xFF, 0x2F, 0x00})), std::nullopt},
    {"DeltaTimeOfFourBytes", Kop() + Spoor(Bytes({0x81, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x40}) + Noot + Einde),
     std::nullopt},
    {"WhatFollowsTheEndOfATrackIsNotRead", Kop() + Spoor(Noot + Einde + Bytes({0xF2})), std::nullopt},

    {"Empty", "", "it is empty"},
    {"WaveFile", "RIFF" + Getal(36, 4) + "WAVEfmt " + Heel, "it is not a MIDI file"},
    {"LowerCaseMark", "mthd" + Heel.substr(4), "it is not a MIDI file"},
    {"HeaderCutShort", Heel.substr(0, 11), Kapot},
    {"HeaderLongerThanTheFile", "MThd" + Getal(200, 4) + Heel.substr(8), Kapot},
    {"FormatThree", Kop(3) + Spoor(Noot + Einde), Kapot},
    {"NoTracks", Kop(0, 0) + Spoor(Noot + Einde), Kapot},
    {"FewerTracksThanTheHeaderNames", Kop(1, 2) + Spoor(Noot + Einde), Kapot},
    {"TrackLongerThanTheFile", Kop() + "MTrk" + Getal(Noot.size() + Einde.size() + 10, 4) + Noot + Einde, Kapot},
    {"NoEndOfTrack", Kop() + Spoor(Noot), Kapot},
    {"EndOfTrackLongerThanTheTrack", Kop() + Spoor(Noot + Bytes({0x00, 0xFF, 0x2F, 0x05})), Kapot},
    {"DeltaTimeOfFiveBytes", Kop() + Spoor(Bytes({0x80, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x40}) + Noot + Einde),
     Kapot},
    // Read as three bytes, the fourth would pass for the delta time of the note.
    {"TempoOfTheWrongLength",
     Kop() + Spoor(Bytes({0x00, 0xFF, 0x51, 0x04, 0x07, 0xA1, 0x20, 0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x40}) +
                   Einde),
     Kapot},
    {"TempoOfZero", Kop() + Spoor(Bytes({0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00}) + Noot + Einde), Kapot},
    {"SystemMessageInATrack", Kop() + Spoor(Bytes({0x00, 0xF2, 0x00, 0x00}) + Noot + Einde), Kapot},
    {"DataBeforeAnyStatus", Kop() + Spoor(Bytes({0x00, 0x3C, 0x40}) + Noot + Einde), Kapot},
    {"DataByteWithItsTopBitSet", Kop() + Spoor(Bytes({0x00, 0x90, 0x3C, 0xC0}) + Noot + Einde), Kapot},
    {"TimeInFrames", Kop(0, 1, 0xE728) + Spoor(Noot + Einde),
     "it counts its time in frames, which the synthesizer cannot play"},
    {"OnlyTheEnd", Kop() + Spoor(Einde), GeenDuur},
    {"NoTicksPerQuarterNote", Kop(0, 1, 0) + Spoor(Noot + Einde), GeenDuur},
};

// A failing row is named, not dumped.
void PrintTo(const Geval& geval, std::ostream* uit) { *uit << geval.naam; }

class DeuntjekeuringTabel : public testing::TestWithParam<Geval> {};

TEST_P(DeuntjekeuringTabel, JudgesTheTuneAsAParentIsTold) {
    EXPECT_EQ(Onspeelbaar(GetParam().bytes), GetParam().oordeel);
}

INSTANTIATE_TEST_SUITE_P(Deuntjes, DeuntjekeuringTabel, testing::ValuesIn(Gevallen),
                         [](const testing::TestParamInfo<Geval>& info) { return std::string(info.param.naam); });

std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Deuntjekeuring, EveryShippedTunePassesAndNoneCutShortAnywhere) {
    int deuntjes = 0;
    for (const auto& bestand : fs::directory_iterator(fs::path(KD_ASSETS) / "Geluid")) {
        if (bestand.path().extension() != ".mid") continue;
        SCOPED_TRACE(bestand.path().string());
        ++deuntjes;
        const std::string bytes = Lees(bestand.path());
        EXPECT_EQ(Onspeelbaar(bytes), std::nullopt);
        for (std::size_t lengte = 0; lengte < bytes.size(); ++lengte)
            if (!Onspeelbaar(std::string_view(bytes).substr(0, lengte))) ADD_FAILURE() << "passes cut at " << lengte;
    }
    EXPECT_EQ(deuntjes, 8) << "the game ships eight tunes";
}

}   // namespace
