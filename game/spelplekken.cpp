/*
 * Lays the Plek widgets over the round as it stands and sets the words a screen reader gets for
 * them. ZetPlekken works out place, description, focus and visibility afresh from the round and
 * the viewport and remembers nothing, so it has to run again after a drop, a deal, a check or a
 * resize. Oordeelwoorden supplies each picture's verdict, and an empty verdict also hides a
 * picture that lies in a bag.
 */
#include "game/spelplekken.h"

#include "game/indeling.h"
#include "platform/plek.h"
#include "platform/twips.h"
#include "sound/zinnen.h"

std::string Oordeelwoorden(const Ronde& ronde, int i, bool foutenTonen) {
    if (ronde.fase() != Fase::Nagekeken) return {};
    const std::optional<int> juist = ronde.JuisteZak(i);
    // Without a right bag this stays empty, and the verdict ends after its first words.
    const std::string hoort = juist ? ", hoort bij " + Woorden(ZegAantal(ronde.zak(*juist).aantal)) : std::string();
    const std::optional<Ronde::Ligplaats> ligt = ronde.Ligt(i);
    if (!ligt) return "niet in een zak" + hoort;
    // The same Toon decides which mark is drawn, so what is heard agrees with what is seen.
    switch (Toon(ronde.zak(ligt->zak).vakjes[static_cast<std::size_t>(ligt->slot)], foutenTonen)) {
        case Weergave::MetVinkje:
            return "goed";
        case Weergave::MetKruis:
            return "fout" + hoort;
        case Weergave::Verborgen:
            break;
    }
    return {};
}

void ZetPlekken(const std::array<Plek*, AantalVoorwerpen>& plaatjes, const std::array<Plek*, AantalZakken>& zakken,
                const Ronde& ronde, const Viewport& vp, bool foutenTonen) {
    for (int z = 0; z < AantalZakken; ++z) {
        Plek* zak = zakken[static_cast<std::size_t>(z)];
        zak->setGeometry(vp.NaarPixels(indeling::Valvlakken[static_cast<std::size_t>(z)]).toAlignedRect());
        zak->setAccessibleDescription(QString::fromStdString(Woorden(ZegAantal(ronde.zak(z).aantal))));
    }
    const bool nagekeken = ronde.fase() == Fase::Nagekeken;
    for (int i = 0; i < AantalVoorwerpen; ++i) {
        Plek* plaatje = plaatjes[static_cast<std::size_t>(i)];
        const std::optional<Ronde::Ligplaats> ligt = ronde.Ligt(i);
        const std::string woorden = Oordeelwoorden(ronde, i, foutenTonen);
        plaatje->setGeometry(vp.NaarPixels(ligt ? indeling::VakjeVlak(ligt->zak, ligt->slot)
                                                : indeling::Voorwerpen[static_cast<std::size_t>(i)])
                                 .toAlignedRect());
        plaatje->setAccessibleDescription(QString::fromStdString(woorden));
        // A picture in a bag is for hearing about after the check, never for the Tab key.
        plaatje->setFocusPolicy(ligt ? Qt::NoFocus : Qt::TabFocus);
        // A picture in the column shows in either phase; one in a bag needs words too, so a
        // Verborgen one cannot be found.
        plaatje->setVisible(!ligt || (nagekeken && !woorden.empty()));
    }
}
