#include "screens/programma.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

#include "game/spelscherm.h"
#include "game/uitslagvanronde.h"
#include "klas/klaszender.h"
#include "platform/naamvraag.h"
#include "screens/eindscherm.h"
#include "screens/intro_indeling.h"
#include "screens/introscherm.h"
#include "screens/vensterwacht.h"
#include "sound/mediaspeler.h"
#include "sound/spreker.h"
#include "sound/zinnen.h"
#include "uitslagen/bewaarplaats.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"

Programma::Programma(const Diensten& d) : diensten(d) {}

Programma::~Programma() {
    // What is still open when the run ends goes with it (help windows go with the game screen).
    for (const QPointer<Helpvenster>& venster : help_) delete venster.data();
    delete resultaten_.data();
    delete gebruik_.data();
    delete einde_.data();
    delete spel_.data();
    delete intro_.data();
}

Introscherm* Programma::ToonIntro() {
    intro_ = new Introscherm;
    intro_->setAttribute(Qt::WA_DeleteOnClose);
    connect(intro_, &Introscherm::WachttijdOm, this, &Programma::Opstarten);
    intro_->show();
    return intro_;
}

void Programma::Opstarten() {
    // The host's load starts the start-up tune, and the same three steps follow once more.
    LaadMuziek();
    Achtergrondmuziek& muziek = Muziek();
    StartMuziek(muziek);
    MuziekAanUit(muziek);
    MuziekAanUit(muziek);
    ToonSpel();
    // The intro stays under the prompt until the name is in.
    if (intro_) intro_->Vasthouden(true);
    const std::optional<QString> antwoord =
        diensten.naamVraag.Vraag(spel_, QString::fromUtf8(intro::NaamVraag), QString::fromUtf8(intro::NaamTitel));
    Naam = antwoord && !antwoord->isEmpty() ? *antwoord : QString::fromUtf8(intro::GeenNaam);
    if (intro_) {
        intro_->Vasthouden(false);
        intro_->close();
    }
    // The game screen went while the prompt was open: the run ends here, as it would have
    // without the prompt, and the music stops with it.
    if (!einde_ && Vensterwacht::Weg(spel_)) {
        Beeindig();
        return;
    }
    // The name is in: the first round fits the child and says what to do.
    DeelVoorKind(WachtOpLes);
    if (spel_) spel_->Welkom();
}

void Programma::BewaarUitslagenIn(Uitslagschrijver* schrijver) {
    uitslagen_ = schrijver;
    if (!schrijver || !diensten.keuzes.aanpassen) return;
    // Read on the writer's thread while the intro shows: the window never waits for the book.
    lespost_ = std::make_shared<Lespost>();
    schrijver->Lees([post = lespost_](const Uitslagenboek& boek, const std::vector<Uitslag>& wachtend,
                                      std::size_t overhandigd, const std::atomic<bool>& einde) {
        Boekles les;
        les.gezien = overhandigd;
        if (boek.open()) LeesLes(boek.database(), wachtend, les, &einde);
        post->Geef(std::move(les));
    });
}

void Programma::DeelVoorKind(std::chrono::milliseconds wacht) {
    if (!diensten.keuzes.aanpassen || !spel_) return;
    if (!oefening_) oefening_.emplace(diensten.toeval, lespost_);
    oefening_->ZetKind(Naam, Naam == QString::fromUtf8(intro::GeenNaam));
    oefening_->HaalLes(wacht);
    spel_->ZetDeler([this]() -> std::optional<Deling> { return oefening_->Volgende(); });
}

void Programma::LaadMuziek() {
    if (muziek_) return;
    muziek_.emplace(diensten.mediaSpeler, diensten.huidigeMap.string());
    muziek_->Laad();
}

Achtergrondmuziek& Programma::Muziek() {
    if (!muziek_) LaadMuziek();
    return *muziek_;
}

Spelscherm* Programma::ToonSpel() {
    // The drop sound is read for the first round before the screen deals it, then at every deal.
    valgeluid_.emplace(diensten.clipSpeler, diensten.programmaMap);
    valgeluid_->RondeGedeeld();
    spel_ = new Spelscherm(diensten, Muziek());
    spel_->setAttribute(Qt::WA_DeleteOnClose);
    // Under the name prompt lies a round for a child new to the game; the name brings its own.
    DeelVoorKind({});
    connect(spel_, &Spelscherm::RondeGedeeld, this, [this] { valgeluid_->RondeGedeeld(); });
    connect(spel_, &Spelscherm::Gevallen, this, [this] { valgeluid_->Gevallen(); });
    connect(spel_, &Spelscherm::EindeGevraagd, this, &Programma::ToonEinde);
    connect(spel_, &Spelscherm::HelpGevraagd, this, &Programma::ToonHelp);
    connect(spel_, &Spelscherm::InfoGevraagd, this, &Programma::ToonGebruik);
    connect(spel_, &Spelscherm::Nagekeken, this, &Programma::BewaarRonde);
    spel_->showMaximized();
    return spel_;
}

Eindscherm* Programma::ToonEinde() {
    if (einde_) return einde_;
    einde_ = new Eindscherm(Naam, diensten.programmaMap);
    einde_->setAttribute(Qt::WA_DeleteOnClose);
    connect(einde_, &Eindscherm::Afgelopen, this, &Programma::Beeindig);
    einde_->showMaximized();
    diensten.spreker.Zeg(ZegBedankt());
    return einde_;
}

