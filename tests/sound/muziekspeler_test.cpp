// Guards the music player against tunes that cannot be played: an empty file, a tune cut
// short, random bytes, a folder, a pipe, a tune of no length and a file far larger than any
// tune. Each, as the start-up tune or as the chosen one, leaves the music stopped as a missing
// tune does, returns at once, and is named on stderr in one line however often it is started.
// The shipped tunes still play without a word, and what the synthesizer itself has to say of
// a tune comes through that one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <sys/stat.h>

#include "sound/geluidsapparaat.h"
#include "sound/muziek.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace fs = std::filesystem;

namespace {

// Ends the test process with a failure when what it watches does not return in time, so a
// hang fails the test rather than holding the run. It speaks on stdout: stderr is captured.
class Waakhond {
public:
    explicit Waakhond(std::string wat)
        : draad_([this, wat = std::move(wat)] {
              std::unique_lock slot(slot_);
              if (!klaar_.wait_for(slot, std::chrono::seconds(15), [this] { return gedaan_; })) {
                  std::printf("HANGS: %s does not return\n", wat.c_str());
                  std::fflush(stdout);
                  std::_Exit(1);
              }
          }) {}
    ~Waakhond() {
        {
            const std::scoped_lock slot(slot_);
            gedaan_ = true;
        }
        klaar_.notify_all();
        draad_.join();
    }

private:
    std::mutex slot_;
    std::condition_variable klaar_;
    bool gedaan_ = false;
    std::thread draad_;
};

std::string Schijf(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Getal(std::uint32_t waarde, int bytes) {
    std::string uit;
    while (bytes-- > 0) uit.push_back(static_cast<char>((waarde >> (8 * bytes)) & 0xFF));
    return uit;
}

// A MIDI file of one track holding `gebeurtenissen`, closed by the end of the track.
std::string Midi(const std::string& gebeurtenissen, std::uint32_t deling = 96) {
    const std::string spoor = gebeurtenissen + std::string("\x00\xFF\x2F\x00", 4);
    return "MThd" + Getal(6, 4) + Getal(0, 2) + Getal(1, 2) + Getal(deling, 2) + "MTrk" +
           Getal(static_cast<std::uint32_t>(spoor.size()), 4) + spoor;
}

// A note on and, `ticks` later, off again.
std::string Noot(std::uint32_t ticks) {
    return std::string("\x00\x90\x40\x40", 4) + static_cast<char>(ticks & 0x7F) + std::string("\x80\x40\x00", 3);
}

std::string Cooleys() { return Schijf(fs::path(KD_ASSETS) / "Geluid" / "cooleys.mid"); }

struct Kapot {
    const char* naam;
    std::function<void(const fs::path&)> maak;   // lays the broken tune at the path
};

void Leg(const fs::path& pad, const std::string& inhoud) { std::ofstream(pad, std::ios::binary) << inhoud; }

const std::vector<Kapot>& KapotteDeuntjes() {
    static const std::vector<Kapot> gevallen{
        {"leeg", [](const fs::path& p) { Leg(p, ""); }},
        {"eenderde", [](const fs::path& p) { Leg(p, Cooleys().substr(0, Cooleys().size() / 3)); }},
        {"toeval",
         [](const fs::path& p) {
             std::mt19937 toeval(7);
             std::string bytes(5000, '\0');
             for (char& b : bytes) b = static_cast<char>(toeval() & 0xFF);
             Leg(p, bytes);
         }},
        {"map", [](const fs::path& p) { fs::create_directory(p); }},
        {"pijp", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"geenduur", [](const fs::path& p) { Leg(p, Midi(Noot(0))); }},
        {"groot",
         [](const fs::path& p) {
             std::string noten;
             while (noten.size() <= MaxDeuntjeBytes) noten += Noot(16);
             Leg(p, Midi(noten));
         }},
    };
    return gevallen;
}

std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> regels;
    std::istringstream in(tekst);
    for (std::string regel; std::getline(in, regel);) regels.push_back(regel);
    return regels;
}

class MuziekspelerTest : public TijdelijkeMap {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(apparaat.IsOpen());
    }
    Geluidsapparaat apparaat;
    MediaSpeler& muziek = apparaat.Muziekspeler();
};

