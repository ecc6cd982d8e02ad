/*
 * Builds the tool icons and the tune panel on the given screen and handles their clicks. Info,
 * help and close are passed on as signals, while the loudspeaker switches the music here. The tune
 * icon opens the panel, and the panel's Gesloten signal leads back to Gekozen, which frees the
 * icon again. The loudspeaker's look is read from the player by ToonMuziek, so that must run after
 * a change in the music.
 */
#include "game/gereedschap.h"

#include <QWidget>

#include "game/indeling.h"
#include "game/muziekpaneel.h"
#include "game/pictogram.h"
#include "sound/muziek.h"

namespace {
constexpr const char* MuziekTip = "MUZIEK : aan / uit";
constexpr const char* GeenGeluidTip = "geen geluid op deze computer";
}   // namespace

Gereedschap::Gereedschap(Achtergrondmuziek& muziek, QWidget* scherm)
    : QObject(scherm), muziek_(muziek), scherm_(scherm) {
    // The order must match Icoon, whose values index iconen below: entry 2, "muziek2", is Keuze.
    const std::array<std::pair<const char*, const char*>, 5> tips{{
        {"info", "Over QUORIX"},
        {"muziek", MuziekTip},
        {"muziek2", "ACHTERGRONDMUZIEK : maak je keuze"},
        {"help", "HELP : Uitleg"},
        {"sluiten", "AFSLUITEN"},
    }};
    for (std::size_t i = 0; i < tips.size(); ++i)
        iconen[i] = new Pictogram(QString::fromLatin1(tips[i].first), QString::fromUtf8(tips[i].second), scherm);
    connect(iconen[Info], &Pictogram::clicked, this, &Gereedschap::InfoGevraagd);
    connect(iconen[Muziek], &Pictogram::clicked, this, [this] {
        MuziekAanUit(muziek_);
        ToonMuziek();
    });
    connect(iconen[Keuze], &Pictogram::clicked, this, &Gereedschap::OpenKeuze);
    connect(iconen[Help], &Pictogram::clicked, this, &Gereedschap::HelpGevraagd);
    connect(iconen[Sluiten], &Pictogram::clicked, this, &Gereedschap::SluitenGevraagd);

    paneel = new MuziekPaneel(muziek, scherm);
    connect(paneel, &MuziekPaneel::Gesloten, this, &Gereedschap::Gekozen);
    ToonMuziek();
}

void Gereedschap::Plaats(const Viewport& vp) {
    // toAlignedRect rounds outwards to whole pixels, so a scaled icon loses no edge.
    for (std::size_t i = 0; i < iconen.size(); ++i)
        iconen[i]->setGeometry(vp.NaarPixels(indeling::Iconen[i]).toAlignedRect());
    paneel->Plaats(vp);
}

void Gereedschap::ToonMuziek() {
    Pictogram* luidspreker = iconen[Muziek];
    // Any state other than Speelt strikes the icon through, not just a switch-off by the child.
    luidspreker->ZetDoorgestreept(muziek_.speler.toestand() != Speeltoestand::Speelt);
    // On a computer without sound the switch still works, but a parent sees why nothing is heard.
    const bool geenGeluid = !muziek_.speler.Hoorbaar();
    if (geenGeluid == luidspreker->GeenGeluid()) return;
    luidspreker->ZetGeenGeluid(geenGeluid);
    luidspreker->setToolTip(QString::fromUtf8(geenGeluid ? GeenGeluidTip : MuziekTip));
    luidspreker->setAccessibleDescription(geenGeluid ? luidspreker->toolTip() : QString());
}

void Gereedschap::OpenKeuze() {
    // While the panel shows, its icon cannot open a second one.
    keuzeMetToetsen_ = iconen[Keuze]->hasFocus();
    // The focus is read before this, because disabling a widget takes its focus away.
    iconen[Keuze]->setEnabled(false);
    paneel->Open();
}

void Gereedschap::Gekozen() {
    // Enabled before setFocus, since a disabled widget cannot take the focus.
    iconen[Keuze]->setEnabled(true);
    // Back where the child was: on the icon for a keyboard player, on the screen for a mouse.
    if (keuzeMetToetsen_)
        iconen[Keuze]->setFocus(Qt::OtherFocusReason);
    else
        scherm_->setFocus(Qt::OtherFocusReason);
    ToonMuziek();
}
