#include "game/oefening.h"

#include <algorithm>

#include "uitslagen/overzicht.h"

namespace {

// The score of a drop whose time was not kept: as if half the time allowed had passed.
constexpr int OnbekendeTijdMs = static_cast<int>(BedenktijdSeconden * 1000 / 2);

}   // namespace

NagekekenRonde AlsOefenronde(const Uitslag& ronde) {
    NagekekenRonde r;
    r.kind = ronde.naam.toStdString();
    r.labels = ronde.labels;
    const bool oud = std::all_of(r.labels.begin(), r.labels.end(), [](int l) { return l == 0; });
    int labels = 0, vorige = 0;
    for (std::size_t i = 0; i < AantalVoorwerpen; ++i) {
        const Plaatsing& p = ronde.plaatjes[i];
        r.aantallen[i] = p.aantal;
        r.goed[i] = p.goed;
        if (p.zak == 0)
            r.tijdMs[i] = -1;
        else if (!oud && p.tijdMs >= 0)
            r.tijdMs[i] = p.tijdMs;
        else
            r.tijdMs[i] = vorige += OnbekendeTijdMs;
        // Every count of a picture was on a bag: the best a round without labels can say.
        if (oud && labels < AantalZakken &&
            std::find(r.labels.begin(), r.labels.begin() + labels, p.aantal) == r.labels.begin() + labels)
            r.labels[static_cast<std::size_t>(labels++)] = p.aantal;
    }
    // Fewer different counts than bags: the rest repeat the first, which makes no label far away.
    for (int l = labels; oud && l < AantalZakken; ++l) r.labels[static_cast<std::size_t>(l)] = r.labels[0];
    return r;
}

bool LeesLes(const QSqlDatabase& db, const std::vector<Uitslag>& wachtend, Boekles& les,
             const std::atomic<bool>* stop) {
    const auto leer = [&les, stop](const Uitslag& ronde) {
        les.peilen.Werkbij(AlsOefenronde(ronde));
        return !stop || !*stop;
    };
    const bool gelukt = LoopRondes(db, leer) && LeesOefenkeuzes(db, les.keuzes);
    std::for_each(wachtend.begin(), wachtend.end(), leer);
    return gelukt;
}

void Lespost::Geef(Boekles les) {
    {
        std::lock_guard slot(slot_);
        les_ = std::move(les);
    }
    wacht_.notify_all();
}

std::optional<Boekles> Lespost::Neem(std::chrono::milliseconds wacht) {
    std::unique_lock slot(slot_);
    wacht_.wait_for(slot, wacht, [this] { return les_.has_value(); });
    return std::exchange(les_, std::nullopt);
}

std::array<Beheersing, HoogsteAantal> Stand(const Kindpeil& kind, const Itempeilen& items) {
    std::array<Beheersing, HoogsteAantal> stand{};
    for (int n = 1; n <= HoogsteAantal; ++n) {
        const double gewoon = KansGoed(kind.peil.waarde - items.Moeite(n, 2, Rondesoort::Gewoon));
        const double makkelijk = KansGoed(kind.peil.waarde - items.Moeite(n, AantalAfstanden, Rondesoort::Tweetal));
        const EigenAantal& eigen = kind.eigen[static_cast<std::size_t>(n - 1)];
        Beheersing& b = stand[static_cast<std::size_t>(n - 1)];
        // What the child did with the count itself, once it met it often enough, and what the
        // rating expects of it, which knows the count also from the others: either may call it
        // sure, the rating not against a poor record of the child's own.
        const bool genoeg = eigen.gezien >= EigenGenoeg;
        if ((genoeg && eigen.goed >= 0.85) || (gewoon >= 0.85 && (!genoeg || eigen.goed >= 0.6)))
            b = Beheersing::Zeker;
        else if ((genoeg && eigen.goed >= 0.4) || makkelijk >= 0.5)
            b = Beheersing::Oefent;
        else
            b = Beheersing::NogNiet;
    }
    return stand;
}

Oefening::Oefening(Toevalsbron& toeval, std::shared_ptr<Lespost> post) : keuze_(toeval), post_(std::move(post)) {}

void Oefening::ZetKind(const QString& naam, bool naamloos) {
    const bool ander = !gekozen_ || naam != naam_;
    gekozen_ = true;
    naam_ = naam;
    kind_ = naam.toStdString();
    naamloos_ = naamloos;
    // Afresh when it begins, not again while it plays.
    if (naamloos && ander) peilen_.kinderen.erase(kind_);
}

void Oefening::ZetKeuze(const QString& naam, const Oefenkeuze& keuze) {
    keuzes_[naam] = dezeRunGekozen_[naam] = Geldig(keuze);
}

Oefenkeuze Oefening::keuze() const {
    const auto gekozen = keuzes_.find(naam_);
    return gekozen == keuzes_.end() ? Oefenkeuze{} : gekozen->second;
}

void Oefening::HaalLes(std::chrono::milliseconds wacht) {
    if (!post_) return;
    std::optional<Boekles> les = post_->Neem(wacht);
    if (!les) return;
    post_.reset();   // it comes once
    peilen_ = std::move(les->peilen);
    keuzes_ = std::move(les->keuzes);
    for (const auto& [naam, keuze] : dezeRunGekozen_) keuzes_[naam] = keuze;
    if (naamloos_) peilen_.kinderen.erase(kind_);
    for (const auto& [kind, tot] : vergetenTot_) peilen_.kinderen.erase(kind);
    // The rounds of this run that the book did not hold yet, and those a removed child played since.
    for (std::size_t r = 0; r < dezeRun_.size(); ++r) {
        const auto vergeten = vergetenTot_.find(dezeRun_[r].kind);
        const bool alGeleerd = r < les->gezien && vergeten == vergetenTot_.end();
        if (!alGeleerd && (vergeten == vergetenTot_.end() || r >= vergeten->second)) peilen_.Werkbij(dezeRun_[r]);
    }
}

Deling Oefening::Volgende() {
    HaalLes();
    const Oefenkeuze gekozen = keuze();
    const Bereik bereik{gekozen.van, gekozen.tot};
    if (!gekozen.aanpassen) return keuze_.Willekeurig(bereik);
    return keuze_.Kies(peilen_.Kind(kind_), peilen_.items, bereik);
}

void Oefening::Nagekeken(const Uitslag& ronde) {
    dezeRun_.push_back(AlsOefenronde(ronde));
    peilen_.Werkbij(dezeRun_.back());
}

void Oefening::Vergeet(const QString& naam) {
    const std::string kind = naam.toStdString();
    peilen_.kinderen.erase(kind);
    keuzes_.erase(naam);
    dezeRunGekozen_.erase(naam);
    // Nor does a lesson that comes later bring them back; what the child plays from now on counts.
    vergetenTot_[kind] = dezeRun_.size();
}
