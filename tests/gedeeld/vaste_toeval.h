#pragma once
// A random source that hands out the fractions a test gives it, in order, and then
// repeats the last one; it counts how often it was re-seeded.
#include <deque>

#include "platform/toeval.h"

class VasteToeval final : public Toevalsbron {
public:
    VasteToeval(std::initializer_list<double> breuken = {0.5}) : breuken_(breuken) {}
    // The fractions for what comes next, in place of any left over.
    void Geef(std::initializer_list<double> breuken) { breuken_.assign(breuken); }
    void HerzaaiUitKlok() override { ++Zaaiingen; }
    double Uniform() override {
        ++Trekkingen;
        const double u = breuken_.front();
        if (breuken_.size() > 1) breuken_.pop_front();
        return u;
    }
    int Zaaiingen = 0;
    int Trekkingen = 0;

private:
    std::deque<double> breuken_;
};
