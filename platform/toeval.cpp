#include "platform/toeval.h"

#include <chrono>

namespace {
// splitmix64: spreads neighbouring seeds over the whole range and doubles as the generator.
std::uint64_t Meng(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}   // namespace

KlokToeval::KlokToeval() { HerzaaiUitKlok(); }

void KlokToeval::HerzaaiUitKlok() {
    // The deal re-seeds many times within one millisecond; counting the seedings keeps
    // two seeds apart even when the clock has not moved, and the earlier state keeps a
    // new seed from retracing an old one.
    const auto nu = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::uint64_t zaad = static_cast<std::uint64_t>(nu) ^ (++zaaiingen_ * 0xD1B54A32D192ED03ull);
    toestand_ = Meng(zaad) ^ Meng(toestand_);
}

double KlokToeval::Uniform() {
    // 53 random bits give every double in [0, 1) on an even grid; 1.0 is never reached.
    return static_cast<double>(Meng(toestand_) >> 11) * 0x1.0p-53;
}
