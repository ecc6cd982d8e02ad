// The part of the results screen that says how far the chosen child counts, and where an adult
// chooses how its rounds are dealt.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

#include "platform/labelontwerp.h"
#include "screens/beheersingsrij.h"
#include "screens/resultaten_indeling.h"
#include "screens/resultatenscherm.h"
#include "uitslagen/bewaarplaats.h"
#include "uitslagen/overzicht.h"

void Resultatenscherm::MaakStand() {
    standRegel = new QLabel(this);
    standRegel->setObjectName(QStringLiteral("standRegel"));
    standRegel->setTextFormat(Qt::PlainText);
    standRegel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    merken = new Beheersingsrij(this);
    merken->hide();
    keuzeAanpassen = new QCheckBox(QString::fromUtf8(resultaten::KeuzeAanpassenTekst), this);
    keuzeAanpassen->setObjectName(QStringLiteral("keuzeAanpassen"));
    keuzeVan = new QSpinBox(this);
    keuzeVan->setObjectName(QStringLiteral("keuzeVan"));
    keuzeVan->setAccessibleName(QStringLiteral("Aantallen van"));
    keuzeTot = new QSpinBox(this);
    keuzeTot->setObjectName(QStringLiteral("keuzeTot"));
    keuzeTot->setAccessibleName(QStringLiteral("Aantallen tot"));
    // Only what holds three counts can be chosen: the boxes stop there.
    keuzeVan->setRange(1, HoogsteAantal - KleinsteBereik + 1);
    keuzeTot->setRange(KleinsteBereik, HoogsteAantal);
    for (QSpinBox* grens : {keuzeVan, keuzeTot}) {
        grens->setKeyboardTracking(false);   // "10" typed is one choice, not a 1 first
        grens->setAlignment(Qt::AlignCenter);
    }
    connect(keuzeAanpassen, &QCheckBox::toggled, this, [this] { Kies(Houd::Van); });
    connect(keuzeVan, &QSpinBox::valueChanged, this, [this] { Kies(Houd::Van); });
    connect(keuzeTot, &QSpinBox::valueChanged, this, [this] { Kies(Houd::Tot); });
    ToonStand();
}

// On the reading thread, over the connection the list was read with.
Resultatenscherm::GelezenStand Resultatenscherm::LeesStand(const QSqlDatabase& db) {
    GelezenStand gelezen;
    Boekles les;
    gelezen.gelukt = LeesLes(db, {}, les, &stopStand_);
    gelezen.gestopt = stopStand_;
    if (gelezen.gelukt) gelezen.kinderen = Kindstanden(les);
    return gelezen;
}

void Resultatenscherm::StandGelezen(const GelezenStand& gelezen) {
    lezer_.join();
    leest_ = false;
    // A read stopped for a newer one leaves what was shown until that one is done.
    if (!gelezen.gestopt) {
        standlezing_ = gelezen.gelukt ? Standlezing::Klaar : Standlezing::Mislukt;
        if (gelezen.gelukt) standen_ = gelezen.kinderen;
        for (const auto& [naam, keuze] : gekozen_) standen_[naam].keuze = keuze;
        ToonStand();
        VulKlasoverzicht();
    }
    if (nogEens_) {
        nogEens_ = false;
        LeesOpnieuw();
    }
}

QString Resultatenscherm::GekozenNaam() const {
    const int rij = lijstKinderen->currentRow();
    return rij >= 0 && rij < static_cast<int>(kinderen_.size()) ? kinderen_[static_cast<std::size_t>(rij)].naam
                                                                : QString();
}

