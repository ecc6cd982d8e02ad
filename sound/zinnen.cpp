#include "sound/zinnen.h"

#include <algorithm>

namespace {

// Made by the build from assets/src/stem/zinnen.txt.
constexpr Zin Lijst[] = {
#include "sound/zinnen.inc"
};

// A word of praise for every score; a low score is an invitation to play again, never blame.
std::string_view Lof(int score) {
    if (score >= 10) return "lof-super";
    if (score >= 6) return "lof-goedzo";
    if (score >= 4) return "lof-knap";
    return "lof-nogeens";
}

}   // namespace

std::span<const Zin> AlleZinnen() { return Lijst; }

std::vector<std::string> AlleClips() {
    std::vector<std::string> clips;
    for (const Zin& zin : Lijst) clips.emplace_back(zin.clip);
    clips.emplace_back(JuichClip);
    return clips;
}

Uiting ZegAantal(int aantal) {
    if (aantal < 1 || aantal > 10) return {};
    return {"aantal-" + std::to_string(aantal)};
}

Uiting ZegScore(int score) {
    if (score < 0 || score > 10 || score % 2 != 0) return {};
    Uiting uiting{"score-" + std::to_string(score), std::string(Lof(score))};
    if (score == 10) uiting.emplace_back(JuichClip);
    return uiting;
}

Uiting ZegOpdracht() { return {"opdracht"}; }

Uiting ZegBedankt() { return {"bedankt"}; }

std::string Woorden(const Uiting& clips) {
    std::string woorden;
    for (const std::string& clip : clips) {
        const auto zin = std::find_if(std::begin(Lijst), std::end(Lijst), [&](const Zin& z) { return z.clip == clip; });
        if (zin == std::end(Lijst)) continue;
        if (!woorden.empty()) {
            // Two sentences read as two: a full stop where the first has none of its own.
            if (woorden.find_last_of(".!?") != woorden.size() - 1) woorden += '.';
            woorden += ' ';
        }
        woorden += zin->tekst;
    }
    return woorden;
}
