#pragma once
// What the benchmarks of the screens share: the game's services with the real clock, name
// prompt and link opener but no sound or speech, so a measure is of the screens alone; and the
// 95th percentile that sits beside each median.
#include <algorithm>
#include <vector>

#include "platform/diensten.h"
#include "platform/linkopener.h"
#include "platform/naamvraag.h"
#include "platform/toeval.h"
#include "sound/clip.h"
#include "sound/mediaspeler.h"
#include "sound/spreker.h"

struct StilleDiensten {
    KlokToeval toeval;
    StilleSpeler speler;
    StilleMediaSpeler media;
    DialoogNaamVraag naam;
    BureaubladLinkOpener links;
    StilleSpreker stem;
    Diensten diensten{KD_PROGRAMMAMAP, KD_PROGRAMMAMAP, toeval, speler, media, naam, links, stem};
};

inline double P95(const std::vector<double>& v) {
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s[static_cast<std::size_t>(0.95 * static_cast<double>(s.size() - 1))];
}
