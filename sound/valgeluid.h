#pragma once
// The drop sound: the blip a child hears at every drop. It listens to the game screen: when a
// round is dealt it reads its file again, so a sound replaced on disk is heard from the next
// round on, and a drop starts it without waiting for it. The round itself plays nothing and
// reads no file.
#include <filesystem>

#include "sound/clip.h"

class Valgeluid {
public:
    Valgeluid(ClipSpeler& speler, std::filesystem::path programmaMap)
        : speler_(speler), programmaMap_(std::move(programmaMap)) {}

    // A new round: the blip is read whole into memory, so a drop touches no file.
    void RondeGedeeld();
    // A picture fell into a bag.
    void Gevallen() { speler_.Speel(clip_); }
    const Geluidsclip& clip() const { return clip_; }

private:
    ClipSpeler& speler_;
    std::filesystem::path programmaMap_;
    Geluidsclip clip_;
};
