// Renders the game's screens to PNG files for review, without a display:
//   schermafdruk <folder>
// writes intro.png; at 808 x 584 (the design size), 1024 x 768, 1920 x 1080 and 3840 x 2160
// spel-<b>x<h>-spelen.png, -slepen.png, -nagekeken.png and -muziek.png (a fresh round, a picture
// dragged over a bag, the check with three objects in their right bags and one in a wrong bag,
// the tune panel open with the music off; at every size but the largest also -toets-focus.png
// and -toets-optillen.png, the keyboard focus on a picture and that picture lifted by the
// keyboard over bag 2); help.png, a help window halfway through its first pass;
// gebruik-<b>x<h>.png, the usage agreement; and einde-<b>x<h>.png, the thanks to a child called
// Tijl (also at 3840 x 2160); resultaten-<b>x<h>.png, the results of three children from a
// made-up book, with how far the last one counts (also at 3840 x 2160); klasoverzicht-<b>x<h>.png,
// the marks of those children per count at a glance.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "game/gereedschap.h"
#include "game/indeling.h"
#include "game/juichen.h"
#include "game/muziekpaneel.h"
#include "game/pictogram.h"
#include "game/spelscherm.h"
#include "platform/linkopener.h"
#include "platform/naamvraag.h"
#include "platform/programmamap.h"
#include "platform/toeval.h"
#include "screens/eindscherm.h"
#include "screens/gebruiksscherm.h"
#include "screens/helpvenster.h"
#include "screens/introscherm.h"
#include "screens/klasoverzicht.h"
#include "screens/programma.h"
#include "screens/resultatenscherm.h"
#include "sound/spreker.h"
#include "uitslagen/uitslagenboek.h"

namespace {

// A made-up book: three children with the counts on their bags and the moment of every drop.
// Ada drops nearly all right and quickly, Bram little above 4, Tijl more and more as the rounds go.
void VulBoek(const std::filesystem::path& bestand) {
    const QDateTime begin(QDate(2026, 12, 1), QTime(9, 0));
    Uitslagenboek boek(bestand, begin);
    for (int r = 0; r < 30; ++r) {
        for (const char* naam : {"Ada", "Bram", "Tijl"}) {
            Uitslag u{QString::fromUtf8(naam), begin.addSecs(600LL * r), 0, {}};
            u.labels = {1 + (r * 3) % 10, 1 + (r * 3 + 3) % 10, 1 + (r * 3 + 7) % 10};
            const int kan = naam[0] == 'A' ? 10 : naam[0] == 'B' ? 4 : 4 + r / 5;
            for (int i = 0; i < 5; ++i) {
                const int zak = i % 3, aantal = u.labels[static_cast<std::size_t>(zak)];
                const bool goed = aantal <= kan || (r + i * 7 + naam[0]) % 10 == 0;
                u.plaatjes[static_cast<std::size_t>(i)] = {aantal, goed ? zak + 1 : (zak + 1) % 3 + 1, goed,
                                                           (naam[0] == 'A' ? 1500 : 4000) * (i + 1)};
                u.score += goed ? 2 : 0;
            }
            boek.Schrijf(u);
        }
    }
}

void Muis(QWidget& scherm, QEvent::Type soort, QPointF plek) {
    QMouseEvent e(soort, plek, scherm.mapToGlobal(plek), Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&scherm, &e);
}

// A picture dragged onto a bag (1..3) as a child's hand does it.
void Sleep(Spelscherm& scherm, int object, int zak) {
    const Viewport& vp = scherm.viewport();
    Muis(scherm, QEvent::MouseButtonPress,
         vp.NaarPixels(indeling::Voorwerpen[static_cast<std::size_t>(object)]).center());
    const QPointF naar = vp.NaarPixels(indeling::Valvlakken[static_cast<std::size_t>(zak - 1)]).center();
    Muis(scherm, QEvent::MouseMove, naar);
    Muis(scherm, QEvent::MouseButtonRelease, naar);
}

int JuisteZak(const Ronde& ronde, int object) {
    for (int z = 0; z < 3; ++z)
        if (ronde.zak(z).aantal == ronde.voorwerp(object).aantal) return z + 1;
    return 1;
}

void Toets(QWidget& scherm, Qt::Key toets) {
    QWidget* doel = scherm.focusWidget() ? scherm.focusWidget() : &scherm;
    QKeyEvent in(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(doel, &in);
    QKeyEvent uit(QEvent::KeyRelease, toets, Qt::NoModifier);
    QApplication::sendEvent(scherm.focusWidget() ? scherm.focusWidget() : &scherm, &uit);
}

void Wacht(int ms) {
    QEventLoop wacht;
    QTimer::singleShot(ms, &wacht, &QEventLoop::quit);
    wacht.exec();
}

}   // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir uit(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    KlokToeval toeval;
    StilleSpeler speler;
    StilleMediaSpeler media;
    DialoogNaamVraag naam;
    BureaubladLinkOpener links;
    StilleSpreker stem;
    const Diensten diensten{ProgrammaMap(), ProgrammaMap(), toeval, speler, media, naam, links, stem};
    Programma programma(diensten);
    programma.Naam = QStringLiteral("Tijl");

