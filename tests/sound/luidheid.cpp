/*
 * Turns interleaved 16-bit samples into one loudness figure. Kwarten runs each channel through
 * both KFilter sections and keeps only the power of each 100 ms; one Luidheid gates overlapping
 * blocks built from those powers, and the other chains the two steps over a whole recording. No
 * state outlives a call, so one Kwarten result can be measured over several ranges without
 * filtering again.
 */
#include "tests/sound/luidheid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace {

constexpr double AbsolutePoort = -70.0;    // LUFS
constexpr double RelatievePoort = -10.0;   // LU under the loudness of the blocks that passed

double Lufs(double vermogen) { return -0.691 + 10.0 * std::log10(vermogen); }

}   // namespace

std::array<Tweede, 2> KFilter(double frequentie) {
    // The analogue shelf and high-pass behind the standard's 48 kHz table, brought to any
    // sample rate through the bilinear transform.
    const double pi = std::numbers::pi;
    const double schelfHz = 1681.974450955533, schelfDb = 3.999843853973347, schelfQ = 0.7071752369554196;
    double k = std::tan(pi * schelfHz / frequentie);
    const double vh = std::pow(10.0, schelfDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / schelfQ + k * k;
    const Tweede schelf{(vh + vb * k / schelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0,
                        (vh - vb * k / schelfQ + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                        (1.0 - k / schelfQ + k * k) / a0};

    const double hoogHz = 38.13547087602444, hoogQ = 0.5003270373238773;
    k = std::tan(pi * hoogHz / frequentie);
    a0 = 1.0 + k / hoogQ + k * k;
    const Tweede hoogdoorlaat{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / hoogQ + k * k) / a0};
    return {schelf, hoogdoorlaat};
}

std::vector<double> Kwarten(const std::vector<std::int16_t>& monsters, int kanalen, int frequentie) {
    const auto stap = static_cast<std::size_t>(frequentie / 10);   // 100 ms
    // With no channels or a rate under 10 there are no stretches, so neither division meets a
    // zero. Samples after the last whole stretch are dropped: 0.35 s at 44100 gives 15435 frames
    // and three stretches of 4410.
    const std::size_t n = kanalen > 0 && stap > 0 ? monsters.size() / static_cast<std::size_t>(kanalen) : 0;
    std::vector<double> kwarten(stap ? n / stap : 0, 0.0);
    const std::array<Tweede, 2> filter = KFilter(frequentie);
    for (int c = 0; c < kanalen; ++c) {
        // The filter memory is indexed by section, starts from silence for each channel and runs
        // on across stretches; clearing it at each one would add a false transient.
        double x1[2]{}, x2[2]{}, y1[2]{}, y2[2]{};
        for (std::size_t i = 0; i < kwarten.size() * stap; ++i) {
            double x = monsters[i * static_cast<std::size_t>(kanalen) + static_cast<std::size_t>(c)] / 32768.0;
            for (int s = 0; s < 2; ++s) {
                const Tweede& f = filter[static_cast<std::size_t>(s)];
                const double y = f.b0 * x + f.b1 * x1[s] + f.b2 * x2[s] - f.a1 * y1[s] - f.a2 * y2[s];
                x2[s] = x1[s];
                x1[s] = x;
                y2[s] = y1[s];
                y1[s] = y;
                // The shelf's output is the high-pass's input.
                x = y;
            }
            kwarten[i / stap] += x * x;
        }
    }
    for (double& k : kwarten) k /= static_cast<double>(stap);
    return kwarten;
}

double Luidheid(const std::vector<double>& kwarten, std::size_t van, std::size_t tot) {
    // Blocks of 400 ms, four stretches of 100 ms each, overlapping by three.
    std::vector<double> blokken;
    // Only whole blocks count: three stretches give none, 200 give 197.
    for (std::size_t j = van; j + 4 <= std::min(tot, kwarten.size()); ++j)
        blokken.push_back((kwarten[j] + kwarten[j + 1] + kwarten[j + 2] + kwarten[j + 3]) / 4.0);

    // Averages power, not LUFS, over the blocks above the gate.
    const auto gemiddeld = [&blokken](double poort) {
        double som = 0;
        std::size_t geteld = 0;
        for (const double z : blokken)
            if (z > 0 && Lufs(z) > poort) {
                som += z;
                ++geteld;
            }
        return geteld ? som / static_cast<double>(geteld) : 0.0;
    };
    const double geen = -std::numeric_limits<double>::infinity();
    const double boven = gemiddeld(AbsolutePoort);
    if (boven <= 0) return geen;
    // A -20 LUFS tone followed by an equally long -40 one averages about -23, so the gate lands
    // near -33 and the soft blocks drop out. The maximum keeps quiet sound from lowering the gate
    // below -70.
    const double rest = gemiddeld(std::max(AbsolutePoort, Lufs(boven) + RelatievePoort));
    return rest > 0 ? Lufs(rest) : geen;
}

double Luidheid(const std::vector<std::int16_t>& monsters, int kanalen, int frequentie) {
    const std::vector<double> kwarten = Kwarten(monsters, kanalen, frequentie);
    return Luidheid(kwarten, 0, kwarten.size());
}
