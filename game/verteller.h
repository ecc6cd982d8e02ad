#pragma once
// What the game says while a child plays, for children who cannot read yet: a bag's count when
// its label is touched, when a dragged picture has hung over the bag for half a second, or at
// once when the keyboard carries a lifted picture there; the instruction at the first round and
// whenever it is touched; the score with its praise after "Juist ?". Each event is said once:
// the rest of a double click says nothing more. The score and its praise are said whole: what
// is touched while they sound says nothing, and only a new round stops them. Times are handed
// in.
#include <cstdint>
#include <optional>

#include "platform/haastwacht.h"
#include "sound/spreker.h"

class Verteller {
public:
    static constexpr int HangMs = 500;   // how long a picture hangs over a bag before its count is said

    Verteller(Spreker& spreker, int dubbelklikMs) : spreker_(spreker), haast_(dubbelklikMs) {}
    void ZetDubbelklik(int ms) { haast_.ZetInterval(ms); }

    // The label of bag `zak`, which carries `aantal`, is pressed or touched at `tijdMs`.
    void LabelAangeraakt(int zak, int aantal, std::uint64_t tijdMs, bool eigenTijd = true);
    // The instruction is pressed or touched.
    void OpdrachtAangeraakt(std::uint64_t tijdMs, bool eigenTijd = true);
    void Opdracht();
    // A dragged picture now hangs over bag `zak` (none: over no bag) from `tijdMs` on.
    void Boven(std::optional<int> zak, int aantal, std::uint64_t tijdMs);
    // The clock ticks: a picture that has hung over one bag long enough has its count said.
    void Tik(std::uint64_t tijdMs);
    // A lift by the keyboard now hangs over a bag that carries `aantal`.
    void OptillenBoven(int aantal);
    void Nagekeken(int score);
    // "Nog eens": a score still sounding stops.
    void NieuweRonde();

private:
    // Whether the score is still being said.
    bool ScoreKlinkt();

    struct Hangen {
        int zak, aantal;
        std::uint64_t sinds;
        bool gezegd = false;
    };
    Spreker& spreker_;
    Haastwacht haast_;
    std::optional<Hangen> hangen_;
    bool score_ = false;   // the last thing said was the score
};
