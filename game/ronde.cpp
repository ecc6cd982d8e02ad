/*
 * Runs one round as plain state: a deal is laid out, drops are recorded against it, and a single
 * check judges them. Every deal, whether drawn ahead, supplied by the caller or drawn at random,
 * ends in Leg, which resets the bags, the times and the phase together. LaatVallen then fills
 * slots without judging them, Controleer writes a verdict into each filled slot, and score and
 * Toon read those verdicts. The free functions at the end turn this state into the texts and file
 * names to show.
 */
#include "game/ronde.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace {

// Indexed by a picture's kind, so the order is fixed and the length must match the 0..7 range that
// KiesSoorten asks for.
constexpr std::array<const char*, 8> SoortBestanden{"boom.gif", "appel.gif", "cd.gif",    "huis.gif",
                                                    "boek.gif", "zon.gif",   "bloem.gif", "auto.gif"};

}   // namespace

Ronde::Ronde(Toevalsbron& toeval, Klok klok)
    : toeval_(toeval),
      klok_(klok ? std::move(klok)
                 : [] {
                       // A steady clock, because a change of the system time during a round would
                       // otherwise distort the drop times.
                       return std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                           .count();
                   }),
      soortenReeks_(toeval) {
    // Zero would read as a drop at the very moment of showing, so -1 marks "still in the column".
    valMs_.fill(-1);
}

void Ronde::ZetDeler(std::function<std::optional<Deling>()> deler) {
    deler_ = std::move(deler);
    volgende_.reset();
}

void Ronde::Deel() { Deel(volgende_ ? *std::exchange(volgende_, std::nullopt) : TrekDeling()); }

// A deal drawn ahead is left waiting here; only Deel without arguments uses it up.
void Ronde::Deel(const Deling& d) { Leg(d); }

void Ronde::DeelMetAlleLabels(Deling d) {
    d.alleLabels = true;
    Leg(d);
}

void Ronde::Getoond() { getoond_ = klok_(); }

void Ronde::Leg(const Deling& d) {
    fase_ = Fase::Spelen;
    Getoond();
    valMs_.fill(-1);
    for (Zak& zak : zakken_) {
        // The counts stay: a bag that gets no picture this round keeps its label.
        zak.gevallen = zak.kruisjes = 0;
        zak.vakjes = {};
    }
    // Without this flag only bags named in zakVan get a new label: with zakVan 0,0,2,2,0, bag 1
    // keeps its old one.
    if (d.alleLabels)
        for (std::size_t z = 0; z < zakken_.size(); ++z) zakken_[z].aantal = d.aantallen[z];
    soorten_ = d.soorten;
    for (std::size_t i = 0; i < voorwerpen_.size(); ++i) {
        // Each picture goes with a bag drawn for it, which then carries that count.
        const auto z = static_cast<std::size_t>(d.zakVan[i]);
        zakken_[z].aantal = d.aantallen[z];
        voorwerpen_[i] = {soorten_[i], d.aantallen[z], false};
    }
}

void Ronde::TrekVooruit() {
    if (!volgende_) volgende_ = TrekDeling();
}

std::optional<std::array<Voorwerp, AantalVoorwerpen>> Ronde::volgende() const {
    if (!volgende_) return std::nullopt;
    std::array<Voorwerp, AantalVoorwerpen> v{};
    // Pairs kinds and counts just as Leg does, so what is prepared ahead matches what is dealt.
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = {volgende_->soorten[i], volgende_->aantallen[static_cast<std::size_t>(volgende_->zakVan[i])], false};
    return v;
}

Deling Ronde::TrekDeling() {
    if (deler_)
        if (std::optional<Deling> d = deler_()) return *d;
    // Kinds, then counts, then bags: the fixed deals of fractions in the tests depend on this
    // order.
    Deling d;
    d.soorten = KiesSoorten();
    d.aantallen = KiesAantallen();
    for (int& z : d.zakVan) z = KiesZak();
    return d;
}

int Ronde::Trek(int mogelijkheden) {
    // Re-seeding before every draw is how the game always drew; the source makes sure that
    // draws close together in time still differ.
    toeval_.HerzaaiUitKlok();
    // The cast cuts off the fraction, so results count from 1: a draw of 0.57 with 10
    // possibilities gives 6.7, hence 6.
    return static_cast<int>(toeval_.Uniform() * mogelijkheden + 1);
}

std::array<int, AantalVoorwerpen> Ronde::KiesSoorten() {
    // Five different kinds from the eight.
    std::array<int, AantalVoorwerpen> soorten{};
    soortenReeks_.VulReeks(0, 7);
    for (int& soort : soorten) soort = soortenReeks_.VolgendGetal();
    return soorten;
}

