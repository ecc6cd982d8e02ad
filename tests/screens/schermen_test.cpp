// Guards a whole run as a child meets it: the intro as a card in the middle of the screen,
// its start-up sequence (music, game screen with a dealt round, the name prompt asked once
// even when timer ticks arrive while it is open, the name kept exactly or "vriendje"), an
// intro closed early that ends the program, and the end screen that thanks the child by name
// in plain text and ends the program with every window gone and the music stopped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "einde_indeling.h"
#include "pictogram.h"
#include "pixels.h"
#include "programma.h"
#include "testdiensten.h"

namespace {

class Run : public ::testing::Test {
protected:
    void TearDown() override {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TestDiensten d{KD_PROGRAMMAMAP, nullptr, "/tmp/kd-elders"};
    Programma programma{d.diensten};
};

TEST_F(Run, TheIntroIsACardInTheMiddleOfTheScreen) {
    frmIntro* intro = programma.ToonIntro();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
    EXPECT_EQ(intro->size(), QSize(446, 343));   // 6690 x 5145 twips
    EXPECT_TRUE(intro->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(intro->windowType(), Qt::Tool) << "not in the task bar";
    EXPECT_EQ(intro->Timer1->interval(), 3000);
    EXPECT_TRUE(intro->Timer1->isActive());
    const QRect scherm = intro->screen()->availableGeometry();
    EXPECT_LE(std::abs(intro->geometry().center().x() - scherm.center().x()), 1);
    EXPECT_LE(std::abs(intro->geometry().center().y() - scherm.center().y()), 1);
    EXPECT_TRUE(d.media.oproepen.empty()) << "nothing starts before the timer";
    EXPECT_EQ(programma.spel(), nullptr);
}

TEST_F(Run, TheSequenceStartsTheMusicDealsTheRoundAndAsksTheName) {
    frmIntro* intro = programma.ToonIntro();
    bool speeltBijVraag = false, gedeeldBijVraag = false;
    d.naam.antwoord = QStringLiteral("Tijl");
    d.naam.tijdensVraag = [&] {
        speeltBijVraag = d.media.Speeltoestand() == MediaSpeler::Speelt;
        gedeeldBijVraag = programma.spel() && programma.spel()->isVisible() &&
                          !programma.spel()->ronde().imgVoorwerp[0].Picture.empty();
    };
    intro->Timer1_Timer();
    EXPECT_TRUE(speeltBijVraag) << "the music plays when the prompt opens";
    EXPECT_TRUE(gedeeldBijVraag) << "the first round is dealt when the prompt opens";
    const std::string start = "bestand /tmp/kd-elders/Geluid/cooleys.mid";
    EXPECT_EQ(d.media.oproepen, (std::vector<std::string>{start, "start", "stop", "start", start, "start", "stop", "start"}));
    ASSERT_EQ(d.naam.gevraagd.size(), 1u);
    EXPECT_EQ(d.naam.gevraagd[0].first,
              QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\nGebruik in dit scherm even de knop "
                             "'HELP'\r\nvoor iets meer uitleg bij dit programma."));
    EXPECT_EQ(d.naam.gevraagd[0].second, QStringLiteral("JE NAAM IS ..."));
    EXPECT_EQ(d.naam.ouder, programma.spel());
    EXPECT_EQ(programma.Naam, QStringLiteral("Tijl"));
    EXPECT_FALSE(intro->isVisible()) << "the intro closes";
    EXPECT_TRUE(programma.spel()->isVisible());
    EXPECT_TRUE(programma.spel()->windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(Run, TheNameIsKeptExactlyOrIsVriendje) {
    struct Geval { std::optional<QString> antwoord; QString naam; };
    const QString lang = QStringLiteral("Anne-Fleur Charlotte Maria van der Linde");
    for (const auto& g : {Geval{std::nullopt, "vriendje"}, Geval{QString(), "vriendje"}, Geval{"   ", "   "},
                          Geval{lang, lang}, Geval{"<b>x</b>", "<b>x</b>"}, Geval{"Zoë", "Zoë"}}) {
        TestDiensten dd{KD_PROGRAMMAMAP};
        Programma p(dd.diensten);
        dd.naam.antwoord = g.antwoord;
        p.ToonIntro()->Timer1_Timer();
        EXPECT_EQ(p.Naam, g.naam) << g.naam.toStdString();
        EXPECT_EQ(p.ToonEinde()->lblNaam, g.naam) << "the end screen shows it";
    }
    EXPECT_EQ(lang.size(), 40);
}

TEST_F(Run, TicksWhileThePromptIsOpenDoNotAskAgain) {
    frmIntro* intro = programma.ToonIntro();
    // The prompt stays open longer than the intro's interval, with events flowing.
    d.naam.tijdensVraag = [] { QTest::qWait(3300); };
    intro->Timer1_Timer();
    EXPECT_EQ(d.naam.gevraagd.size(), 1u);
    EXPECT_EQ(std::count(d.media.oproepen.begin(), d.media.oproepen.end(), "start"), 4);
}

TEST_F(Run, ClosingTheIntroEarlyEndsTheProgram) {
    frmIntro* intro = programma.ToonIntro();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(intro));
    // The program's own event loop ends when the intro is closed (Alt+F4) before its timer.
    QTimer::singleShot(0, intro, &QWidget::close);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(programma.intro(), nullptr) << "its timer went with it";
    EXPECT_EQ(programma.spel(), nullptr);
    EXPECT_TRUE(d.media.oproepen.empty());
}

// Red ink on the end screen: the name.
int NaamInkt(frmEinde* einde) {
    const QImage beeld = einde->grab().toImage();
    return Telling(beeld, beeld.rect(), Kleur(einde::Rood));
}

TEST_F(Run, TheEndScreenThanksByNameAsPlainText) {
    struct Geval { QString naam; QString getoond; };
    int inktVanX = 0;
    for (const auto& g : {Geval{"x", "x"}, Geval{"<b>x</b>", "<b>x</b>"}, Geval{"", "vriendje"}, Geval{"   ", "   "}}) {
        TestDiensten dd{KD_PROGRAMMAMAP};
        Programma p(dd.diensten);
        p.Naam = g.naam;
        frmEinde* einde = p.ToonEinde();
        einde->resize(1042, 727);
        EXPECT_EQ(einde->lblNaam, g.getoond);
        const int inkt = NaamInkt(einde);
        if (g.naam == "x") inktVanX = inkt;
        if (g.naam == "<b>x</b>") {
            EXPECT_GT(inkt, 4 * inktVanX) << "the tags show as characters";
        }
        if (g.naam == "   ") {
            EXPECT_EQ(inkt, 0) << "blanks show as blanks";
        }
        EXPECT_EQ(einde->Timer1->interval(), 3500);
        EXPECT_TRUE(einde->Timer1->isActive());
        EXPECT_TRUE(einde->windowTitle() == QStringLiteral("  KRIMBO  DRAVEL"));
    }
}

TEST_F(Run, TheCloseIconShowsTheThanksAndTheGameScreenGoes) {
    programma.LaadMuziek();
    frmKrimboDravel* spel = programma.ToonSpel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spel));
    QPointer<frmKrimboDravel> weg(spel);
    bool eindeEerst = false;
    QObject::connect(spel, &QObject::destroyed, [&] { eindeEerst = programma.einde() && programma.einde()->isVisible(); });
    Pictogram* sluiten = spel->pictogrammen[4];
    QTest::mouseClick(sluiten, Qt::LeftButton, {}, sluiten->rect().center());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull()) << "the game screen is unloaded";
    EXPECT_TRUE(eindeEerst) << "the end screen shows before the game screen goes";
    ASSERT_NE(programma.einde(), nullptr);
    EXPECT_TRUE(programma.einde()->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(d.media.Speeltoestand(), MediaSpeler::Speelt) << "the music plays on under the thanks";
}

TEST_F(Run, AWindowManagerCloseOfTheGameScreenAlsoThanks) {
    frmKrimboDravel* spel = programma.ToonSpel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spel));
    EXPECT_TRUE(spel->close());
    ASSERT_NE(programma.einde(), nullptr);
    EXPECT_TRUE(programma.einde()->isVisible());
}

TEST_F(Run, TheEndEndsTheProgramWithTheMusicStopped) {
    programma.LaadMuziek();
    programma.ToonSpel();
    frmEinde* einde = programma.ToonEinde();
    QEventLoop lus;
    QTimer::singleShot(0, einde, &frmEinde::Timer1_Timer);
    QTimer::singleShot(5000, &lus, [&] { lus.exit(99); });
    EXPECT_EQ(lus.exec(), 0) << "the program ends with status 0";
    EXPECT_EQ(d.media.Speeltoestand(), MediaSpeler::Gestopt);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

}  // namespace
