// Guards the end of a run: the game screen's close icon and a window manager's close of the
// game screen both show the thanks before the game screen goes; the end screen thanks the
// child by name in plain text and, when its wait is over or it is closed from outside, ends the
// program with every window gone and the music stopped; but a close within the double-click
// interval after it appears (Alt+F4 pressed twice in a hurry) is ignored, so the child is
// always thanked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "game/gereedschap.h"
#include "game/pictogram.h"
#include "screens/einde_indeling.h"
#include "screens/programma.h"
#include "tests/gedeeld/pixels.h"
#include "tests/gedeeld/programmarun.h"
#include "tests/gedeeld/testdiensten.h"

namespace {

// Red ink on the end screen: the name.
int NaamInkt(Eindscherm* einde) {
    const QImage beeld = einde->grab().toImage();
    return Telling(beeld, beeld.rect(), Kleur(einde::Rood));
}

TEST_F(Run, TheEndScreenThanksByNameAsPlainText) {
    struct Geval {
        QString naam;
        QString getoond;
    };
    int inktVanX = 0;
    for (const auto& g : {Geval{"x", "x"}, Geval{"<b>x</b>", "<b>x</b>"}, Geval{"", "vriendje"}, Geval{"   ", "   "}}) {
        TestDiensten dd{KD_PROGRAMMAMAP};
        Programma p(dd.diensten);
        p.Naam = g.naam;
        Eindscherm* einde = p.ToonEinde();
        einde->resize(1042, 727);
        EXPECT_EQ(einde->naam(), g.getoond);
        const int inkt = NaamInkt(einde);
        if (g.naam == "x") inktVanX = inkt;
        if (g.naam == "<b>x</b>") {
            EXPECT_GT(inkt, 4 * inktVanX) << "the tags show as characters";
        }
        if (g.naam == "   ") {
            EXPECT_EQ(inkt, 0) << "blanks show as blanks";
        }
        EXPECT_EQ(einde->wachttijd->interval(), 3500);
        EXPECT_TRUE(einde->wachttijd->isActive());
        EXPECT_TRUE(einde->windowTitle() == QStringLiteral("  KRIMBO  DRAVEL"));
    }
}

TEST_F(Run, TheCloseIconShowsTheThanksAndTheGameScreenGoes) {
    programma.LaadMuziek();
    Spelscherm* spel = programma.ToonSpel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spel));
    QPointer<Spelscherm> weg(spel);
    bool eindeEerst = false;
    QObject::connect(spel, &QObject::destroyed,
                     [&] { eindeEerst = programma.einde() && programma.einde()->isVisible(); });
    Pictogram* sluiten = spel->gereedschap->iconen[4];
    QTest::mouseClick(sluiten, Qt::LeftButton, {}, sluiten->rect().center());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull()) << "the game screen is unloaded";
    EXPECT_TRUE(eindeEerst) << "the end screen shows before the game screen goes";
    ASSERT_NE(programma.einde(), nullptr);
    EXPECT_TRUE(programma.einde()->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Speelt) << "the music plays on under the thanks";
}

TEST_F(Run, AWindowManagerCloseOfTheGameScreenAlsoThanks) {
    Spelscherm* spel = programma.ToonSpel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spel));
    EXPECT_TRUE(spel->close());
    ASSERT_NE(programma.einde(), nullptr);
    EXPECT_TRUE(programma.einde()->isVisible());
}

// Past the time in which a close is taken for the rest of a hurried one.
void WachtDubbelklik() { QTest::qWait(QApplication::doubleClickInterval() + 50); }

TEST(Einde, SaysItIsDoneWhenItsWaitIsOverOrItIsClosed) {
    struct Geval {
        const char* hoe;
        void (*doe)(Eindscherm&);
    };
    for (const Geval& g :
         {Geval{"wait over", [](Eindscherm& e) { e.WachttijdTik(); }}, Geval{"closed from outside", [](Eindscherm& e) {
                                                                                 WachtDubbelklik();
                                                                                 e.close();
                                                                             }}}) {
        Eindscherm einde(QStringLiteral("Tijl"), KD_PROGRAMMAMAP);
        einde.show();
        QSignalSpy afgelopen(&einde, &Eindscherm::Afgelopen);
        EXPECT_EQ(afgelopen.count(), 0) << g.hoe;
        g.doe(einde);
        EXPECT_EQ(afgelopen.count(), 1) << g.hoe;
    }
}

TEST(Einde, IgnoresACloseWithinTheDoubleClickIntervalAfterItAppears) {
    const int interval = QApplication::doubleClickInterval();
    struct Geval {
        qint64 ms;   // after the screen appeared
        bool dicht;
    };
    for (const Geval& g :
         {Geval{0, false}, Geval{interval - 1, false}, Geval{interval, true}, Geval{interval + 2000, true}}) {
        Eindscherm einde(QStringLiteral("Tijl"), KD_PROGRAMMAMAP);
        einde.show();
        QSignalSpy afgelopen(&einde, &Eindscherm::Afgelopen);
        EXPECT_EQ(einde.Sluiten(g.ms), g.dicht) << g.ms << " ms";
        EXPECT_EQ(afgelopen.count(), g.dicht ? 1 : 0) << g.ms << " ms";
    }
}

TEST_F(Run, AltF4TwiceInAHurryStillThanksAndALaterCloseEnds) {
    programma.LaadMuziek();
    Spelscherm* spel = programma.ToonSpel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spel));
    EXPECT_TRUE(spel->close()) << "the first Alt+F4 closes the game screen";
    QPointer<Eindscherm> einde = programma.einde();
    ASSERT_NE(einde, nullptr);
    einde->wachttijd->stop();   // only a close may end this run
    EXPECT_FALSE(einde->close()) << "the second, in a hurry, is ignored";
    EXPECT_TRUE(einde->isVisible()) << "the thanks stays";
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Speelt) << "the run goes on";
    // Later, a close ends the run at once, in the program's own event loop.
    QTimer::singleShot(QApplication::doubleClickInterval() + 50, einde, [einde] { einde->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(einde.isNull() || !einde->isVisible());
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Gestopt);
}

TEST_F(Run, TheEndEndsTheProgramWithTheMusicStopped) {
    struct Geval {
        const char* hoe;
        void (*doe)(Eindscherm*);
    };
    for (const Geval& g : {Geval{"wait over", [](Eindscherm* e) { e->WachttijdTik(); }},
                           Geval{"closed from outside", [](Eindscherm* e) {
                                     e->wachttijd->stop();   // the close, not the wait, ends it
                                     WachtDubbelklik();
                                     e->close();
                                 }}}) {
        TestDiensten dd{KD_PROGRAMMAMAP};
        Programma p(dd.diensten);
        p.LaadMuziek();   // its load starts the start-up tune
        p.ToonSpel();
        Eindscherm* einde = p.ToonEinde();
        ASSERT_EQ(dd.media.toestand(), Speeltoestand::Speelt) << g.hoe;
        // The program's own event loop, fresh for each way of ending.
        QTimer::singleShot(0, einde, [einde, &g] { g.doe(einde); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        EXPECT_EQ(QApplication::exec(), 0) << g.hoe << ": the program ends with status 0";
        EXPECT_EQ(dd.media.toestand(), Speeltoestand::Gestopt) << g.hoe;
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << g.hoe << ": " << w->objectName().toStdString();
    }
}

}   // namespace
