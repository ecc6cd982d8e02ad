#pragma once
// Chance for the deal: re-seed from the clock, then draw fractions in [0, 1), so every round
// is a new one. The deal re-seeds before every draw, so re-seeding must never make draws repeat.
#include <cstdint>

class Toevalsbron {
public:
    virtual ~Toevalsbron() = default;
    virtual void HerzaaiUitKlok() = 0;
    virtual double Uniform() = 0;   // 0 <= u < 1
};

// The clock-seeded source the game uses.
class KlokToeval final : public Toevalsbron {
public:
    KlokToeval();
    void HerzaaiUitKlok() override;
    double Uniform() override;

private:
    std::uint64_t toestand_ = 0;
    std::uint64_t zaaiingen_ = 0;
};