void Resultatenscherm::ToonStand() {
    const QString naam = GekozenNaam();
    const bool gekozen = !naam.isEmpty(), bekend = gekozen && standlezing_ == Standlezing::Klaar;
    const auto gevonden = standen_.find(naam);
    const Kindstand kind = bekend && gevonden != standen_.end() ? gevonden->second : Kindstand{};
    if (!gekozen)
        standRegel->clear();
    else if (standlezing_ == Standlezing::Bezig)
        standRegel->setText(QStringLiteral("Wat het kind telt, wordt nog uitgerekend ..."));
    else if (standlezing_ == Standlezing::Mislukt)
        standRegel->setText(QStringLiteral("Wat het kind telt, kon niet gelezen worden."));
    else
        standRegel->setText(StandTekst(kind));
    merken->Zet(kind.stand);
    merken->setVisible(bekend && kind.antwoorden >= AntwoordenVoorStand);
    // The choice shows as it is kept; it can be changed once it is known.
    const QSignalBlocker a(keuzeAanpassen), b(keuzeVan), c(keuzeTot);
    keuzeAanpassen->setChecked(kind.keuze.aanpassen);
    keuzeVan->setValue(kind.keuze.van);
    keuzeTot->setValue(kind.keuze.tot);
    for (QWidget* keuze : std::initializer_list<QWidget*>{keuzeAanpassen, keuzeVan, keuzeTot}) {
        keuze->setVisible(gekozen);
        keuze->setEnabled(bekend);
    }
    update();   // the words beside the boxes
}

void Resultatenscherm::Kies(Houd houd) {
    const QString naam = GekozenNaam();
    if (naam.isEmpty() || standlezing_ != Standlezing::Klaar) return;
    const Oefenkeuze keuze = Geldig({keuzeAanpassen->isChecked(), keuzeVan->value(), keuzeTot->value()}, houd);
    {
        const QSignalBlocker a(keuzeVan), b(keuzeTot);
        keuzeVan->setValue(keuze.van);
        keuzeTot->setValue(keuze.tot);
    }
    gekozen_[naam] = standen_[naam].keuze = keuze;
    standRegel->setText(StandTekst(standen_[naam]));
    const QString wie = naam.left(200), rondes = RondesTekst(keuze);
    // An adult's own choice: the wait for a busy file is theirs, as with a removal. A plain
    // connection, not the book's full opening with its check of every page: an arrow held on a
    // range box writes many times, however many rounds the book holds.
    const Leesverbinding boek(Pad(bestand_), 1000);
    if (boek.open() && BewaarOefenkeuze(boek.database(), naam, keuze))
        Meld(QStringLiteral("Voor %1 zijn de rondes nu %2.").arg(wie, rondes));
    else
        Meld(QStringLiteral("Voor %1 zijn de rondes nu %2, maar alleen tot het spel stopt: de keuze kon niet "
                            "bewaard worden.")
                 .arg(wie, rondes),
             true);
    emit OefenkeuzeVeranderd(naam, keuze);
}

void Resultatenscherm::PlaatsStand() {
    const Viewport& vp = viewport();
    namespace r = resultaten;
    const auto zet = [&vp](QWidget* w, const TwipRect& plaats, double punten) {
        w->setGeometry(vp.NaarPixels(plaats).toAlignedRect());
        w->setFont(Arial(punten, false, vp));
    };
    zet(standRegel, r::StandRegel, r::StandPunten);
    zet(merken, r::Merken, r::MerkPunten);
    zet(keuzeAanpassen, r::KeuzeAanpassen, r::KeuzePunten);
    zet(keuzeVan, r::KeuzeVan, r::KeuzePunten);
    zet(keuzeTot, r::KeuzeTot, r::KeuzePunten);
    // The box to tick grows with the words beside it.
    const int vak = std::max(13, vp.Lettergrootte(r::KeuzePunten));
    keuzeAanpassen->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(vak));
}

void Resultatenscherm::TekenStand(QPainter& p) {
    if (keuzeVan->isHidden()) return;
    for (const VasteTekst* label : {&resultaten::VanTekst, &resultaten::TotTekst})
        TekenLabel(p, viewport(), label->label, QString::fromUtf8(label->tekst));
}
