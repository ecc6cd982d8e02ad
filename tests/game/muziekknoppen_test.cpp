// Guards the music icons and the tune panel of the game screen as a child clicks them, with
// the mouse and the keyboard, on a computer with and without sound, and the close icon and the
// window manager that both ask for the end once.
#include "tests/game/spelschermtest.h"

namespace {

// The music icons and the tune panel, clicked as a child clicks them.
// A host loaded before the game screen, as at start-up: the start-up tune plays.
struct GeladenMuziek : Achtergrondmuziek {
    explicit GeladenMuziek(MediaSpeler& speler) : Achtergrondmuziek(speler, "/tmp/kd-huidig") { Laad(); }
};

class MuziekKnoppen : public ::testing::Test {
protected:
    void SetUp() override {
        scherm.resize(808, 584);
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    }
    Pictogram* Luidspreker() { return scherm.gereedschap->iconen[1]; }
    Pictogram* Noten() { return scherm.gereedschap->iconen[2]; }
    void Klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    TestDiensten d{KD_PROGRAMMAMAP};
    GeladenMuziek muziek{d.media};
    Spelscherm scherm{d.diensten, muziek};
};

TEST_F(MuziekKnoppen, TheLoudspeakerSwitchesTheMusicAndShowsWhetherItIsOn) {
    EXPECT_FALSE(Luidspreker()->Doorgestreept());
    Klik(Luidspreker());
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Gestopt);
    EXPECT_TRUE(Luidspreker()->Doorgestreept()) << "a child who hears nothing sees why";
    Klik(Luidspreker());
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Speelt);
    EXPECT_FALSE(Luidspreker()->Doorgestreept());
    // A tune that stops by itself shows at the next turn of the title.
    d.media.stand = Speeltoestand::Gestopt;
    scherm.TitelTik();
    EXPECT_TRUE(Luidspreker()->Doorgestreept());
}

TEST_F(MuziekKnoppen, OnAComputerWithoutSoundTheLoudspeakerSaysSoAndStillSwitches) {
    const QImage aan = Luidspreker()->grab().toImage();
    Klik(Luidspreker());
    const QImage uit = Luidspreker()->grab().toImage();
    Klik(Luidspreker());
    EXPECT_FALSE(Luidspreker()->GeenGeluid());

    d.media.hoorbaar = false;
    scherm.TitelTik();
    EXPECT_TRUE(Luidspreker()->GeenGeluid());
    EXPECT_EQ(Luidspreker()->toolTip(), QStringLiteral("geen geluid op deze computer"));
    const QImage stil = Luidspreker()->grab().toImage();
    EXPECT_NE(stil, aan) << "the look differs from the music on";
    EXPECT_NE(stil, uit) << "and from the music off";
    // The switch keeps the play state as it always did.
    Klik(Luidspreker());
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Gestopt);
    EXPECT_TRUE(Luidspreker()->Doorgestreept());
    EXPECT_TRUE(Luidspreker()->GeenGeluid());
}

TEST_F(MuziekKnoppen, ThePanelPlaysTheChoiceOnlyAtOKAndOnlyOKClosesIt) {
    Klik(Noten());
    ASSERT_TRUE(scherm.gereedschap->paneel->isVisible());
    EXPECT_FALSE(Noten()->isEnabled());
    Klik(Noten());   // a second click while the panel shows does nothing
    EXPECT_TRUE(scherm.gereedschap->paneel->isVisible());
    for (QRadioButton* optie : scherm.gereedschap->paneel->opties) EXPECT_FALSE(optie->isChecked());

    Klik(scherm.gereedschap->paneel->opties[6]);   // "regendansje"
    EXPECT_TRUE(scherm.gereedschap->paneel->opties[6]->isChecked());
    EXPECT_EQ(muziek.keuze, 6);
    EXPECT_EQ(d.media.gestart, "/tmp/kd-huidig/Geluid/cooleys.mid") << "nothing changes before O.K.";

    Klik(Luidspreker());   // works while the panel shows
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Gestopt);

    Klik(scherm.gereedschap->paneel->ok);
    EXPECT_FALSE(scherm.gereedschap->paneel->isVisible());
    EXPECT_TRUE(Noten()->isEnabled());
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Speelt) << "O.K. while the music is off plays the choice";
    EXPECT_EQ(d.media.gestart, "/tmp/kd-huidig/Geluid/singingrain.mid");
    EXPECT_FALSE(Luidspreker()->Doorgestreept());

    // The choice stays chosen on the panel.
    Klik(Noten());
    EXPECT_TRUE(scherm.gereedschap->paneel->opties[6]->isChecked());
}

