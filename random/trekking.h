#pragma once
// Hands out whole numbers from a closed range so that the numbers of one fill never
// repeat. A fill takes consecutive outputs of a full-period linear congruential
// generator whose modulus is the size of the range; multiplier and increment come from
// the prime factors of that size, the starting state from one random fraction.
//
// Calls the game never makes get a safe answer instead of undefined behaviour:
// - VulReeks with upper not above lower makes an empty pool (nothing is drawn);
// - VolgendGetal on an empty pool (before any fill, or after such a fill) returns the
//   lower bound of the last fill (0 before any fill) and changes nothing;
// - every step is computed exactly in wide integers, so any 32-bit range keeps its full
//   cycle instead of overflowing.
#include <cstdint>
#include <vector>

#include "platform/toeval.h"

class Trekking {
public:
    explicit Trekking(Toevalsbron& toeval) : toeval_(toeval) {}

    void VulReeks(std::int32_t onder, std::int32_t boven);
    std::int32_t VolgendGetal();
    std::int32_t GetalInBereik(std::int32_t onder, std::int32_t boven);

    // Module state, readable so that a test can see what a fill did.
    std::vector<std::int32_t> Reeks;
    std::int32_t Positie = 0;
    std::int32_t Onder = 0;
    std::int32_t Boven = 0;
    std::int64_t Teller = 0;

    // Generator state of GetalInBereik.
    std::int64_t Grootte = 0;
    std::vector<std::int64_t> Factoren;
    std::int64_t Vermenigvuldiger = 0;
    std::int64_t Increment = 0;
    double Stand = 0;   // the seed fraction until the first step, then a whole number

private:
    void WisDubbel();
    void LeidParametersAf(std::int64_t m);

    Toevalsbron& toeval_;
};
