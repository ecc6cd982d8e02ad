// Guards the size of what opens over the game screen: the name prompt and a help window take
// the scale the game screen has on its screen, so on a screen of 3840 x 2160 without desktop
// scaling they, their letters and "Sluiten" are about twice as large as at 1920 x 1080, as the
// game is, and on every screen, down to 1024 x 768, they stand wholly within its free area, the
// help window at its own place counted from the corner of the game's screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <map>

#include "game/spelscherm.h"
#include "platform/naamvraag.h"
#include "screens/help_indeling.h"
#include "screens/helpvenster.h"
#include "screens/intro_indeling.h"
#include "sound/muziek.h"
#include "tests/gedeeld/pixels.h"
#include "tests/gedeeld/testdiensten.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

struct Maten {
    QRect vrij;                     // the screen's free area
    double spelK = 0, schaal = 0;   // the game screen's scale, and the one taken over it
    QRect help;                     // the help window's frame
    QSize helpBinnen;               // and its inside
    int helpLetter = 0;             // the letter size of "Sluiten"
    int helpInkt = 0;               // rows of white ink of one line of help text
    QRect vraag;                    // the name prompt's frame
    QSize vraagBinnen;
    int vraagLetter = 0;
    int vraagVeld = 0;      // the height of the name field
    int vraagPlaatje = 0;   // the size of the pictures on its buttons
};

// Rows of `beeld` with a white pixel in them.
int InktRijen(const QImage& beeld) {
    int rijen = 0;
    for (int y = 0; y < beeld.height(); ++y) rijen += Telling(beeld, QRect(0, y, beeld.width(), 1), Qt::white) > 0;
    return rijen;
}

class Schaal : public TijdelijkeMap {
protected:
    // The game screen maximised on `scherm`, with a help window and then the name prompt over it.
    Maten Meet(QScreen* scherm) {
        Schrijf("Data/Help.txt", "HHHH\r\n");
        Maten m;
        m.vrij = scherm->availableGeometry();
        TestDiensten d{KD_PROGRAMMAMAP};
        Achtergrondmuziek muziek(d.media, "/tmp/kd-elders");
        Spelscherm spel(d.diensten, muziek);
        spel.move(m.vrij.topLeft() + QPoint(20, 20));
        spel.showMaximized();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&spel));
        EXPECT_EQ(spel.screen(), scherm);
        m.spelK = spel.viewport().K();
        m.schaal = spel.Schaal();

        {
            Helpvenster help(map, &spel);
            help.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&help));
            help.stapklok->stop();
            m.help = help.frameGeometry();
            m.helpBinnen = help.size();
            m.helpLetter = help.knopSluiten->font().pixelSize();
            // The line's top rises from 299 to 260 design pixels: white, low in the picture.
            for (int tik = 0; tik < 40; ++tik) help.Stap();
            m.helpInkt = InktRijen(help.grab().toImage());
        }

        QTimer kijker;
        QObject::connect(&kijker, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            kijker.stop();
            m.vraag = box->frameGeometry();
            m.vraagBinnen = box->size();
            m.vraagLetter = box->font().pixelSize();
            if (const auto* veld = box->findChild<QLineEdit*>()) m.vraagVeld = veld->height();
            if (const auto* knop = box->findChild<QPushButton*>()) m.vraagPlaatje = knop->iconSize().height();
            box->reject();
        });
        kijker.start(5);
        DialoogNaamVraag().Vraag(&spel, QString::fromUtf8(intro::NaamVraag), QString::fromUtf8(intro::NaamTitel));
        return m;
    }

    // The three screens, by width.
    std::map<int, Maten> OpElkScherm() {
        std::map<int, Maten> maten;
        for (QScreen* scherm : QGuiApplication::screens()) maten[scherm->geometry().width()] = Meet(scherm);
        return maten;
    }
};

TEST_F(Schaal, ThePromptAndTheHelpWindowScaleWithTheGame) {
    const std::map<int, Maten> maten = OpElkScherm();
    ASSERT_EQ(maten.size(), 3u) << "the test runs on three screens";
    ASSERT_TRUE(maten.count(1024) && maten.count(1920) && maten.count(3840));
    for (const auto& [breedte, m] : maten) {
        EXPECT_NEAR(m.schaal, m.spelK, m.spelK * 0.005) << breedte << ": the game screen's own scale";
        EXPECT_TRUE(m.vrij.contains(m.help)) << breedte << ": the help window within the screen";
        EXPECT_TRUE(m.vrij.contains(m.vraag)) << breedte << ": the prompt within the screen";
        EXPECT_GT(m.helpInkt, 0) << breedte;
        // Where it fits, at its own place on the game's screen, at the game's scale.
        EXPECT_EQ(m.help.topLeft(),
                  m.vrij.topLeft() + Viewport(m.spelK, {}).NaarPixels(helpscherm::Plek.x, helpscherm::Plek.y).toPoint())
            << breedte;
    }
    const Maten &hd = maten.at(1920), &uhd = maten.at(3840);
    const auto maal = [](double groot, double klein) { return groot / klein; };
    for (const auto& [wat, verhouding] : std::initializer_list<std::pair<const char*, double>>{
             {"help window width", maal(uhd.helpBinnen.width(), hd.helpBinnen.width())},
             {"help window height", maal(uhd.helpBinnen.height(), hd.helpBinnen.height())},
             {"letters of Sluiten", maal(uhd.helpLetter, hd.helpLetter)},
             {"letters of the help text", maal(uhd.helpInkt, hd.helpInkt)},
             {"prompt width", maal(uhd.vraagBinnen.width(), hd.vraagBinnen.width())},
             {"prompt height", maal(uhd.vraagBinnen.height(), hd.vraagBinnen.height())},
             {"letters of the prompt", maal(uhd.vraagLetter, hd.vraagLetter)},
             {"name field", maal(uhd.vraagVeld, hd.vraagVeld)},
             {"pictures on the prompt's buttons", maal(uhd.vraagPlaatje, hd.vraagPlaatje)},
         })
        EXPECT_NEAR(verhouding, 2.0, 0.2) << wat << " at 3840 x 2160 against 1920 x 1080";
    // Beside the game, not at the design's own size: at 1920 x 1080 the game is larger than that.
    EXPECT_GT(hd.helpBinnen.width(), 561 * 1.5);
    EXPECT_GT(hd.vraagLetter, 16 * 1.5);
}

}   // namespace
