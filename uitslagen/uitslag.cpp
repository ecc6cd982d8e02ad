/*
 * Turns a played round into a plain result: the slots of the bags tell where each picture lies,
 * then a second pass adds the counts and places pictures that found no slot.
 */
#include "uitslagen/uitslag.h"

#include "game/ronde.h"

Uitslag MaakUitslag(const Ronde& ronde, const QString& naam, const QDateTime& tijd) {
    Uitslag uitslag{naam, tijd, ronde.score(), {}};
    int overvol = 0;   // the bag that got more pictures than it has slots, if just one did
    int overvolle = 0;
    for (int z = 0; z < AantalZakken; ++z) {
        const Zak& zak = ronde.zak(z);
        if (zak.gevallen > VakjesPerZak) {
            overvol = z + 1;
            ++overvolle;
        }
        for (const Vakje& vakje : zak.vakjes)
            if (vakje.voorwerp && *vakje.voorwerp >= 0 && *vakje.voorwerp < PlaatjesPerRonde)
                uitslag.plaatjes[static_cast<std::size_t>(*vakje.voorwerp)] = {0, z + 1,
                                                                               vakje.oordeel == Oordeel::Goed};
    }
    for (int i = 0; i < PlaatjesPerRonde; ++i) {
        Plaatsing& p = uitslag.plaatjes[static_cast<std::size_t>(i)];
        p.aantal = ronde.voorwerp(i).aantal;
        // If only bag 2 overflowed, a picture in a bag but in no slot gets zak 2, and goed stays
        // false. With two overfull bags its bag is ambiguous, so zak stays 0.
        if (p.zak == 0 && ronde.voorwerp(i).inZak && overvolle == 1) p.zak = overvol;
    }
    return uitslag;
}