std::array<int, AantalZakken> Ronde::KiesAantallen() {
    // Three different counts; all three are drawn again until they differ.
    std::array<int, AantalZakken> a{};
    do {
        for (int& aantal : a) aantal = Trek(10);
    } while (a[2] == a[0] || a[2] == a[1] || a[1] == a[0]);
    return a;
}

// Each picture draws its bag independently, so one bag may get all five and another none.
int Ronde::KiesZak() { return Trek(AantalZakken) - 1; }

// A refused drop returns false and changes nothing. The phase is not tested: a drop after the
// check is accepted, but stays Open and earns nothing.
bool Ronde::LaatVallen(int i, int z) {
    if (i < 0 || i >= AantalVoorwerpen || z < 0 || z >= AantalZakken) return false;
    Voorwerp& voorwerp = voorwerpen_[static_cast<std::size_t>(i)];
    if (voorwerp.inZak) return false;
    Zak& zak = zakken_[static_cast<std::size_t>(z)];
    ++zak.kruisjes;
    voorwerp.inZak = true;
    // Capped before narrowing, so a round left open for weeks cannot overflow the int.
    valMs_[static_cast<std::size_t>(i)] = static_cast<int>(std::min<std::int64_t>(klok_() - getoond_, INT32_MAX));
    // The old value of gevallen is the free slot's index; the inZak test above keeps it below
    // five.
    zak.vakjes[static_cast<std::size_t>(zak.gevallen++)] = {i, Oordeel::Open};
    return true;
}

void Ronde::Controleer() {
    // A second call does nothing, so slots filled since the first check stay unjudged.
    if (fase_ == Fase::Nagekeken) return;
    fase_ = Fase::Nagekeken;
    for (Zak& zak : zakken_) {
        zak.kruisjes = 0;
        for (Vakje& vakje : zak.vakjes)
            if (vakje.voorwerp)
                vakje.oordeel = voorwerp(*vakje.voorwerp).aantal == zak.aantal ? Oordeel::Goed : Oordeel::Fout;
    }
}

// Counted afresh from the verdicts: 0 before the check, 6 with three right, 10 at most.
int Ronde::score() const {
    int punten = 0;
    for (const Zak& zak : zakken_)
        for (const Vakje& vakje : zak.vakjes)
            if (vakje.oordeel == Oordeel::Goed) punten += 2;
    return punten;
}

std::optional<int> Ronde::VolgendInKolom(int van, int stap) const {
    for (int n = 1; n <= AantalVoorwerpen; ++n) {
        // Adding the size keeps the index from going negative: from 0 with step -1, -1 becomes 4.
        // The last n comes back to `van` itself, which is returned if it alone remains.
        const int i = ((van + n * stap) % AantalVoorwerpen + AantalVoorwerpen) % AantalVoorwerpen;
        if (!voorwerp(i).inZak) return i;
    }
    return std::nullopt;
}

std::optional<int> Ronde::JuisteZak(int i) const {
    for (int z = 0; z < AantalZakken; ++z)
        if (zak(z).aantal == voorwerp(i).aantal) return z;
    return std::nullopt;
}

// An empty slot compares unequal to every number, so picture 0 is not mistaken for one.
std::optional<Ronde::Ligplaats> Ronde::Ligt(int i) const {
    for (int z = 0; z < AantalZakken; ++z)
        for (int s = 0; s < VakjesPerZak; ++s)
            if (zak(z).vakjes[static_cast<std::size_t>(s)].voorwerp == i) return Ligplaats{z, s};
    return std::nullopt;
}

std::string AantalTekst(int aantal) { return std::to_string(aantal) + (aantal == 1 ? " stuk" : " stuks"); }

std::string BeeldNaam(const Voorwerp& v) {
    return std::to_string(v.aantal) + SoortBestanden.at(static_cast<std::size_t>(v.soort));
}

std::string ZakBeeldNaam(int zak) { return "zak" + std::to_string(AantalZakken - zak) + ".gif"; }

std::string Turf(const Zak& zak) { return std::string(static_cast<std::size_t>(zak.kruisjes), 'X'); }

Weergave Toon(const Vakje& vakje, bool foutenTonen) {
    switch (vakje.oordeel) {
        case Oordeel::Goed:
            return Weergave::MetVinkje;
        case Oordeel::Fout:
            return foutenTonen ? Weergave::MetKruis : Weergave::Verborgen;
        case Oordeel::Open:
            break;
    }
    return Weergave::Verborgen;
}
