/*
 * Tells repeated presses from new ones purely by remembered presses and the times passed in.
 */
#include "platform/haastwacht.h"

bool Haastwacht::Herhaald(Handeling h, std::uint64_t tijdMs, bool eigenTijd) {
    if (vorige_ && vorige_->h == h && vorige_->eigenTijd == eigenTijd && tijdMs >= vorige_->tijd &&
        tijdMs - vorige_->tijd < static_cast<std::uint64_t>(interval_))
        return true;
    // An eaten press does not move this: with interval 400, presses at 0, 300 and 450 count, are
    // eaten, and count.
    vorige_ = Druk{h, tijdMs, eigenTijd};
    return false;
}

bool Vastgehouden::Herhaalt(int toets, std::uint64_t tijdMs, bool herhaling) {
    const auto vorig = laatstGedrukt_.find(toets);
    const bool stil =
        tijdMs != 0 && vorig != laatstGedrukt_.end() && vorig->second != 0 && tijdMs > vorig->second + StilNaMs;
    // Overwritten only after `stil` has used the previous time.
    laatstGedrukt_[toets] = tijdMs;
    if (herhaling || (ingedrukt_.contains(toets) && !stil)) return true;
    ingedrukt_.insert(toets);
    const auto los = losgelaten_.find(toets);
    // Let go at 5000 and pressed at 5000 is a repeat, though the key is held again.
    return tijdMs != 0 && los != losgelaten_.end() && los->second == tijdMs;
}

void Vastgehouden::Los(int toets, std::uint64_t tijdMs, bool herhaling) {
    if (herhaling) return;
    ingedrukt_.erase(toets);
    losgelaten_[toets] = tijdMs;
}

void Vastgehouden::AllesLos() { ingedrukt_.clear(); }
