#pragma once
// The one owner of the sound device. It opens the device once; when that fails (no sound
// card, no driver) the game runs silent and nobody is told.
#include <memory>

#include "geluid.h"

class Geluidsapparaat {
public:
    Geluidsapparaat();
    ~Geluidsapparaat();
    Geluidsapparaat(const Geluidsapparaat&) = delete;
    Geluidsapparaat& operator=(const Geluidsapparaat&) = delete;

    bool IsOpen() const { return open_; }
    // Plays clips through the device, or silence when the device did not open.
    ClipSpeler& Speler() { return *speler_; }

private:
    bool open_ = false;
    std::unique_ptr<ClipSpeler> speler_;
};
