#pragma once
// The game's voice: reads each clip once from the Stem folder and has the channel say it.
// A clip that cannot be used (missing, not a plain file, far too large, empty, not a sound,
// far too long)
// is named once on stderr and is silence; the rest of what is said goes on.
#include <cstdint>
#include <filesystem>
#include <map>

#include "sound/spreker.h"
#include "sound/stemkanaal.h"

// A spoken clip is a few tens of KB; a file beyond this is no clip of ours.
inline constexpr std::uintmax_t MaxStemBytes = 2 * 1024 * 1024;

class Stem final : public Spreker {
public:
    // Clips are read from `stemmap` (the folder Stem below the program folder).
    Stem(std::filesystem::path stemmap, Stemkanaal& kanaal);
    void Zeg(const Uiting& clips) override;
    void ZetAan(bool aan) override;
    bool Spreekt() const override { return aan_ && kanaal_.Speelt(); }
    void Zwijg() override { kanaal_.Zwijg(); }

private:
    // Whether the channel holds clip `naam`, reading it the first time it is asked for.
    bool Klaar(const std::string& naam);

    std::filesystem::path stemmap_;
    Stemkanaal& kanaal_;
    bool aan_ = true;
    std::map<std::string, bool> gelezen_;
};