TEST_F(MuziekKnoppen, TheIconsAndTheTunePanelWorkWithTheKeyboard) {
    Luidspreker()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Luidspreker(), Qt::Key_Space);
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Gestopt);
    QTest::keyClick(Luidspreker(), Qt::Key_Return);
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Speelt);

    Noten()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Noten(), Qt::Key_Enter);
    ASSERT_TRUE(scherm.gereedschap->paneel->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), scherm.gereedschap->paneel->opties[0]) << "the arrows choose at once";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(scherm.gereedschap->paneel->opties[2]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), scherm.gereedschap->paneel->opties[2]);
    EXPECT_EQ(muziek.keuze, DeuntjeVanOptie(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(scherm.gereedschap->paneel->isVisible()) << "Enter presses O.K.";
    EXPECT_EQ(d.media.gestart, "/tmp/kd-huidig/Geluid/ballet.mid") << "option 2, kleine symfonie";
    EXPECT_EQ(QApplication::focusWidget(), Noten()) << "back where the child was";
}

TEST(MuziekPaneelRand, ThePaleYellowStaysInsideTheFrameAtEverySize) {
    for (const QSize grootte : {QSize(808, 584), QSize(1920, 1080), QSize(3840, 2160)}) {
        Stil stil;
        stil.scherm.resize(grootte);
        stil.scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stil.scherm));
        QTest::mouseClick(stil.scherm.gereedschap->iconen[Gereedschap::Keuze], Qt::LeftButton);
        MuziekPaneel* paneel = stil.scherm.gereedschap->paneel;
        ASSERT_TRUE(paneel->isVisible());
        const QImage beeld = paneel->grab().toImage();
        // Right of the caption (on its own pale yellow), above the frame's top line, is the
        // screen's grey.
        const int kop = QFontMetrics(paneel->opties[0]->font()).height() / 3;
        const QRect bovenRechts(beeld.width() - beeld.width() / 10, 0, beeld.width() / 10 - 2, kop);
        EXPECT_EQ(Telling(beeld, bovenRechts, Kleur(indeling::BleekGeel)), 0) << grootte.width() << " wide";
        EXPECT_GT(Telling(beeld, bovenRechts, Kleur(Schermgrijs)), 0) << grootte.width() << " wide";
        const QRect binnen = beeld.rect().adjusted(4, beeld.height() / 2, -4, -4);
        EXPECT_GT(Telling(beeld, binnen, Kleur(indeling::BleekGeel)), binnen.width() * binnen.height() / 2)
            << "inside the frame it is pale yellow";
    }
}

TEST_F(MuziekKnoppen, OKWithoutAChoicePlaysTuneSeven) {
    Klik(Noten());
    Klik(scherm.gereedschap->paneel->ok);
    EXPECT_EQ(d.media.gestart, "/tmp/kd-huidig/Geluid/pipeswed.mid");
    EXPECT_EQ(d.media.toestand(), Speeltoestand::Speelt);
}

TEST_F(MuziekKnoppen, TheCloseIconAndTheWindowManagerBothAskForTheEndOnce) {
    QSignalSpy einde(&scherm, &Spelscherm::EindeGevraagd);
    QTest::mouseDClick(scherm.gereedschap->iconen[4], Qt::LeftButton, {},
                       scherm.gereedschap->iconen[4]->rect().center());
    Klik(scherm.gereedschap->iconen[4]);
    EXPECT_EQ(einde.count(), 1);
    EXPECT_FALSE(scherm.isVisible());

    Stil ander;
    ander.scherm.show();
    QSignalSpy ook(&ander.scherm, &Spelscherm::EindeGevraagd);
    EXPECT_TRUE(ander.scherm.close()) << "a close from the window manager";
    EXPECT_EQ(ook.count(), 1);
}

}   // namespace
