/*
 * Rates children and pictures against each other, much as Elo ratings do. Werkbij scores each drop
 * between -1 and 1, subtracts the score the ratings predicted, and moves the child by the
 * difference one way and the three parts of the difficulty the other way. Rounds must come in the
 * order played, because the steps shrink as answers add up and each round replaces the previous
 * labels.
 */
#include "game/oefenpeil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::size_t Plek(int index) { return static_cast<std::size_t>(index); }

// The picture's own time: since the drop before it, or since the round was shown.
std::array<double, AantalVoorwerpen> EigenTijden(const std::array<int, AantalVoorwerpen>& tijdMs) {
    std::array<int, AantalVoorwerpen> volgorde{0, 1, 2, 3, 4};
    // Missing times are negative and sort first, leaving the running time at 0. Times 4000, -1,
    // 1500, 9000, 6000 become 2.5, -1, 1.5, 3 and 2 seconds.
    std::sort(volgorde.begin(), volgorde.end(), [&](int a, int b) { return tijdMs[Plek(a)] < tijdMs[Plek(b)]; });
    std::array<double, AantalVoorwerpen> seconden{};
    int vorige = 0;
    for (const int i : volgorde) {
        const int t = tijdMs[Plek(i)];
        if (t < 0) {
            seconden[Plek(i)] = -1;
            continue;
        }
        seconden[Plek(i)] = (t - vorige) / 1000.0;
        vorige = t;
    }
    return seconden;
}

void LeerItem(Peil& peil, double rest) {
    peil.waarde -= KVanItem(peil.antwoorden) * rest;
    ++peil.antwoorden;
}

}   // namespace

int Afstandsklasse(int aantal, const std::array<int, AantalZakken>& labels) {
    int kleinste = VerAfstand;
    for (const int label : labels)
        if (label != aantal) kleinste = std::min(kleinste, std::abs(label - aantal));
    return std::max(kleinste, 1);
}

// A label that no picture carries decides first, however close the labels are. After that one pair
// nearer than VerAfstand is enough for Gewoon, equal labels included.
Rondesoort SoortVan(const std::array<int, AantalZakken>& labels, const std::array<int, AantalVoorwerpen>& aantallen) {
    for (const int label : labels)
        if (std::find(aantallen.begin(), aantallen.end(), label) == aantallen.end()) return Rondesoort::Tweetal;
    for (std::size_t a = 0; a < labels.size(); ++a)
        for (std::size_t b = a + 1; b < labels.size(); ++b)
            if (std::abs(labels[a] - labels[b]) < VerAfstand) return Rondesoort::Gewoon;
    return Rondesoort::Ver;
}

// Speed weighs both ways: at once gives 1 or -1, half the time 0.5 or -0.5, and the full time 0.
// An unknown time gives -0.5, whatever `goed` says.
double Score(bool goed, double seconden) {
    if (seconden < 0) return -0.5;
    const double over = 1.0 - std::clamp(seconden, 0.0, BedenktijdSeconden) / BedenktijdSeconden;
    return goed ? over : -over;
}

double KansGoed(double verschil) { return 1.0 / (1.0 + std::exp(-verschil)); }

double VerwachteScore(double verschil) {
    // The mean of a score whose chance grows as exp(verschil * score) between -1 and 1; near
    // zero the formula loses its digits, and the line through zero takes over.
    if (std::abs(verschil) < 1e-4) return verschil / 3.0;
    return 1.0 / std::tanh(verschil) - 1.0 / verschil;
}

// The step starts at 1.28, is 0.68 after 8 answers and sinks towards 0.08, so a rating keeps
// moving.
double KVanKind(int antwoorden) { return 0.08 + 1.2 / (1.0 + antwoorden / 8.0); }

// Items are shared by the children, so they move far less: 0.154 at first, 0.079 after 40 answers.
double KVanItem(int antwoorden) { return 0.004 + 0.15 / (1.0 + antwoorden / 40.0); }

Itempeilen Itempeilen::Beginwaarden() {
    Itempeilen items;
    for (int n = 1; n <= HoogsteAantal; ++n) items.aantal[Plek(n - 1)].waarde = -2.5 + 0.5 * (n - 1);
    items.afstand = {Peil{0.5, 0}, Peil{0.1, 0}, Peil{-0.4, 0}};
    // Moeite indexes this by the enum's value, so the order here must match Rondesoort.
    items.rondesoort = {Peil{0.0, 0}, Peil{-0.2, 0}, Peil{-0.4, 0}};
    return items;
}

double Itempeilen::Moeite(int n, int afstandsklasse, Rondesoort soort) const {
    return aantal[Plek(n - 1)].waarde + afstand[Plek(afstandsklasse - 1)].waarde +
           rondesoort[Plek(static_cast<int>(soort))].waarde;
}

Kindpeil Oefenpeilen::Kind(const std::string& naam) const {
    const auto gevonden = kinderen.find(naam);
    return gevonden == kinderen.end() ? Kindpeil{} : gevonden->second;
}

void Oefenpeilen::Werkbij(const NagekekenRonde& ronde) {
    Kindpeil& kind = kinderen[ronde.kind];
    const Rondesoort soort = SoortVan(ronde.labels, ronde.aantallen);
    const auto seconden = EigenTijden(ronde.tijdMs);
    ++kind.rondes;
    for (std::size_t i = 0; i < AantalVoorwerpen; ++i) {
        const int n = ronde.aantallen[i];
        if (n < 1 || n > HoogsteAantal) continue;   // not a picture of the game: nothing to learn
        const int afstand = Afstandsklasse(n, ronde.labels);
        // Predicted before anything moves, yet with what the round's earlier pictures taught.
        // Evenly matched, 0 is expected; a right drop at half time leaves 0.5, which lifts a child
        // without answers by 0.64.
        const double rest =
            Score(ronde.goed[i], seconden[i]) - VerwachteScore(kind.peil.waarde - items.Moeite(n, afstand, soort));
        kind.peil.waarde += KVanKind(kind.peil.antwoorden) * rest;
        ++kind.peil.antwoorden;
        LeerItem(items.aantal[Plek(n - 1)], rest);
        LeerItem(items.afstand[Plek(afstand - 1)], rest);
        LeerItem(items.rondesoort[Plek(static_cast<int>(soort))], rest);
        kind.laatstGeoefend[Plek(n - 1)] = kind.rondes;
        EigenAantal& eigen = kind.eigen[Plek(n - 1)];
        ++eigen.gezien;
        // A plain mean until Geheugen drops, then a sliding one in which older drops fade. The
        // count was raised just above, so the divisor is at least 1.
        eigen.goed += ((ronde.goed[i] ? 1.0 : 0.0) - eigen.goed) / std::min(eigen.gezien, EigenAantal::Geheugen);
    }
    kind.vorigeLabels = ronde.labels;
    // Sorted before counting, so each entry of vorigeVerdeling belongs to the label at the same
    // place.
    std::sort(kind.vorigeLabels.begin(), kind.vorigeLabels.end());
    for (std::size_t l = 0; l < kind.vorigeLabels.size(); ++l)
        kind.vorigeVerdeling[l] =
            static_cast<int>(std::count(ronde.aantallen.begin(), ronde.aantallen.end(), kind.vorigeLabels[l]));
}

Oefenpeilen HerbouwPeilen(const std::vector<NagekekenRonde>& rondes) {
    Oefenpeilen peilen;
    for (const NagekekenRonde& ronde : rondes) peilen.Werkbij(ronde);
    return peilen;
}
