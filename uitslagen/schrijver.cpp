#include "uitslagen/schrijver.h"

#include "uitslagen/uitslagenboek.h"

Uitslagschrijver::Uitslagschrijver(std::filesystem::path bestand, QDateTime nu)
    : bestand_(std::move(bestand)), draad_([this, nu] { Werk(nu); }) {}

Uitslagschrijver::~Uitslagschrijver() {
    {
        std::lock_guard slot(slot_);
        stoppen_ = true;
    }
    wacht_.notify_all();
    draad_.join();
}

void Uitslagschrijver::Bewaar(Uitslag uitslag) {
    {
        std::lock_guard slot(slot_);
        rij_.push_back(std::move(uitslag));
    }
    wacht_.notify_all();
}

void Uitslagschrijver::WachtTotBijgewerkt() {
    std::unique_lock slot(slot_);
    wacht_.wait(slot, [this] { return geopend_ && rij_.empty() && !bezig_; });
}

Toestand Uitslagschrijver::toestand() const {
    std::lock_guard slot(slot_);
    return toestand_;
}

void Uitslagschrijver::Werk(QDateTime nu) {
    // The connection is made, used and closed on this thread only, as Qt SQL wants it.
    Uitslagenboek boek(bestand_, nu);
    {
        std::lock_guard slot(slot_);
        toestand_ = boek.toestand();
        geopend_ = true;
    }
    wacht_.notify_all();
    std::unique_lock slot(slot_);
    for (;;) {
        wacht_.wait(slot, [this] { return stoppen_ || !rij_.empty(); });
        if (rij_.empty()) return;
        Uitslag uitslag = std::move(rij_.front());
        rij_.pop_front();
        bezig_ = true;
        slot.unlock();
        boek.Schrijf(uitslag);
        slot.lock();
        bezig_ = false;
        toestand_ = boek.toestand();
        wacht_.notify_all();
    }
}
