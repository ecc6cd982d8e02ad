#pragma once
// The game's voice for children who cannot read yet: short clips from the Stem folder, said
// on a channel of their own while the music steps back. A child who taps quickly hears the
// last thing tapped, never a queue of old words.
#include <string>
#include <vector>

// What is said at one moment: clip names (without .ogg), said one after the other.
using Uiting = std::vector<std::string>;

class Spreker {
public:
    virtual ~Spreker() = default;
    // Starts saying `clips` and returns at once; whatever is still being said stops.
    virtual void Zeg(const Uiting& clips) = 0;
    // A parent's choice: when off, nothing is said, and what is being said stops.
    virtual void ZetAan(bool aan) = 0;
    // Whether words are still being heard.
    virtual bool Spreekt() const = 0;
    // Stops what is being said.
    virtual void Zwijg() = 0;
};

// For a machine without sound: every word is silence.
class StilleSpreker final : public Spreker {
public:
    void Zeg(const Uiting&) override {}
    void ZetAan(bool) override {}
    bool Spreekt() const override { return false; }
    void Zwijg() override {}
};
