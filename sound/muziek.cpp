/*
 * Passes tune paths, repeat counts and start or stop to the player, using the fixed tune table.
 * Tune numbers run from 1 and table indexes from 0, so option 3, found at index 6, gives tune 7.
 * Whether music sounds is asked of the player, not kept here.
 */
#include "sound/muziek.h"

int DeuntjeVanOptie(int optie) {
    for (std::size_t i = 0; i < Deuntjes.size(); ++i)
        if (Deuntjes[i].optie == optie) return static_cast<int>(i) + 1;
    return 0;
}

Achtergrondmuziek::Achtergrondmuziek(MediaSpeler& speler, std::string huidigeMap)
    : speler(speler), huidigeMap_(std::move(huidigeMap)) {}

std::string Achtergrondmuziek::DeuntjePad(std::string_view bestand) const {
    return huidigeMap_ + "/Geluid" + std::string(bestand);
}

void Achtergrondmuziek::Laad() {
    // Only the choice is tune 7; what StartMuziek plays is index 7, tune 8. The two switches after
    // it stop that tune and start it again.
    keuze = 7;
    StartMuziek(*this);
    MuziekAanUit(*this);
    MuziekAanUit(*this);
}

void StartMuziek(Achtergrondmuziek& host) {
    host.speler.ZetBestandsnaam(host.DeuntjePad(Deuntjes[7].bestand));
    host.speler.Start();
}

void MuziekAanUit(Achtergrondmuziek& host) {
    if (host.speler.toestand() == Speeltoestand::Speelt) {
        host.speler.Stop();
        return;
    }
    if (host.speler.toestand() == Speeltoestand::Gestopt) host.speler.Start();
}

void SpeelKeuze(Achtergrondmuziek& host) {
    host.speler.Stop();
    // A choice outside the tunes leaves the file as it was.
    if (host.keuze >= 1 && host.keuze <= 8)
        host.speler.ZetBestandsnaam(host.DeuntjePad(Deuntjes[static_cast<std::size_t>(host.keuze - 1)].bestand));
    host.speler.ZetAantalKeer(20);
    host.speler.Start();
}
