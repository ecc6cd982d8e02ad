#pragma once
// How loud a stretch of sound is to the ear, the way broadcasters measure it (ITU-R BS.1770):
// each channel weighted by the K filter (a shelf that lifts the highs as the head does and a
// high-pass that drops the rumble), its power taken over blocks of 400 ms that start every
// 100 ms, the blocks quieter than -70 LUFS left out, then those more than 10 LU under the
// loudness of the rest. Two tunes that read the same here sound about as loud.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// One second-order section: y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2.
struct Tweede {
    double b0, b1, b2, a1, a2;
};

// The two sections of the K filter at `frequentie` samples a second: the shelf, then the
// high-pass.
std::array<Tweede, 2> KFilter(double frequentie);

// The K-weighted power of `monsters`, 16-bit samples with `kanalen` channels interleaved
// (left and right weigh the same), over every whole 100 ms: the mean square of each channel,
// summed over the channels.
std::vector<double> Kwarten(const std::vector<std::int16_t>& monsters, int kanalen, int frequentie);

// The integrated loudness in LUFS of the 100 ms stretches [van, tot) of `kwarten`; minus
// infinity when no block is loud enough to count.
double Luidheid(const std::vector<double>& kwarten, std::size_t van, std::size_t tot);

// The integrated loudness in LUFS of all of `monsters`.
double Luidheid(const std::vector<std::int16_t>& monsters, int kanalen, int frequentie);
