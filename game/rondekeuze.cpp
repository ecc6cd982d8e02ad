#include "game/rondekeuze.h"

#include <algorithm>
#include <cmath>

namespace {

std::size_t Plek(int index) { return static_cast<std::size_t>(index); }

// How far from the aim a round may lie and still be chosen; when none is that close, the closest
// ones are.
constexpr double Speling = 0.04;
constexpr double SpelingBijGeen = 0.01;
// Rounds since a count was shown, after which it counts as waiting its turn in full.
constexpr int Wachttijd = 8;
// A picture the child drops right less often than this is out of its reach for now.
constexpr double OnderBereik = 0.3;

Rondevorm Vorm(std::array<int, AantalZakken> labels, std::array<int, AantalZakken> verdeling) {
    Rondevorm vorm{labels, verdeling, {}, Rondesoort::Gewoon};
    std::array<int, AantalVoorwerpen> aantallen{};
    int p = 0;
    for (std::size_t l = 0; l < labels.size(); ++l) {
        vorm.afstand[l] = Afstandsklasse(labels[l], labels);
        for (int k = 0; k < verdeling[l]; ++k) aantallen[Plek(p++)] = labels[l];
    }
    vorm.soort = SoortVan(labels, aantallen);
    return vorm;
}

std::vector<Rondevorm> MaakVormen() {
    std::vector<Rondevorm> vormen;
    for (int a = 1; a <= HoogsteAantal; ++a)
        for (int b = a + 1; b <= HoogsteAantal; ++b)
            for (int c = b + 1; c <= HoogsteAantal; ++c) {
                const std::array<int, AantalZakken> labels{a, b, c};
                for (int x = 0; x <= AantalVoorwerpen; ++x)
                    for (int y = 0; x + y <= AantalVoorwerpen; ++y) {
                        const std::array<int, AantalZakken> verdeling{x, y, AantalVoorwerpen - x - y};
                        const auto leeg = std::count(verdeling.begin(), verdeling.end(), 0);
                        if (leeg > 1) continue;
                        if (leeg == 1) {
                            // The label without pictures lies far from both others.
                            const auto l = Plek(
                                static_cast<int>(std::find(verdeling.begin(), verdeling.end(), 0) - verdeling.begin()));
                            bool ver = true;
                            for (std::size_t m = 0; m < labels.size(); ++m)
                                if (m != l && std::abs(labels[m] - labels[l]) < VerAfstand) ver = false;
                            if (!ver) continue;
                        }
                        vormen.push_back(Vorm(labels, verdeling));
                    }
            }
    return vormen;
}

}   // namespace

const std::vector<Rondevorm>& AlleVormen() {
    static const std::vector<Rondevorm> vormen = MaakVormen();
    return vormen;
}

double VerwachtSucces(const Rondevorm& vorm, double kind, const Itempeilen& items) {
    double goed = 0;
    for (std::size_t l = 0; l < vorm.labels.size(); ++l)
        if (vorm.verdeling[l] > 0)
            goed += vorm.verdeling[l] * KansGoed(kind - items.Moeite(vorm.labels[l], vorm.afstand[l], vorm.soort));
    return goed / AantalVoorwerpen;
}

double Rondekeuze::DoelVoor(const Kindpeil& kind) {
    // 0.9 in the first round, 0.85 in the second, 0.8 in the third, then the aim of every round.
    return Doel + 0.05 * std::max(0, 3 - kind.rondes);
}

int Rondekeuze::Trek(int mogelijkheden) {
    return std::min(static_cast<int>(toeval_.Uniform() * mogelijkheden), mogelijkheden - 1);
}