TEST_F(MuziekspelerTest, ABrokenTuneLeavesTheMusicStoppedAndIsNamedOnce) {
    for (const auto& geval : KapotteDeuntjes()) {
        SCOPED_TRACE(geval.naam);
        // The start-up tune and the tune chosen on the panel are both broken.
        const fs::path huidig = map / geval.naam;
        fs::create_directories(huidig / "Geluid");
        const fs::path opstart = huidig / "Geluid" / "cooleys.mid", gekozen = huidig / "Geluid" / "pipeswed.mid";
        geval.maak(opstart);
        geval.maak(gekozen);
        Achtergrondmuziek host(muziek, huidig.string());
        Speeltoestand naLaden{}, naKeuze{}, naAanzetten{};
        testing::internal::CaptureStderr();
        {
            const Waakhond waakhond(std::string("the tune ") + geval.naam);
            host.Laad();
            StartMuziek(host);
            MuziekAanUit(host);
            MuziekAanUit(host);
            // Whatever the synthesizer would say of a tune it was handed comes by now.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            naLaden = muziek.toestand();
            MuziekAanUit(host);   // "O.K." on the panel with tune 7
            SpeelKeuze(host);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            naKeuze = muziek.toestand();
            MuziekAanUit(host);   // the music icon
            naAanzetten = muziek.toestand();
            muziek.Stop();
        }
        const std::string fouten = testing::internal::GetCapturedStderr();
        EXPECT_EQ(naLaden, Speeltoestand::Gestopt);
        EXPECT_EQ(naKeuze, Speeltoestand::Gestopt);
        EXPECT_EQ(naAanzetten, Speeltoestand::Gestopt);
        const auto regels = Regels(fouten);
        ASSERT_EQ(regels.size(), 2u) << "one line a file:\n" << fouten;
        for (const auto& [regel, pad] : {std::pair{regels[0], opstart}, std::pair{regels[1], gekozen}})
            EXPECT_EQ(regel.rfind("krimbodravel.muziek: cannot play the tune \"" + pad.string() + "\": ", 0), 0u)
                << regel;
    }
}

TEST_F(MuziekspelerTest, EveryShippedTuneStillPlaysWithoutAWord) {
    for (const auto& bestand : fs::directory_iterator(fs::path(KD_ASSETS) / "Geluid")) {
        if (bestand.path().extension() != ".mid") continue;
        SCOPED_TRACE(bestand.path().string());
        testing::internal::CaptureStderr();
        muziek.ZetBestandsnaam(bestand.path().string());
        muziek.Start();
        EXPECT_EQ(muziek.toestand(), Speeltoestand::Speelt);
        muziek.Stop();
        EXPECT_EQ(muziek.toestand(), Speeltoestand::Gestopt);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(MuziekspelerTest, ATuneJustUnderTheLimitStillPlays) {
    std::string noten;
    while (noten.size() + 100 < MaxDeuntjeBytes) noten += Noot(16);
    const std::string midi = Midi(noten);
    ASSERT_LE(midi.size(), MaxDeuntjeBytes);
    Schrijf("lang.mid", midi);
    muziek.ZetBestandsnaam((map / "lang.mid").string());
    muziek.Start();
    EXPECT_EQ(muziek.toestand(), Speeltoestand::Speelt);
    muziek.Stop();
}

TEST_F(MuziekspelerTest, WhatTheSynthesizerSaysOfATuneComesOnceInTheGamesLine) {
    // Bank 5 is not in the sound font: the synthesizer warns each time the tune comes round,
    // and half a second of tune comes round three times here.
    Schrijf("bank.mid", Midi(std::string("\x00\xB0\x00\x05\x00\xC0\x00", 7) + Noot(96)));
    const std::string pad = (map / "bank.mid").string();
    muziek.ZetBestandsnaam(pad);
    testing::internal::CaptureStderr();
    muziek.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(1400));
    const Speeltoestand toestand = muziek.toestand();
    muziek.Stop();
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(toestand, Speeltoestand::Speelt) << "the tune is heard with another instrument";
    const auto regels = Regels(fouten);
    ASSERT_EQ(regels.size(), 1u) << fouten;
    EXPECT_EQ(regels[0].rfind("krimbodravel.muziek: the synthesizer says of the tune \"" + pad + "\": Instrument", 0),
              0u)
        << regels[0];
}

}   // namespace
