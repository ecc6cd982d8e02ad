#pragma once
// A player that keeps every clip it is asked to play, so a test can see which drops sounded.
#include <vector>

#include "sound/clip.h"

class OpnameSpeler final : public ClipSpeler {
public:
    void Speel(const Geluidsclip& clip) override { gespeeld.push_back(clip); }
    std::vector<Geluidsclip> gespeeld;
};
