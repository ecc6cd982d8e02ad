/*
 * Gives the low volume while a word sounds, then climbs in a straight line from the first call
 * without speech: after 100 ms it is 32 + 96 * 100 / 200 = 80.
 */
#include "sound/demper.h"

int Demper::Volume(bool spreekt, std::int64_t nuMs) {
    if (spreekt) {
        toestand_ = Toestand::Gedempt;
        return Gedempt;
    }
    if (toestand_ == Toestand::Gedempt) {
        toestand_ = Toestand::Terug;
        stilSinds_ = nuMs;
    }
    if (toestand_ == Toestand::Terug) {
        // A time before stilSinds_ counts as none passed, so the volume cannot drop below Gedempt.
        const std::int64_t verstreken = nuMs > stilSinds_ ? nuMs - stilSinds_ : 0;
        if (verstreken < TerugMs) return Gedempt + static_cast<int>((Vol - Gedempt) * verstreken / TerugMs);
        toestand_ = Toestand::Rust;
    }
    return Vol;
}
