// Guards the loudness meter that the tunes are weighed with: the K filter is the standard's
// own at 48 kHz, and tones of known level read what the definition gives by hand, with
// silence and much quieter passages left out of the measure as the two gates say.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tests/sound/luidheid.h"

namespace {

constexpr int Frequentie = 44100;

// `seconden` of a tone of `hz` whose peak stands `piekDb` under full scale, in the left and
// (when `rechts`) the right channel; appended to `monsters`, two channels interleaved.
void Toon(std::vector<std::int16_t>& monsters, double seconden, double hz, double piekDb, bool rechts = true) {
    const double piek = 32768.0 * std::pow(10.0, piekDb / 20.0);
    const auto n = static_cast<std::size_t>(seconden * Frequentie);
    for (std::size_t i = 0; i < n; ++i) {
        const auto s = static_cast<std::int16_t>(
            std::lround(piek * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / Frequentie)));
        monsters.push_back(s);
        monsters.push_back(rechts ? s : std::int16_t{0});
    }
}

void Stilte(std::vector<std::int16_t>& monsters, double seconden) {
    monsters.insert(monsters.end(), 2 * static_cast<std::size_t>(seconden * Frequentie), 0);
}

TEST(Luidheid, TheKFilterAt48kHzIsTheStandardsTable) {
    const auto filter = KFilter(48000);
    const double schelf[] = {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                             0.73248077421585};
    const double hoog[] = {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    const Tweede* secties[] = {&filter[0], &filter[1]};
    const double* tabel[] = {schelf, hoog};
    for (int s = 0; s < 2; ++s) {
        const Tweede& f = *secties[s];
        const double gekregen[] = {f.b0, f.b1, f.b2, f.a1, f.a2};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(gekregen[i], tabel[s][i], 1e-8) << "section " << s << ", term " << i;
    }
}

// The expected readings, worked out from the definition: a sine of peak A has the power
// A^2/2 in its channel, and at 1 kHz the K filter's lift (+0.69 dB) and the -0.691 of the
// definition cancel. So a -20 dBFS peak in both channels reads 10 log10(2 * 0.01 / 2) = -20
// LUFS, in one channel 3.01 less. Of ten seconds of tone and ten of something gated away, the
// three blocks that straddle the change still count, holding 3/4, 1/2 and 1/4 of the tone:
// 10 log10((97 + 1.5) / 100) = -0.066 LU on the tone alone; with a -40 tone instead of
// silence those blocks carry a little of it too: 10 log10((97 + 1.515) / 100) = -0.065.
TEST(Luidheid, TonesOfKnownLevelReadWhatTheDefinitionGives) {
    struct Geval {
        const char* wat;
        void (*maak)(std::vector<std::int16_t>&);
        double lufs;
    };
    const Geval gevallen[] = {
        {"1 kHz, -20 dBFS peak, both channels", [](auto& m) { Toon(m, 10, 1000, -20); }, -20.0},
        {"the same in the left channel only", [](auto& m) { Toon(m, 10, 1000, -20, false); }, -23.01},
        {"a tone 6 dB softer", [](auto& m) { Toon(m, 10, 1000, -26); }, -26.0},
        {"ten seconds of silence after the tone",
         [](auto& m) {
             Toon(m, 10, 1000, -20);
             Stilte(m, 10);
         },
         -20.066},
        {"ten seconds of a tone 20 dB softer after it, under the relative gate",
         [](auto& m) {
             Toon(m, 10, 1000, -20);
             Toon(m, 10, 1000, -40);
         },
         -20.065},
        {"a tone 6 dB softer after it, above the gate: both count",
         [](auto& m) {
             Toon(m, 10, 1000, -20);
             Toon(m, 10, 1000, -26);
         },
         // 97 blocks at 1, three at 3/4, 1/2, 1/4 of 1 plus the rest of 0.251, 97 at 0.251.
         10 * std::log10((97 + 1.5 + 1.5 * 0.251189 + 97 * 0.251189) / 197) - 20},
        {"the same tone 78 dB under full scale: under the absolute gate", [](auto& m) { Toon(m, 10, 1000, -78); },
         -HUGE_VAL},
        {"silence", [](auto& m) { Stilte(m, 5); }, -HUGE_VAL},
        {"less than one block", [](auto& m) { Toon(m, 0.3, 1000, -20); }, -HUGE_VAL},
    };
    for (const Geval& g : gevallen) {
        std::vector<std::int16_t> monsters;
        g.maak(monsters);
        const double gemeten = Luidheid(monsters, 2, Frequentie);
        if (std::isinf(g.lufs))
            EXPECT_EQ(gemeten, g.lufs) << g.wat;
        else
            EXPECT_NEAR(gemeten, g.lufs, 0.05) << g.wat;
    }
}

}   // namespace
