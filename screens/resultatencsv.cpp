// The CSV of the results screen: the rounds of this computer's book, or of the whole class when
// the screen shows the class, streamed on a thread of their own a round at a time.
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

#include "klas/klaslezer.h"
#include "screens/resultatenscherm.h"
#include "uitslagen/csvbestand.h"

namespace {

// How much CSV is gathered before it goes to the disk: few writes, little memory.
constexpr qsizetype CsvBlok = 1 << 16;

// A reason said inside a sentence of its own.
QString ZonderPunt(QString reden) {
    if (reden.endsWith(u'.')) reden.chop(1);
    return reden;
}

using Elk = std::function<bool(const Uitslag&)>;

// Every round of the book at `boek`; `totaal` says how many there are before the first comes.
bool BoekCsv(const QString& boek, const Elk& elk, qint64& totaal) {
    const Leesverbinding verbinding(boek, 5000);
    totaal = verbinding.open() ? TelRondes(verbinding.database()) : -1;
    return totaal >= 0 && LoopRondes(verbinding.database(), elk);
}

bool KlasCsv(const Klasinstellingen& klas, const Elk& elk, qint64& totaal, QString& fout) {
    const Klasverbinding verbinding(klas);
    totaal = verbinding.leraar() ? TelKlasrondes(verbinding.database()) : -1;
    if (!verbinding.leraar()) fout = verbinding.fout();
    return totaal >= 0 && LoopKlasrondes(verbinding.database(), elk, fout);
}

}   // namespace

void Resultatenscherm::Exporteer() {
    if (uitvoer_.joinable()) return;   // one CSV at a time
    // Never the program's folder, which the user cannot write.
    const auto map = [](QStandardPaths::StandardLocation plek) {
        return std::filesystem::path(QFile::encodeName(QStandardPaths::writableLocation(plek)).toStdString());
    };
    const std::filesystem::path begin = BeginMap(LeesOnthoudenMap(onthoudenMap), map(QStandardPaths::DocumentsLocation),
                                                 map(QStandardPaths::HomeLocation));
    const QString pad = kiesCsvBestand ? kiesCsvBestand(Pad(begin / "resultaten.csv")) : QString();
    if (pad.isEmpty()) return;
    const std::filesystem::path bestand = QFile::encodeName(pad).toStdString();
    stopCsv_ = false;
    knopBewaarCsv->setEnabled(false);
    voortgangCsv->setValue(0);
    voortgangCsv->show();
    knopStopCsv->show();
    knopStopCsv->setFocus(Qt::OtherFocusReason);   // the button just pressed has gone grey
    Meld(QStringLiteral("De resultaten worden bewaard in %1 ...").arg(pad));
    // On a thread of its own, a round at a time: the window goes on, memory stays small.
    // The rounds of what the screen shows: the whole class, or this computer's.
    const std::optional<Klasinstellingen> klas = klasGetoond() ? klas_ : std::nullopt;
    uitvoer_ = std::thread([this, pad, bestand, klas, boek = Pad(bestand_), zone = QTimeZone::systemTimeZone()] {
        QString waarom;
        bool gestopt = false;
        {
            HeelBestand uit(bestand);
            qint64 totaal = 0, gedaan = 0;
            int procent = 0;
            QByteArray blok = CsvKop();
            const auto elk = [&](const Uitslag& ronde) {
                if (stopCsv_) return !(gestopt = true);
                blok += CsvRegels(ronde, zone);
                if (blok.size() >= CsvBlok && uit.Schrijf(blok)) blok.clear();
                if (const int nu = static_cast<int>(100 * ++gedaan / std::max<qint64>(totaal, 1)); nu != procent) {
                    procent = nu;
                    QMetaObject::invokeMethod(voortgangCsv, [this, nu] { voortgangCsv->setValue(nu); });
                }
                return !uit.fout();
            };
            QString klasfout;
            const bool gelezen = klas ? KlasCsv(*klas, elk, totaal, klasfout) : BoekCsv(boek, elk, totaal);
            uit.Schrijf(blok);
            if (!gestopt && !uit.fout() && !gelezen)
                waarom =
                    klas ? QStringLiteral("de klasserver kon niet gelezen worden, want %1").arg(ZonderPunt(klasfout))
                         : QStringLiteral("de resultaten konden niet gelezen worden");
            if (!gestopt && waarom.isEmpty())
                if (const std::error_code fout = uit.Af()) waarom = Waarom(fout);
        }
        QMetaObject::invokeMethod(this, [this, pad, waarom, gestopt] { Bewaard(pad, waarom, gestopt); });
    });
}

void Resultatenscherm::StopExport() { stopCsv_ = true; }

void Resultatenscherm::Bewaard(const QString& pad, const QString& waarom, bool gestopt) {
    uitvoer_.join();
    voortgangCsv->hide();
    const bool focus = knopStopCsv->hasFocus();
    knopBewaarCsv->setEnabled(!kinderen_.empty());
    if (focus) knopBewaarCsv->setFocus(Qt::OtherFocusReason);
    knopStopCsv->hide();
    if (gestopt)
        Meld(QStringLiteral("Het bewaren is gestopt; er is geen bestand %1 gemaakt.").arg(pad));
    else if (!waarom.isEmpty())
        Meld(QStringLiteral("Kan de resultaten niet bewaren in %1: %2.").arg(pad, waarom), true);
    else
        Meld(QStringLiteral("De resultaten zijn bewaard in %1.").arg(pad));
    if (!gestopt && waarom.isEmpty())
        OnthoudMap(onthoudenMap, std::filesystem::path(QFile::encodeName(pad).toStdString()).parent_path());
}
