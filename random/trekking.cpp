#include "random/trekking.h"

#include <cmath>

namespace {
__extension__ using Breed = unsigned __int128;
}

void Trekking::VulReeks(std::int32_t onder, std::int32_t boven) {
    const std::int64_t slots = std::int64_t{boven} - onder;
    Reeks.assign(slots > 0 ? static_cast<std::size_t>(slots) : 0, 0);
    Positie = 0;
    Onder = onder;
    Boven = boven;
    // WisDubbel may lower Teller, and then this loop draws the same slot again.
    for (Teller = 0; Teller <= slots - 1; ++Teller) {
        Reeks[static_cast<std::size_t>(Teller)] = GetalInBereik(onder, boven);
        WisDubbel();
    }
}

void Trekking::WisDubbel() {
    const std::int64_t e = Teller;
    for (std::int64_t j = 0; j <= e; ++j) {
        if (Teller == 0) return;
        const auto t = static_cast<std::size_t>(Teller);
        if (j != Teller && Reeks[static_cast<std::size_t>(j)] == Reeks[t]) {
            Reeks[t] = 0;
            --Teller;
        }
    }
}

std::int32_t Trekking::VolgendGetal() {
    if (Reeks.empty()) return Onder;
    const std::int32_t v = Reeks[static_cast<std::size_t>(Positie)];
    if (std::int64_t{Positie} == std::int64_t{Boven} - Onder - 1)
        VulReeks(Onder, Boven);
    else
        ++Positie;
    return v;
}

void Trekking::LeidParametersAf(std::int64_t m) {
    // Distinct prime factors by trial division, dividing n down to 1.
    Factoren.clear();
    std::int64_t n = m;
    for (std::int64_t d = 2; d <= n;) {
        if (n % d == 0) {
            if (Factoren.empty() || Factoren.back() != d) Factoren.push_back(d);
            n /= d;
        } else {
            ++d;
        }
    }
    // a - 1 divisible by every prime factor of m, and by 4 when m is: a full period.
    std::int64_t product = 1;
    for (const auto p : Factoren) product *= p;
    if (m % 4 == 0) product *= 2;
    Vermenigvuldiger = product + 1;

    // The increment shares no factor with m (and is no multiple of a).
    std::int64_t c = static_cast<std::int64_t>(static_cast<double>(m) * 0.66);
    for (;;) {
        bool afgewezen = false;
        for (const auto p : Factoren)
            if (c % p == 0 || c % Vermenigvuldiger == 0) afgewezen = true;
        if (!afgewezen) break;
        --c;
    }
    Increment = c;

    toeval_.HerzaaiUitKlok();
    Stand = toeval_.Uniform();
}

std::int32_t Trekking::GetalInBereik(std::int32_t onder, std::int32_t boven) {
    const std::int64_t m = std::int64_t{boven} - onder + 1;
    if (m != Grootte) {
        Grootte = m;
        LeidParametersAf(m);
    }
    if (m <= 0) return onder;   // an upside-down range has no numbers to step through

    std::uint64_t x;
    if (Stand != std::floor(Stand)) {
        // Only the first step after seeding has a fraction; halves go to the even side.
        const double stap =
            std::nearbyint(static_cast<double>(Vermenigvuldiger) * Stand + static_cast<double>(Increment));
        x = static_cast<std::uint64_t>(stap) % static_cast<std::uint64_t>(m);
    } else {
        const Breed volgende = Breed{static_cast<std::uint64_t>(Vermenigvuldiger)} * static_cast<std::uint64_t>(Stand) +
                               static_cast<std::uint64_t>(Increment);
        x = static_cast<std::uint64_t>(volgende % static_cast<std::uint64_t>(m));
    }
    Stand = static_cast<double>(x);
    return static_cast<std::int32_t>(onder + static_cast<std::int64_t>(x));
}
