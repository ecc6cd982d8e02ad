// The part of the results screen that reads the whole class from the class server: on the
// reading thread, the children removed since the last read go from the server, the rounds older
// than the school keeps go at the first read, then the class is read as the book would be. What
// cannot be read there leaves this computer's results, and the line above says why.
#include <QListWidget>
#include <QPushButton>

#include "klas/klaslezer.h"
#include "platform/meldingen.h"
#include "screens/klasoverzicht.h"
#include "screens/resultatenscherm.h"
#include "uitslagen/oefenkeuze.h"

namespace {

constexpr int WachtOpBoek = 100;

}   // namespace

bool Resultatenscherm::LeesKlas(Gelezen& gelezen) {
    const Klasverbinding klas(*klas_);
    for (KlasWeg weg : lezingWeg_) {
        if (!klas.leraar())
            weg.fout = klas.fout();
        else if (!VerwijderUitKlas(klas.database(), weg.naam, weg.fout) && weg.fout.isEmpty())
            weg.fout = QStringLiteral("de klasserver gaf geen antwoord.");
        gelezen.weg.push_back(std::move(weg));
    }
    QString fout = klas.fout();
    if (klas.leraar() && opruimen_) {
        gelezen.opgeruimd = RuimKlasOp(klas.database(), klas_->bewaardagen, nu_, fout);
        opruimen_ = gelezen.opgeruimd < 0;   // tried again at the next read
    }
    if (klas.leraar() && gelezen.opgeruimd >= 0 && LeesKlasoverzicht(klas.database(), gelezen.kinderen, fout)) {
        gelezen.klas = gelezen.gelukt = true;
        QMetaObject::invokeMethod(
            this, [this, gelezen = std::move(gelezen)] { Toon(gelezen); }, Qt::QueuedConnection);
        GelezenStand stand = LeesKlasStand(klas.database());
        QMetaObject::invokeMethod(
            this, [this, stand = std::move(stand)] { StandGelezen(stand); }, Qt::QueuedConnection);
        return true;
    }
    gelezen.kinderen.clear();
    gelezen.opgeruimd = 0;
    gelezen.geenLeraar = klas.open() && !klas.leraar();
    gelezen.klasWaarom = fout;
    // Once per reason in a run, not at every read.
    if (!gelezen.geenLeraar && EersteKeer(MeldingKlas(), fout.toStdString()))
        qCWarning(MeldingKlas).noquote().nospace()
            << "the results show this computer only: the class server " << klas_->server << " cannot be read: " << fout;
    return false;
}

// On the reading thread: what every child of the class counts, from every round of the class in
// the order played; the adults' choices are those made on this computer.
Resultatenscherm::GelezenStand Resultatenscherm::LeesKlasStand(const QSqlDatabase& server) {
    GelezenStand gelezen;
    Boekles les;
    QString fout;
    const auto leer = [this, &les](const Uitslag& ronde) {
        les.peilen.Werkbij(AlsOefenronde(ronde));
        return !stopStand_;
    };
    gelezen.gelukt = LoopKlasrondes(server, leer, fout);
    {
        const Leesverbinding boek(Pad(bestand_), WachtOpBoek);
        if (boek.open()) LeesOefenkeuzes(boek.database(), les.keuzes);
    }
    gelezen.gestopt = stopStand_;
    if (gelezen.gelukt) gelezen.kinderen = Kindstanden(les);
    return gelezen;
}

void Resultatenscherm::ToonBron(const Gelezen& gelezen) {
    if (!klas_) return;
    bron_ = gelezen.klas ? Bron::Klas : Bron::Boek;
    QString tekst;
    bool probleem = false;
    if (gelezen.klas) {
        tekst = QStringLiteral("De resultaten van de hele klas, van de klasserver %1.").arg(klas_->server);
        if (gelezen.opgeruimd > 0)
            tekst += QStringLiteral(" %1 %2 van meer dan %3 %4 geleden zijn van de klasserver verwijderd.")
                         .arg(gelezen.opgeruimd)
                         .arg(gelezen.opgeruimd == 1 ? QStringLiteral("ronde") : QStringLiteral("rondes"))
                         .arg(klas_->bewaardagen)
                         .arg(klas_->bewaardagen == 1 ? QStringLiteral("dag") : QStringLiteral("dagen"));
    } else if (gelezen.geenLeraar) {
        tekst = bewaarTekst_ + QStringLiteral(" De resultaten van de hele klas kan alleen de leraar lezen.");
        if (zendstand) tekst += u' ' + zendstand();
        probleem = probleem_;   // as this computer's line said it
    } else {
        tekst = QStringLiteral(
                    "Alleen de resultaten van deze computer: de klasserver %1 kan nu niet gelezen worden, want %2")
                    .arg(klas_->server, gelezen.klasWaarom);
        probleem = true;
    }
    if (tekst == bronTekst_) return;   // said already; a later message stays
    bronTekst_ = tekst;
    Meld(tekst, probleem);
}

Klasoverzicht* Resultatenscherm::ToonKlasoverzicht() {
    if (!klasoverzicht_) {
        klasoverzicht_ = new Klasoverzicht(this);
        klasoverzicht_->setAttribute(Qt::WA_DeleteOnClose);
    }
    VulKlasoverzicht();
    klasoverzicht_->showMaximized();
    klasoverzicht_->raise();
    klasoverzicht_->activateWindow();
    return klasoverzicht_;
}

Klasoverzicht* Resultatenscherm::klasoverzicht() const { return klasoverzicht_; }

void Resultatenscherm::VulKlasoverzicht() {
    knopKlasoverzicht->setEnabled(!kinderen_.empty());
    if (!klasoverzicht_) return;
    const bool bekend = standlezing_ == Standlezing::Klaar;
    QString bron = klasGetoond() ? QStringLiteral("De hele klas, van de klasserver %1.").arg(klas_->server)
                                 : QStringLiteral("De kinderen op deze computer.");
    if (standlezing_ == Standlezing::Bezig) bron += QStringLiteral(" Wat elk kind telt, wordt nog uitgerekend ...");
    if (standlezing_ == Standlezing::Mislukt) bron += QStringLiteral(" Wat elk kind telt, kon niet gelezen worden.");
    klasoverzicht_->Zet(Klasrijen(kinderen_, bekend ? standen_ : std::map<QString, Kindstand>{}), bron);
}
