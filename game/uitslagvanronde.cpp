#include "game/uitslagvanronde.h"

#include "game/ronde.h"

static_assert(PlaatjesPerRonde == AantalVoorwerpen, "the results keep every picture of a round");

Uitslag MaakUitslag(const Ronde& ronde, const QString& naam, const QDateTime& tijd) {
    Uitslag uitslag{naam, tijd, ronde.score(), {}};
    for (int z = 0; z < AantalZakken; ++z)
        for (const Vakje& vakje : ronde.zak(z).vakjes)
            if (vakje.voorwerp)
                uitslag.plaatjes[static_cast<std::size_t>(*vakje.voorwerp)] = {0, z + 1,
                                                                               vakje.oordeel == Oordeel::Goed};
    for (int i = 0; i < PlaatjesPerRonde; ++i)
        uitslag.plaatjes[static_cast<std::size_t>(i)].aantal = ronde.voorwerp(i).aantal;
    return uitslag;
}