const Rondevorm& Rondekeuze::KiesVorm(const Kindpeil& kind, const Itempeilen& items, Bereik bereik) {
    const auto& vormen = AlleVormen();
    // Each part's chance once, rather than once for every shape it is in.
    std::array<std::array<std::array<double, AantalAfstanden>, HoogsteAantal>, AantalRondesoorten> kans{};
    for (int s = 0; s < AantalRondesoorten; ++s)
        for (int n = 1; n <= HoogsteAantal; ++n)
            for (int a = 1; a <= AantalAfstanden; ++a)
                kans[Plek(s)][Plek(n - 1)][Plek(a - 1)] =
                    KansGoed(kind.peil.waarde - items.Moeite(n, a, static_cast<Rondesoort>(s)));

    const double doel = DoelVoor(kind);
    gewichten_.assign(vormen.size(), 0.0);
    std::vector<double> afwijking(vormen.size(), 2.0);
    double dichtste = 2.0;
    for (std::size_t v = 0; v < vormen.size(); ++v) {
        const Rondevorm& vorm = vormen[v];
        if (vorm.labels == kind.vorigeLabels && vorm.verdeling == kind.vorigeVerdeling) continue;
        if (vorm.labels.front() < bereik.van || vorm.labels.back() > bereik.tot) continue;
        double goed = 0;
        for (std::size_t l = 0; l < vorm.labels.size(); ++l)
            goed += vorm.verdeling[l] *
                    kans[Plek(static_cast<int>(vorm.soort))][Plek(vorm.labels[l] - 1)][Plek(vorm.afstand[l] - 1)];
        afwijking[v] = std::abs(goed / AantalVoorwerpen - doel);
        dichtste = std::min(dichtste, afwijking[v]);
    }
    // A count is within the child's reach when it drops it right at least half the time where
    // it is easiest: far from the other labels, two bags in play.
    std::array<bool, HoogsteAantal> binnenBereik{};
    for (int n = 1; n <= HoogsteAantal; ++n)
        binnenBereik[Plek(n - 1)] =
            kans[Plek(static_cast<int>(Rondesoort::Tweetal))][Plek(n - 1)][Plek(AantalAfstanden - 1)] >= 0.5;
    const double grens = std::max(Speling, dichtste + SpelingBijGeen);
    double totaal = 0;
    for (std::size_t v = 0; v < vormen.size(); ++v) {
        if (afwijking[v] > grens) continue;
        const Rondevorm& vorm = vormen[v];
        // Closer to the aim weighs more; a count within reach that waits its turn longer weighs
        // more; a picture the child can hardly ever drop right weighs much less, even when the
        // others of its round make up for it.
        double wachten = 0, buitenBereik = 1;
        for (std::size_t l = 0; l < vorm.labels.size(); ++l) {
            if (vorm.verdeling[l] == 0) continue;
            const int n = vorm.labels[l];
            if (binnenBereik[Plek(n - 1)])
                wachten += std::min(kind.rondes - kind.laatstGeoefend[Plek(n - 1)], Wachttijd);
            if (kans[Plek(static_cast<int>(vorm.soort))][Plek(n - 1)][Plek(vorm.afstand[l] - 1)] < OnderBereik)
                buitenBereik = 0.05;
        }
        gewichten_[v] = (1.0 - afwijking[v] / (grens + SpelingBijGeen)) * (1.0 + wachten) * buitenBereik;
        totaal += gewichten_[v];
    }
    double u = toeval_.Uniform() * totaal;
    std::size_t gekozen = 0;
    for (std::size_t v = 0; v < vormen.size(); ++v) {
        if (gewichten_[v] <= 0) continue;
        gekozen = v;
        if (u < gewichten_[v]) break;
        u -= gewichten_[v];
    }
    return vormen[gekozen];
}

Deling Rondekeuze::Kies(const Kindpeil& kind, const Itempeilen& items, Bereik bereik) {
    return Leg(KiesVorm(kind, items, bereik));
}

Deling Rondekeuze::Willekeurig(Bereik bereik) {
    // Three different counts within the range, each picture in a bag drawn for it.
    std::array<int, AantalZakken> labels{};
    for (std::size_t l = 0; l < labels.size(); ++l) {
        int label = 0;
        do label = bereik.van + Trek(bereik.tot - bereik.van + 1);
        while (std::find(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(l), label) !=
               labels.begin() + static_cast<std::ptrdiff_t>(l));
        labels[l] = label;
    }
    std::sort(labels.begin(), labels.end());
    std::array<int, AantalZakken> verdeling{};
    for (int i = 0; i < AantalVoorwerpen; ++i) ++verdeling[Plek(Trek(AantalZakken))];
    return Leg(Rondevorm{labels, verdeling, {}, Rondesoort::Gewoon});
}

Deling Rondekeuze::Leg(const Rondevorm& vorm) {
    Deling d;
    d.alleLabels = true;
    soortenReeks_.VulReeks(0, 7);
    for (int& soort : d.soorten) soort = soortenReeks_.VolgendGetal();
    // The labels over the bags, and the pictures down the column, in a drawn order.
    std::array<int, AantalZakken> zakVanLabel{0, 1, 2};
    for (int i = AantalZakken - 1; i > 0; --i) std::swap(zakVanLabel[Plek(i)], zakVanLabel[Plek(Trek(i + 1))]);
    int p = 0;
    for (std::size_t l = 0; l < vorm.labels.size(); ++l) {
        d.aantallen[Plek(zakVanLabel[l])] = vorm.labels[l];
        for (int k = 0; k < vorm.verdeling[l]; ++k) d.zakVan[Plek(p++)] = zakVanLabel[l];
    }
    for (int i = AantalVoorwerpen - 1; i > 0; --i) std::swap(d.zakVan[Plek(i)], d.zakVan[Plek(Trek(i + 1))]);
    return d;
}
