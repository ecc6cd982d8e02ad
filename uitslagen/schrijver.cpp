#include "uitslagen/schrijver.h"

#include <QUuid>
#include <algorithm>

#include "platform/meldingen.h"
#include "uitslagen/bewaarplaats.h"
#include "uitslagen/uitslagenboek.h"

Uitslagschrijver::Uitslagschrijver(std::filesystem::path bestand, QDateTime nu)
    : bestand_(std::move(bestand)), wachtrij_(WachtrijBij(bestand_)), draad_([this, nu] { Werk(nu); }) {}

Uitslagschrijver::~Uitslagschrijver() {
    Sluit();
    draad_.join();
    // A round handed over while the writer stopped waits with the others.
    std::unique_lock slot(slot_);
    if (wijziging_ != opgeslagen_ || (rij_.empty() && opSchijf_)) BewaarWachtrij(slot);
}

void Uitslagschrijver::Bewaar(Uitslag uitslag) {
    {
        std::lock_guard slot(slot_);
        rij_.push_back({QUuid::createUuid().toString(QUuid::WithoutBraces), std::move(uitslag)});
        ++wijziging_;
        ++overhandigd_;
    }
    wacht_.notify_all();
}

void Uitslagschrijver::Lees(Leestaak taak) {
    {
        std::lock_guard slot(slot_);
        taken_.push_back(std::move(taak));
    }
    wacht_.notify_all();
}

void Uitslagschrijver::Sluit() {
    {
        std::lock_guard slot(slot_);
        if (stoppen_) return;
        stoppen_ = true;
        einde_ = true;
        sluitGrens_ = Klok::now() + Sluittijd;
    }
    wacht_.notify_all();
}

void Uitslagschrijver::WachtTotBijgewerkt() {
    std::unique_lock slot(slot_);
    wacht_.wait(slot, [this] { return geopend_ && !bezig_ && (rij_.empty() || pauze_ || stoppen_); });
}

bool Uitslagschrijver::WachtTotBijgewerkt(std::chrono::milliseconds hoogstens) {
    std::unique_lock slot(slot_);
    return wacht_.wait_for(slot, hoogstens,
                           [this] { return geopend_ && !bezig_ && (rij_.empty() || pauze_ || stoppen_); });
}

Toestand Uitslagschrijver::toestand() const {
    std::lock_guard slot(slot_);
    return toestand_;
}

void Uitslagschrijver::WerkToestandBij(const Toestand& boek) {
    toestand_ = boek;
    toestand_.wachtend = static_cast<int>(rij_.size());
    // Only a round that was tried and refused waits; one just handed over is on its way.
    if (!pauze_) return;
    toestand_.bewaard = false;
    toestand_.reden +=
        toestand_.wachtend == 1
            ? QStringLiteral(" 1 ronde wacht en wordt bewaard zodra dat weer kan.")
            : QStringLiteral(" %1 rondes wachten en worden bewaard zodra dat weer kan.").arg(toestand_.wachtend);
}

void Uitslagschrijver::BewaarWachtrij(std::unique_lock<std::mutex>& slot) {
    const std::deque<WachtendeRonde> rondes = rij_;
    const std::uint64_t wijziging = wijziging_;
    slot.unlock();
    const bool gelukt = SchrijfWachtrij(wachtrij_, rondes);
    slot.lock();
    if (gelukt) {
        opgeslagen_ = wijziging;
        opSchijf_ = !rondes.empty();
    } else if (!wachtrijGemeld_) {
        wachtrijGemeld_ = true;
        qCWarning(MeldingUitslagen).noquote().nospace()
            << "the rounds that wait cannot be kept in " << Pad(wachtrij_) << " either";
    }
}

void Uitslagschrijver::Werk(QDateTime nu) {
    // The connection is made, used and closed on this thread only, as Qt SQL wants it.
    Uitslagenboek boek(bestand_, nu, true, Geduld);
    std::deque<WachtendeRonde> vorige = LeesWachtrij(wachtrij_);
    std::error_code fout;
    const bool wasEr = std::filesystem::exists(wachtrij_, fout);
    std::unique_lock slot(slot_);
    // The rounds an earlier run left were checked before these: they go in first.
    const std::size_t vorigeAantal = vorige.size();
    rij_.insert(rij_.begin(), std::make_move_iterator(vorige.begin()), std::make_move_iterator(vorige.end()));
    opSchijf_ = wasEr;
    // Nothing handed over yet: the journal holds the queue as it is.
    if (rij_.size() == vorigeAantal) opgeslagen_ = wijziging_;
    WerkToestandBij(boek.toestand());
    geopend_ = true;
    wacht_.notify_all();
    std::chrono::milliseconds pauze{100};
    for (;;) {
        wacht_.wait(slot, [this] { return stoppen_ || !rij_.empty() || !taken_.empty(); });
        if (!stoppen_ && !taken_.empty()) {
            const Leestaak taak = std::move(taken_.front());
            taken_.pop_front();
            std::vector<Uitslag> wachtend;
            for (const WachtendeRonde& ronde : rij_) wachtend.push_back(ronde.uitslag);
            const std::size_t overhandigd = overhandigd_;
            slot.unlock();
            taak(boek, wachtend, overhandigd, einde_);
            slot.lock();
            continue;
        }
        if (rij_.empty() || (stoppen_ && Klok::now() >= sluitGrens_)) break;
        const WachtendeRonde ronde = rij_.front();
        bezig_ = true;
        slot.unlock();
        const bool gelukt = boek.Heropen(QDateTime::currentDateTime()) && boek.Schrijf(ronde.uitslag, ronde.sleutel);
        slot.lock();
        bezig_ = false;
        if (gelukt) {
            rij_.pop_front();
            ++wijziging_;
            pauze_ = false;
            pauze = std::chrono::milliseconds(100);
            // The journal follows the book, so that a round in both is never played in again
            // (and where it is after all, its key keeps it out).
            if (opSchijf_) BewaarWachtrij(slot);
        } else {
            pauze_ = true;
            if (wijziging_ != opgeslagen_) BewaarWachtrij(slot);
        }
        WerkToestandBij(boek.toestand());
        wacht_.notify_all();
        if (gelukt) continue;
        // Tried again after a pause that grows to two seconds; once the game ends, often, until
        // the moment it has is over.
        const bool stopteAl = stoppen_;
        wacht_.wait_for(slot, stopteAl ? std::chrono::milliseconds(50) : pauze,
                        [this, stopteAl] { return (stoppen_ && !stopteAl) || (!stoppen_ && !taken_.empty()); });
        pauze = std::min(pauze * 2, std::chrono::milliseconds(2000));
    }
    if (wijziging_ != opgeslagen_ || (rij_.empty() && opSchijf_)) BewaarWachtrij(slot);
}