    Introscherm* intro = programma.ToonIntro();
    intro->wachttijd->stop();
    QApplication::processEvents();
    intro->grab().save(uit.filePath(QStringLiteral("intro.png")));

    for (const QSize grootte : {QSize(808, 584), QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
        Spelscherm scherm(diensten, programma.Muziek());
        scherm.resize(grootte);
        scherm.show();
        QApplication::processEvents();
        const QString naam = QStringLiteral("spel-%1x%2-").arg(grootte.width()).arg(grootte.height());
        scherm.grab().save(uit.filePath(naam + "spelen.png"));

        const Viewport& vp = scherm.viewport();
        Muis(scherm, QEvent::MouseButtonPress, vp.NaarPixels(indeling::Voorwerpen[4]).center());
        Muis(scherm, QEvent::MouseMove, vp.NaarPixels(indeling::Valvlakken[1]).center());
        scherm.grab().save(uit.filePath(naam + "slepen.png"));
        Muis(scherm, QEvent::MouseButtonRelease, vp.NaarPixels(indeling::Ontwerp).bottomRight() - QPointF(2, 2));
        Wacht(400);   // until the copy has glided back

        if (grootte.width() < 3840) {
            Toets(scherm, Qt::Key_Down);
            Toets(scherm, Qt::Key_Down);
            QApplication::processEvents();
            scherm.grab().save(uit.filePath(naam + "toets-focus.png"));
            Toets(scherm, Qt::Key_Return);
            Toets(scherm, Qt::Key_Right);
            QApplication::processEvents();
            scherm.grab().save(uit.filePath(naam + "toets-optillen.png"));
            Toets(scherm, Qt::Key_Escape);
            Wacht(400);
            scherm.setFocus();
        }

        for (int i = 0; i < 3; ++i) Sleep(scherm, i, JuisteZak(scherm.ronde(), i));
        Sleep(scherm, 3, JuisteZak(scherm.ronde(), 3) % 3 + 1);
        scherm.knopJuist->click();
        QApplication::processEvents();
        scherm.grab().save(uit.filePath(naam + "nagekeken.png"));

        if (media.toestand() == Speeltoestand::Speelt) scherm.gereedschap->iconen[Gereedschap::Muziek]->click();
        scherm.gereedschap->iconen[Gereedschap::Keuze]->click();
        scherm.gereedschap->paneel->Kies(3);
        QApplication::processEvents();
        scherm.grab().save(uit.filePath(naam + "muziek.png"));
        scherm.gereedschap->paneel->Ok();

        // A round of 10 op 10: the stars half way up.
        scherm.knopNogEens->click();
        for (int i = 0; i < 5; ++i) Sleep(scherm, i, JuisteZak(scherm.ronde(), i));
        scherm.knopJuist->click();
        Wacht(JuichMs / 3);
        scherm.grab().save(uit.filePath(naam + "juichen.png"));
        scherm.setAttribute(Qt::WA_DeleteOnClose, false);
    }

    {
        Helpvenster help(ProgrammaMap());
        help.stapklok->stop();
        help.show();
        for (int tik = 0; tik < 400; ++tik) help.Stap();
        QApplication::processEvents();
        help.grab().save(uit.filePath(QStringLiteral("help.png")));
    }

    for (const QSize grootte : {QSize(808, 584), QSize(1920, 1080)}) {
        Gebruiksscherm gebruik(ProgrammaMap(), links);
        gebruik.resize(grootte);
        gebruik.show();
        QApplication::processEvents();
        gebruik.grab().save(
            uit.filePath(QStringLiteral("gebruik-%1x%2.png").arg(grootte.width()).arg(grootte.height())));
    }

    for (const QSize grootte : {QSize(808, 584), QSize(1920, 1080), QSize(3840, 2160)}) {
        Eindscherm einde(programma.Naam, diensten.programmaMap);
        einde.wachttijd->stop();
        einde.resize(grootte);
        einde.show();
        QApplication::processEvents();
        einde.grab().save(uit.filePath(QStringLiteral("einde-%1x%2.png").arg(grootte.width()).arg(grootte.height())));
    }
    QTemporaryDir boekMap;
    const std::filesystem::path boek =
        QFile::encodeName(boekMap.filePath(QStringLiteral("uitslagen.sqlite"))).toStdString();
    VulBoek(boek);
    for (const QSize grootte : {QSize(808, 584), QSize(1920, 1080), QSize(3840, 2160)}) {
        Resultatenscherm resultaten(boek, std::nullopt, QDateTime::currentDateTime());
        resultaten.WachtTotKlaar();   // the results are read on a thread of their own
        resultaten.lijstKinderen->setCurrentRow(2);
        resultaten.resize(grootte);
        resultaten.show();
        QApplication::processEvents();
        resultaten.grab().save(
            uit.filePath(QStringLiteral("resultaten-%1x%2.png").arg(grootte.width()).arg(grootte.height())));
        Klasoverzicht* overzicht = resultaten.ToonKlasoverzicht();
        overzicht->showNormal();
        overzicht->resize(grootte);
        QApplication::processEvents();
        overzicht->grab().save(
            uit.filePath(QStringLiteral("klasoverzicht-%1x%2.png").arg(grootte.width()).arg(grootte.height())));
    }
    return 0;
}
