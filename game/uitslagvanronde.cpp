/*
 * Turns a round into its result record in two passes: the bags' slots tell where each picture
 * lies, then each picture adds its count and drop time.
 */
#include "game/uitslagvanronde.h"

#include "game/ronde.h"

static_assert(PlaatjesPerRonde == AantalVoorwerpen, "the results keep every picture of a round");
static_assert(ZakkenPerRonde == AantalZakken, "the results keep every bag's count");

Uitslag MaakUitslag(const Ronde& ronde, const QString& naam, const QDateTime& tijd) {
    Uitslag uitslag{naam, tijd, ronde.score(), {}};
    // Bag 0 is stored as 1, since the test on p.zak below takes only values above 0 as placed.
    for (int z = 0; z < AantalZakken; ++z)
        for (const Vakje& vakje : ronde.zak(z).vakjes)
            if (vakje.voorwerp)
                uitslag.plaatjes[static_cast<std::size_t>(*vakje.voorwerp)] = {0, z + 1,
                                                                               vakje.oordeel == Oordeel::Goed};
    // Must run second: the loop above writes 0 for aantal.
    for (int i = 0; i < PlaatjesPerRonde; ++i) {
        Plaatsing& p = uitslag.plaatjes[static_cast<std::size_t>(i)];
        p.aantal = ronde.voorwerp(i).aantal;
        if (p.zak > 0) p.tijdMs = ronde.valMs(i);
    }
    for (int z = 0; z < AantalZakken; ++z) uitslag.labels[static_cast<std::size_t>(z)] = ronde.zak(z).aantal;
    return uitslag;
}
