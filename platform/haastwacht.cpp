#include "platform/haastwacht.h"

bool Haastwacht::Herhaald(Handeling h, std::uint64_t tijdMs, bool eigenTijd) {
    if (vorige_ && vorige_->h == h && vorige_->eigenTijd == eigenTijd && tijdMs >= vorige_->tijd &&
        tijdMs - vorige_->tijd < static_cast<std::uint64_t>(interval_))
        return true;
    vorige_ = Druk{h, tijdMs, eigenTijd};
    return false;
}
