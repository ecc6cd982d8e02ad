// Guards how the music ends with the game: the tune dies away over a moment, step by step,
// instead of breaking off, and its play state reads stopped at once; the music icon's stop
// still stops at once; and when the program ends right behind it, the sound device waits for
// the last notes before it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/geluidsapparaat.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/sound/meeluisteraar.h"

namespace fs = std::filesystem;

namespace {

constexpr int Frequentie = 44100;   // what the game opens the device with
constexpr int Kanalen = 2;
constexpr std::size_t PerSeconde = Frequentie * Kanalen;
const fs::path Opstartdeuntje = fs::path(KD_ASSETS) / "Geluid" / "cooleys.mid";

double Rms(const std::vector<std::int16_t>& monsters, std::size_t van, std::size_t tot) {
    double som = 0;
    for (std::size_t i = van; i < tot; ++i) som += static_cast<double>(monsters[i]) * monsters[i];
    return tot > van ? std::sqrt(som / static_cast<double>(tot - van)) : 0.0;
}

double Ms(std::size_t monsters) { return 1000.0 * static_cast<double>(monsters) / PerSeconde; }

struct Opname {
    std::vector<std::int16_t> monsters;
    std::vector<Meeluisteraar::Blok> blokken;
    // The level of block `b`, silent past the end.
    double Niveau(std::size_t b) const {
        if (b >= blokken.size()) return 0;
        return Rms(monsters, blokken[b].begin, b + 1 < blokken.size() ? blokken[b + 1].begin : monsters.size());
    }
};

class Muziekeinde : public TijdelijkeMap {
protected:
    void SetUp() override {
        Meeluisteraar::ZonderWachten();
        ASSERT_TRUE(apparaat.IsOpen());
        oor.emplace(Frequentie, Kanalen, 4 * PerSeconde);
    }

    // Plays the start-up tune from its start, from a file of its own so that the synthesizer
    // starts afresh, and does `actie` between two blocks once `vanaf` samples are heard.
    Opname Speel(const std::string& naam, std::size_t vanaf, std::function<void()> actie) {
        std::ifstream in(Opstartdeuntje, std::ios::binary);
        Schrijf(naam, {std::istreambuf_iterator<char>(in), {}});
        oor->Opnieuw();
        if (actie) oor->Bij(vanaf, std::move(actie));
        speler.ZetBestandsnaam((map / naam).string());
        speler.Start();
        EXPECT_TRUE(oor->WachtOpEinde()) << naam;
        speler.Stop();
        return {oor->Monsters(), oor->Blokken()};
    }

    Geluidsapparaat apparaat;
    MediaSpeler& speler = apparaat.Muziekspeler();
    std::optional<Meeluisteraar> oor;
};

// Each block of the ending is weighed against the same block of the tune played on: the tune
// comes out the same each time, so the ratio is the ending alone, whatever the notes do.
TEST_F(Muziekeinde, AtTheEndTheTuneDiesAwayOnTheIconItStopsAtOnce) {
    struct Geval {
        const char* hoe;
        void (MediaSpeler::*doe)();
        double minstMs, hoogstMs;   // how long the sound is still heard after the step
    };
    const std::size_t vanaf = 2 * PerSeconde;
    const Opname gewoon = Speel("gewoon.mid", 0, nullptr);
    for (const Geval& g : {Geval{"the game ends", &MediaSpeler::Wegsterven, 150, 300},
                           Geval{"the music icon", &MediaSpeler::Stop, 0, 0}}) {
        Speeltoestand daarna = Speeltoestand::Speelt;
        const Opname o = Speel(std::string(g.hoe) + ".mid", vanaf, [this, &g, &daarna] {
            (speler.*g.doe)();
            daarna = speler.toestand();
        });
        EXPECT_EQ(daarna, Speeltoestand::Gestopt) << g.hoe << ": the play state reads stopped at once";

        // The first block after the step.
        const auto stap = static_cast<std::size_t>(
            std::find_if(o.blokken.begin(), o.blokken.end(), [vanaf](const auto& b) { return b.begin >= vanaf; }) -
            o.blokken.begin());
        ASSERT_LT(stap, o.blokken.size()) << g.hoe;
        const std::size_t begin = o.blokken[stap].begin;
        ASSERT_TRUE(std::equal(o.monsters.begin(), o.monsters.begin() + static_cast<std::ptrdiff_t>(begin),
                               gewoon.monsters.begin()))
            << g.hoe << ": up to the step the tune is as it always is";

        // Block by block the sound only falls, until it is silent and stays so.
        std::size_t stil = stap;
        double vorige = 1.0;
        for (; stil < o.blokken.size() && o.Niveau(stil) >= 1.0; ++stil) {
            const double deel = o.Niveau(stil) / gewoon.Niveau(stil);
            EXPECT_LT(deel, vorige + 0.02) << g.hoe << ": block " << stil - stap << " after the step is louder";
            EXPECT_LT(deel, 0.98) << g.hoe << ": block " << stil - stap << " after the step is as loud as ever";
            vorige = deel;
        }
        ASSERT_LT(stil, o.blokken.size()) << g.hoe << ": the music never stops";
        const double gehoordMs = Ms(o.blokken[stil].begin - begin);
        EXPECT_GE(gehoordMs, g.minstMs) << g.hoe;
        EXPECT_LE(gehoordMs, g.hoogstMs) << g.hoe;
        EXPECT_EQ(Rms(o.monsters, o.blokken[stil].begin, o.monsters.size()), 0.0) << g.hoe << ": silence after";
    }
}

// As at the end of the real program: the music is asked to die away and the sound device
// closes right behind it, in real time as on a sound card.
TEST(MuziekeindeOpDeKlok, TheDeviceClosingRightBehindWaitsForTheLastNotes) {
    Meeluisteraar::OpDeKlok();
    auto apparaat = std::make_unique<Geluidsapparaat>();
    ASSERT_TRUE(apparaat->IsOpen());
    Meeluisteraar oor(Frequentie, Kanalen, 10 * PerSeconde);
    MediaSpeler& speler = apparaat->Muziekspeler();
    speler.ZetBestandsnaam(Opstartdeuntje.string());
    speler.Start();
    ASSERT_TRUE(oor.WachtOp(PerSeconde / 2));
    speler.Wegsterven();
    apparaat.reset();

    const Opname o{oor.Monsters(), oor.Blokken()};
    const auto sterft = [](const Meeluisteraar::Blok& b) { return b.sterftUit; };
    const auto eerste = std::find_if(o.blokken.begin(), o.blokken.end(), sterft);
    ASSERT_NE(eerste, o.blokken.end()) << "the tune never died away";
    const auto stap = static_cast<std::size_t>(eerste - o.blokken.begin());
    const auto laatste = static_cast<std::size_t>(std::find_if(o.blokken.rbegin(), o.blokken.rend(), sterft).base() -
                                                  o.blokken.begin()) -
                         1;
    ASSERT_GE(stap, 10u);
    double ervoor = 0;
    for (std::size_t b = stap - 10; b < stap; ++b) ervoor += o.Niveau(b) / 10;
    EXPECT_GE(Ms(o.blokken[laatste].begin - o.blokken[stap].begin), 150.0) << "the tune was cut while it died away";
    EXPECT_LT(o.Niveau(laatste), ervoor / 5) << "the tune was cut while it was still loud";
    EXPECT_EQ(o.Niveau(laatste + 1), 0.0) << "silence after";
}

}   // namespace
