#include "game/ronde.h"

#include <utility>

#include "platform/tekst.h"

namespace {
constexpr std::array<const char*, 8> Soorten{"boom.gif", "appel.gif", "cd.gif",   "huis.gif",
                                             "boek.gif", "zon.gif",   "bloem.gif", "auto.gif"};
// Bag 1 shows zak3, bag 3 shows zak1.
constexpr std::array<const char*, 3> ZakBestanden{"zak3.gif", "zak2.gif", "zak1.gif"};
constexpr int TitelBlanco = 30;
}  // namespace

Ronde::Ronde(std::filesystem::path programmaMap, Toevalsbron& toeval, ClipSpeler& speler)
    : programmaMap_(std::move(programmaMap)),
      toeval_(toeval),
      speler_(speler),
      modRandomGetallen_(toeval) {}

std::string Ronde::Beeld(const std::string& bestand) const {
    return (programmaMap_ / "Beeld" / bestand).string();
}

void Ronde::Form_Load() {
    Titel = std::string(TitelBlanco, ' ') + std::string(KrimboDravelTitel);
    for (std::size_t z = 0; z < Zakken.size(); ++z) Zakken[z].img.Picture = Beeld(ZakBestanden[z]);
    for (auto& zak : Zakken) zak.lblZak.Rand = false;
    lblMaxScore.Caption = "10";
    for (auto& zak : Zakken) zak.txtTeller = "0";
    Score = 0;
    lblScore.Caption = "0";
    lbl1.Visible = lbl2.Visible = lblScore.Visible = lblMaxScore.Visible = false;
    for (auto& zak : Zakken) zak.lblGetalb.Caption = "";
    cmdControleer = {true, true, false};
    cmdVolgende = {false, false, false};
    for (std::size_t i = 0; i < imgVoorwerp.size(); ++i) {
        imgVoorwerp[i].Visible = true;
        for (auto& zak : Zakken) zak.imgDrop[i] = {"", "0", false};
    }
    Blip = LeesGeluid(programmaMap_, "blip.wav");
    NieuweRonde();
}

void Ronde::NieuweRonde() {
    KiesVoorwerpen();
    KiesAantallen();
    for (std::size_t i = 0; i < imgVoorwerp.size(); ++i) {
        KiesZak();
        Soort = static_cast<std::int16_t>(AlsGetal(lstGetallen1[i]));
        VoorwerpBestand();
        imgVoorwerp[i].Picture = Beeld(AlsTekst(Aantal) + Bestand);
        imgVoorwerp[i].Tag = AlsTekst(Aantal);
    }
}

void Ronde::KiesVoorwerpen() {
    lstGetallen1.clear();
    modRandomGetallen_.VulReeks(0, 7);
    for (int i = 0; i < 5; ++i) lstGetallen1.push_back(AlsTekst(modRandomGetallen_.VolgendGetal()));
}

std::int16_t Ronde::TrekAantal() {
    toeval_.HerzaaiUitKlok();
    return static_cast<std::int16_t>(toeval_.Uniform() * 10 + 1);
}

void Ronde::KiesAantallen() {
    do {
        Aantal1 = TrekAantal();
        Aantal2 = TrekAantal();
        Aantal3 = TrekAantal();
    } while (Aantal3 == Aantal1 || Aantal3 == Aantal2 || Aantal2 == Aantal1);
}

void Ronde::KiesZak() {
    toeval_.HerzaaiUitKlok();
    ZakKeuze = static_cast<int>(toeval_.Uniform() * 3 + 1);
    const std::array<std::int16_t, 3> aantallen{Aantal1, Aantal2, Aantal3};
    const std::int16_t c = aantallen[static_cast<std::size_t>(ZakKeuze - 1)];
    Zak& zak = Zakken[static_cast<std::size_t>(ZakKeuze - 1)];
    Eenheid = c == 1 ? "stuk" : "stuks";
    Aantal = c;
    zak.img.Tag = AlsTekst(c);
    zak.lblGetal.Caption = AlsTekst(c) + " " + Eenheid;
}

void Ronde::VoorwerpBestand() {
    if (Soort >= 0 && Soort < static_cast<int>(Soorten.size()))
        Bestand = Soorten[static_cast<std::size_t>(Soort)];
}

void Ronde::imgVoorwerp_MouseDown(int index) {
    if (index < 0 || index >= static_cast<int>(imgVoorwerp.size())) return;
    txtIndex = AlsTekst(index);
    imgDrag.Picture = imgVoorwerp[static_cast<std::size_t>(index)].Picture;
    imgDrag.Tag = imgVoorwerp[static_cast<std::size_t>(index)].Tag;
}

void Ronde::lblZak_DragDrop(int zakNummer) {
    if (zakNummer < 1 || zakNummer > static_cast<int>(Zakken.size())) return;
    Zak& zak = Zakken[static_cast<std::size_t>(zakNummer - 1)];
    speler_.Speel(Blip);
    const std::int32_t n = AlsGetal(zak.txtTeller) + 1;
    zak.txtTeller = AlsTekst(n);
    zak.lblGetalb.Caption += "X";
    const std::int32_t i = AlsGetal(txtIndex);
    if (i >= 0 && i < static_cast<std::int32_t>(imgVoorwerp.size()))
        imgVoorwerp[static_cast<std::size_t>(i)].Visible = false;
    if (n >= 1 && n <= 5) {
        auto& slot = zak.imgDrop[static_cast<std::size_t>(n - 1)];
        slot.Picture = imgDrag.Picture;
        slot.Tag = imgDrag.Tag;
    }
}

void Ronde::cmdControleer_Click() {
    cmdControleer.Visible = cmdControleer.Enabled = cmdControleer.Focus = false;
    lbl1.Visible = lbl2.Visible = lblScore.Visible = lblMaxScore.Visible = true;
    for (auto& zak : Zakken) zak.lblGetalb.Caption = "";
    for (std::size_t i = 0; i < imgVoorwerp.size(); ++i) {
        for (auto& zak : Zakken) {
            const bool juist = zak.imgDrop[i].Tag == zak.img.Tag;
            zak.imgDrop[i].Visible = juist;
            if (juist) Score = static_cast<std::int16_t>(Score + 2);
        }
    }
    lblScore.Caption = AlsTekst(Score);
    cmdVolgende = {true, true, true};
}

void Ronde::cmdVolgende_Click() { Form_Load(); }

void Ronde::tmrTitel_Timer() {
    if (Titel.empty()) return;
    Titel = Titel.substr(1) + Titel.front();
}