Helpvenster* Programma::ToonHelp() {
    help_.removeAll(nullptr);
    auto* venster = new Helpvenster(diensten.programmaMap, spel_);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    Vensterwacht::SluitAlsWeg(venster);
    help_.append(venster);
    venster->show();
    // The help window takes the keyboard, as a new window does, so Escape closes it at once
    // also for a child at the keyboard; a click on the game screen still plays on beside it.
    venster->raise();
    venster->activateWindow();
    return venster;
}

QList<Helpvenster*> Programma::helpVensters() const {
    QList<Helpvenster*> open;
    for (const QPointer<Helpvenster>& venster : help_)
        if (venster) open.append(venster);
    return open;
}

Gebruiksscherm* Programma::ToonGebruik() {
    if (gebruik_) return gebruik_;   // a second click of a double click
    gebruik_ = new Gebruiksscherm(diensten.programmaMap, diensten.linkOpener);
    gebruik_->setAttribute(Qt::WA_DeleteOnClose);
    // Taken away from outside, the agreement still brings back the game it hides.
    Vensterwacht::SluitAlsWeg(gebruik_);
    connect(gebruik_, &Gebruiksscherm::ResultatenGevraagd, this, &Programma::ToonResultaten);
    connect(gebruik_, &Gebruiksscherm::Akkoord, this, [this] {
        // The same game screen comes back, as it was, before the agreement goes; the help
        // windows that were open stay in front of it.
        if (!spel_) return;
        spel_->show();
        spel_->activateWindow();
        for (Helpvenster* venster : helpVensters()) {
            venster->show();
            venster->raise();
        }
    });
    gebruik_->showMaximized();
    // The help windows belong to the game screen: they step aside with it, and go on scrolling.
    for (Helpvenster* venster : helpVensters()) venster->hide();
    if (spel_) spel_->hide();
    return gebruik_;
}

void Programma::Beeindig() {
    if (resultaten_) resultaten_->hide();
    for (Helpvenster* venster : helpVensters()) venster->hide();
    for (QWidget* scherm : std::initializer_list<QWidget*>{gebruik_, einde_, spel_, intro_})
        if (scherm) scherm->hide();
    // The windows are gone already; the music dies away in the moment the program takes to end,
    // and the rounds that still wait get that moment to go in (the rest waits for the next start).
    if (uitslagen_) uitslagen_->Sluit();
    diensten.mediaSpeler.Wegsterven();
    QCoreApplication::exit(0);
}

void Programma::BewaarRonde() {
    if (!spel_) return;
    const QString naam = Naam.isEmpty() ? QString::fromUtf8(intro::GeenNaam) : Naam;
    const Uitslag uitslag = MaakUitslag(spel_->ronde(), naam, QDateTime::currentDateTime());
    if (oefening_) oefening_->Nagekeken(uitslag);
    if (uitslagen_) uitslagen_->Bewaar(uitslag);
}

Resultatenscherm* Programma::ToonResultaten() {
    if (resultaten_) return resultaten_;   // a second click of a double click
    std::optional<Toestand> toestand;
    if (uitslagen_) {
        // The rounds just played are in the book before the adult reads it, when that takes a
        // moment; the window never waits longer for a file another program holds.
        uitslagen_->WachtTotBijgewerkt(std::chrono::milliseconds(300));
        toestand = uitslagen_->toestand();
    }
    const std::filesystem::path bestand = uitslagen_ ? uitslagen_->bestand() : UitslagenBestand();
    resultaten_ = new Resultatenscherm(bestand, toestand, QDateTime::currentDateTime(), klas_);
    resultaten_->setAttribute(Qt::WA_DeleteOnClose);
    if (klaszender_)
        resultaten_->zendstand = [zender = klaszender_] {
            const Klaszender::Stand stand = zender->stand();
            if (!stand.fout.isEmpty())
                return QStringLiteral("De rondes van deze computer wachten op de klasserver, want %1").arg(stand.fout);
            return stand.verbonden ? QStringLiteral("De rondes van deze computer gaan naar de klasserver.")
                                   : QStringLiteral(
                                         "De rondes van deze computer gaan naar de klasserver zodra die te "
                                         "bereiken is.");
        };
    Vensterwacht::SluitAlsWeg(resultaten_);
    // What the adult chooses or removes there holds in the game under way at once.
    connect(resultaten_, &Resultatenscherm::OefenkeuzeVeranderd, this,
            [this](const QString& naam, const Oefenkeuze& keuze) {
                if (!oefening_) return;
                oefening_->ZetKeuze(naam, keuze);
                if (naam == Naam) DeelVoorKind({});
            });
    connect(resultaten_, &Resultatenscherm::KindVerwijderd, this, [this](const QString& naam) {
        if (!oefening_) return;
        oefening_->Vergeet(naam);
        if (naam == Naam) DeelVoorKind({});
    });
    if (uitslagen_) {
        // Rounds that wait go in later: the screen says so and shows them then.
        auto* volg = new QTimer(resultaten_);
        connect(volg, &QTimer::timeout, resultaten_, [this, vorige = *toestand]() mutable {
            const Toestand nu = uitslagen_->toestand();
            if (nu == vorige) return;
            vorige = nu;
            resultaten_->ZetToestand(nu);
        });
        volg->start(VolgUitslagenMs);
    }
    resultaten_->showMaximized();
    return resultaten_;
}
