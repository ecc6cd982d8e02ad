#pragma once
// A voice that writes down what it was asked to say, so a test can hear the game by reading.
#include <vector>

#include "sound/spreker.h"

class OpnameSpreker final : public Spreker {
public:
    void Zeg(const Uiting& clips) override {
        if (aan) gezegd.push_back(clips);
    }
    void ZetAan(bool a) override { aan = a; }
    bool Spreekt() const override { return spreekt; }
    void Zwijg() override {
        ++gezwegen;
        spreekt = false;
    }
    std::vector<Uiting> gezegd;
    bool aan = true;
    bool spreekt = false;   // a test says when the words are still heard
    int gezwegen = 0;
};
