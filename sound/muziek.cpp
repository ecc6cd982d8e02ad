#include "sound/muziek.h"

#include "platform/tekst.h"

std::string OptieTag(int optie) {
    for (std::size_t i = 0; i < Deuntjes.size(); ++i)
        if (Deuntjes[i].optie == optie) return AlsTekst(static_cast<std::int64_t>(i) + 1);
    return {};
}

frmMuziek::frmMuziek(MediaSpeler& speler, std::string huidigeMap)
    : MediaPlayer1(speler), huidigeMap_(std::move(huidigeMap)) {}

std::string frmMuziek::DeuntjePad(std::string_view bestand) const {
    return huidigeMap_ + "/Geluid" + std::string(bestand);
}

void frmMuziek::Form_Load() {
    txtMuziek = "7";
    StartMuziek(*this);
    MuziekAanUit(*this);
    MuziekAanUit(*this);
}

void frmMuziek::Form_Unload() {
    if (MediaPlayer1.Speeltoestand() == MediaSpeler::Speelt) MediaPlayer1.Stop();
}

void StartMuziek(frmMuziek& host) {
    host.MediaPlayer1.ZetBestandsnaam(host.DeuntjePad(Deuntjes[7].bestand));
    host.MediaPlayer1.Start();
}

void MuziekAanUit(frmMuziek& host) {
    if (host.MediaPlayer1.Speeltoestand() == MediaSpeler::Speelt) {
        host.MediaPlayer1.Stop();
        return;
    }
    if (host.MediaPlayer1.Speeltoestand() == MediaSpeler::Gestopt) host.MediaPlayer1.Start();
}

void SpeelKeuze(frmMuziek& host) {
    host.MediaPlayer1.Stop();
    const std::int32_t nummer = AlsGetal(host.txtMuziek);
    if (nummer >= 1 && nummer <= 8)
        host.MediaPlayer1.ZetBestandsnaam(host.DeuntjePad(Deuntjes[static_cast<std::size_t>(nummer - 1)].bestand));
    host.MediaPlayer1.ZetAantalKeer(20);
    host.MediaPlayer1.Start();
}
