// Guards the game screen as a child uses it with the mouse or a finger, at two window sizes:
// pressing a picture and dragging it onto each bag, a release over a tally or beside the bags,
// "Juist ?" and "Nog eens" pressed in a hurry, held keys and hurried presses on a busy computer,
// a repaint only where the copy was and is, and the hand that shows what can be picked up.
#include "tests/game/spelschermtest.h"

namespace {

TEST_P(SpelschermTest, DraggingAPictureOntoEachBagDropsIt) {
    for (int z = 1; z <= 3; ++z) {
        Sleep(z - 1, z);
        const Zak& zak = ronde().zak(z - 1);
        EXPECT_TRUE(ronde().voorwerp(z - 1).inZak) << "bag " << z;
        EXPECT_EQ(zak.gevallen, 1);
        EXPECT_EQ(Turf(zak), "X");
        EXPECT_EQ(zak.vakjes[0].voorwerp, z - 1);
    }
    EXPECT_EQ(gevallen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}})) << "each drop is told once";
    EXPECT_FALSE(Vast());
}

TEST_P(SpelschermTest, AReleaseOverATallyCountsForItsBag) {
    const QPoint van = Midden(scherm, indeling::Voorwerpen[3]);
    const QPoint turf = Midden(scherm, indeling::Turven[1].plaats);
    QTest::mousePress(&scherm, Qt::RightButton, {}, van);
    QTest::mouseMove(&scherm, turf);
    QTest::mouseRelease(&scherm, Qt::RightButton, {}, turf);
    EXPECT_EQ(ronde().zak(1).gevallen, 1);
}

TEST_P(SpelschermTest, AReleaseBesideTheBagsChangesNothing) {
    Sleep(2, 0);
    EXPECT_FALSE(ronde().voorwerp(2).inZak);
    for (int z = 0; z < 3; ++z) EXPECT_EQ(ronde().zak(z).gevallen, 0);
    EXPECT_TRUE(gevallen.empty());
    // A press beside every picture starts no drag.
    QTest::mousePress(&scherm, Qt::LeftButton, {}, Midden(scherm, indeling::ScoreKop.plaats));
    EXPECT_FALSE(Vast());
    QTest::mouseRelease(&scherm, Qt::LeftButton, {}, Midden(scherm, indeling::Valvlakken[0]));
    EXPECT_EQ(ronde().zak(0).gevallen, 0);
}

TEST_P(SpelschermTest, AFullRoundScoresTenAndEnterDealsTheNext) {
    EXPECT_FALSE(scherm.knopJuist->hasFocus()) << "a stray Enter must not check a fresh round";
    for (int i = 0; i < 5; ++i) Sleep(i, JuisteZak(i));
    QTest::mouseClick(scherm.knopJuist, Qt::LeftButton);
    EXPECT_EQ(ronde().score(), 10);
    EXPECT_TRUE(scherm.knopJuist->isHidden());
    ASSERT_TRUE(scherm.knopNogEens->isVisible());
    EXPECT_TRUE(scherm.knopNogEens->hasFocus());

    QTest::qWait(QApplication::doubleClickInterval() + 50);   // a deliberate press, not the rest of the click
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(scherm.knopJuist->isVisible());
    EXPECT_TRUE(scherm.knopNogEens->isHidden());
    EXPECT_FALSE(scherm.knopJuist->hasFocus()) << "a second Enter must not check the new round";
    EXPECT_EQ(ronde().score(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ronde().voorwerp(i).inZak);
}

TEST_P(SpelschermTest, ADoubleClickOnJuistKeepsTheScoreInSight) {
    for (int i = 0; i < 5; ++i) Sleep(i, JuisteZak(i));
    // "Nog eens" appears under the pointer: the second click of a double click must not deal
    // the next round before the child saw the score.
    const ulong t = 1'000'000;
    Klik(scherm.knopJuist, t);
    Muis(scherm.knopNogEens, QEvent::MouseButtonDblClick, t + 250);   // the rest lands on it
    Muis(scherm.knopNogEens, QEvent::MouseButtonRelease, t + 300);
    EXPECT_EQ(ronde().score(), 10);
    EXPECT_EQ(ronde().fase(), Fase::Nagekeken);
    ASSERT_TRUE(scherm.knopNogEens->isVisible());

    Klik(scherm.knopNogEens, t + 1100);
    EXPECT_TRUE(scherm.knopJuist->isVisible()) << "a deliberate click deals the next round";
    // And "Juist ?", back in its place, ignores the rest of that click in turn.
    Muis(scherm.knopJuist, QEvent::MouseButtonDblClick, t + 1300);
    Muis(scherm.knopJuist, QEvent::MouseButtonRelease, t + 1350);
    EXPECT_TRUE(scherm.knopJuist->isVisible());
    EXPECT_EQ(ronde().fase(), Fase::Spelen) << "the new round is not checked";
}

// Clicks or Enter presses on "Juist ?" and what then lands on "Nog eens", by the times the child
// made them: in the first second after the check the score stays in sight, whatever the rhythm.
TEST_P(SpelschermTest, NogEensTakesNothingInTheFirstSecondAfterTheCheck) {
    struct Geval {
        const char* wat;
        bool toets;
        std::vector<ulong> daarna;   // ms after the press that checked
        Fase fase;
    };
    const Geval gevallen[] = {
        {"three clicks 250 ms apart", false, {250, 500}, Fase::Nagekeken},
        {"four clicks 250 ms apart", false, {250, 500, 750}, Fase::Nagekeken},
        {"a deliberate click a second later", false, {1050}, Fase::Spelen},
        {"Enter twice in a hurry", true, {150}, Fase::Nagekeken},
        {"Enter again after half a second", true, {600}, Fase::Nagekeken},
        {"a deliberate Enter a second later", true, {1050}, Fase::Spelen},
    };
    ulong t = 2'000'000;
    for (const Geval& g : gevallen) {
        if (ronde().fase() == Fase::Nagekeken) scherm.knopNogEens->click();
        for (int i = 0; i < 5; ++i) Sleep(i, JuisteZak(i));
        if (g.toets) {
            scherm.knopJuist->setFocus(Qt::TabFocusReason);
            Toets(scherm.knopJuist, Qt::Key_Return, t);
        } else {
            Klik(scherm.knopJuist, t);
        }
        ASSERT_EQ(ronde().fase(), Fase::Nagekeken) << g.wat;
        for (const ulong na : g.daarna)
            if (g.toets)
                Toets(scherm.knopNogEens, Qt::Key_Return, t + na);
            else
                Klik(scherm.knopNogEens, t + na);
        EXPECT_EQ(ronde().fase(), g.fase) << g.wat;
        t += 100'000;
    }
}

TEST_P(SpelschermTest, APressThatArrivesLateButWasMeantCounts) {
    // A busy computer delivers two presses of Enter one right after the other, but the child
    // made them half a second apart: the first lifts, the second drops.
    Toets(Qt::Key_Down);
    const ulong t = 4'000'000;
    Toets(scherm.plaatjes[0], Qt::Key_Return, t);
    ASSERT_TRUE(Vast());
    Toets(scherm.plaatjes[0], Qt::Key_Return, t + 450);
    EXPECT_EQ(ronde().zak(0).gevallen, 1);
    // Made 150 ms apart, the second press of a hurried pair does not lift the next picture.
    Toets(scherm.plaatjes[1], Qt::Key_Return, t + 600);
    EXPECT_FALSE(Vast());
}

// Keys and clicks as a child makes them, each with its own time, handed over all at once as a
// busy computer does: what counts.
TEST_P(SpelschermTest, HeldKeysAndHurriedPressesOnABusyComputer) {
    enum Wat { Druk, Los, Herhaal };
    struct Stap {
        Wat wat;
        Qt::Key toets;
        ulong na;   // ms after the start
    };
    const struct {
        const char* geval;
        std::vector<Stap> stappen;
        int gevallen;    // pictures dropped
        bool opgetild;   // a picture hangs over a bag at the end
    } gevallen[] = {
        {"Enter held, the repeats flagged",
         {{Druk, Qt::Key_Return, 0},
          {Herhaal, Qt::Key_Return, 500},
          {Herhaal, Qt::Key_Return, 533},
          {Herhaal, Qt::Key_Return, 566},
          {Los, Qt::Key_Return, 600}},
         0,
         true},
        {"Enter held, the repeats unflagged",
         {{Druk, Qt::Key_Return, 0},
          {Los, Qt::Key_Return, 500},
          {Druk, Qt::Key_Return, 500},
          {Los, Qt::Key_Return, 533},
          {Druk, Qt::Key_Return, 533},
          {Los, Qt::Key_Return, 566},
          {Druk, Qt::Key_Return, 566},
          {Los, Qt::Key_Return, 700}},
         0,
         true},
        {"Enter held, the repeats' releases lost",
         {{Druk, Qt::Key_Return, 0},
          {Druk, Qt::Key_Return, 500},
          {Druk, Qt::Key_Return, 533},
          {Los, Qt::Key_Return, 700}},
         0,
         true},
        {"Enter Enter 100 ms apart",
         {{Druk, Qt::Key_Return, 0},
          {Los, Qt::Key_Return, 50},
          {Druk, Qt::Key_Return, 100},
          {Los, Qt::Key_Return, 150}},
         0,
         true},
        {"Enter then Space 250 ms apart: lifts, then drops",
         {{Druk, Qt::Key_Return, 0}, {Los, Qt::Key_Return, 50}, {Druk, Qt::Key_Space, 250}, {Los, Qt::Key_Space, 300}},
         1,
         false},
        {"Space then Enter 250 ms apart: lifts, then drops",
         {{Druk, Qt::Key_Space, 0}, {Los, Qt::Key_Space, 50}, {Druk, Qt::Key_Return, 250}, {Los, Qt::Key_Return, 300}},
         1,
         false},
        {"1 then Enter 250 ms apart",
         {{Druk, Qt::Key_1, 0}, {Los, Qt::Key_1, 50}, {Druk, Qt::Key_Return, 250}, {Los, Qt::Key_Return, 300}},
         1,
         false},
        {"two presses 600 ms apart, delivered together",
         {{Druk, Qt::Key_Return, 0},
          {Los, Qt::Key_Return, 50},
          {Druk, Qt::Key_Return, 600},
          {Los, Qt::Key_Return, 650}},
         1,
         false},
    };
    ulong begin = 10'000'000;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        QTest::keyClick(&scherm, Qt::Key_Escape);   // whatever hung over a bag goes back
        QTest::qWait(250);                          // and has glided home
        plaatjes()[0]->setFocus(Qt::TabFocusReason);
        const int voor = ronde().zak(0).gevallen + ronde().zak(1).gevallen + ronde().zak(2).gevallen;
        for (const Stap& s : g.stappen) {
            QWidget* doel = QApplication::focusWidget();
            QKeyEvent e(s.wat == Los ? QEvent::KeyRelease : QEvent::KeyPress, s.toets, Qt::NoModifier, QString(),
                        s.wat == Herhaal);
            e.setTimestamp(begin + s.na);
            QApplication::sendEvent(doel, &e);
        }
        const int na = ronde().zak(0).gevallen + ronde().zak(1).gevallen + ronde().zak(2).gevallen;
        EXPECT_EQ(na - voor, g.gevallen);
        EXPECT_EQ(scherm.hand().toestand() == Hand::Toestand::Opgetild, g.opgetild);
        begin += 10'000;
    }

    // Two clicks on "Juist ?": pressed 80 ms apart but handed over late, together, the second
    // lands on "Nog eens" and does nothing; 1100 ms apart, it deals the next round.
    for (const auto& [tussen, fase] : {std::pair{80ul, Fase::Nagekeken}, std::pair{1100ul, Fase::Spelen}}) {
        if (ronde().fase() == Fase::Nagekeken) Klik(scherm.knopNogEens, begin);
        begin += 10'000;
        Klik(scherm.knopJuist, begin);
        Klik(scherm.knopNogEens, begin + tussen);
        EXPECT_EQ(ronde().fase(), fase) << tussen << " ms apart";
        begin += 10'000;
    }
}

// Writes down the parts of the screen that each repaint covers.
class Verfvlakken : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) vlakken.push_back(static_cast<QPaintEvent*>(e)->region().boundingRect());
        return false;
    }
    std::vector<QRect> vlakken;
};

TEST_P(SpelschermTest, ADragRepaintsOnlyWhereTheCopyWasAndIs) {
    const QPoint van = Midden(scherm, indeling::Voorwerpen[2]);
    QTest::mousePress(&scherm, Qt::LeftButton, {}, van);
    QApplication::processEvents();
    Verfvlakken verf;
    scherm.installEventFilter(&verf);
    const int stap = std::max(2, scherm.width() / 200);
    for (int i = 1; i <= 5; ++i) {
        QTest::mouseMove(&scherm, van + QPoint(0, i * stap));   // along the pictures, over no bag
        QApplication::processEvents();
    }
    scherm.removeEventFilter(&verf);
    ASSERT_FALSE(verf.vlakken.empty());
    const QRect object = scherm.viewport().NaarPixels(indeling::Voorwerpen[2]).toAlignedRect();
    for (const QRect& vlak : verf.vlakken) {
        EXPECT_LE(vlak.width(), object.width() + 8);
        EXPECT_LE(vlak.height(), object.height() + stap + 8) << "not the whole window";
    }
    QTest::mouseRelease(&scherm, Qt::LeftButton, {}, van);
}

TEST_P(SpelschermTest, ADropAfterTheCheckFillsAHiddenSlot) {
    QTest::mouseClick(scherm.knopJuist, Qt::LeftButton);
    EXPECT_EQ(ronde().score(), 0);
    Sleep(0, JuisteZak(0));
    const Zak& zak = ronde().zak(JuisteZak(0) - 1);
    EXPECT_EQ(Turf(zak), "X");
    EXPECT_EQ(Toon(zak.vakjes[0], true), Weergave::Verborgen);
    EXPECT_EQ(ronde().score(), 0);
}

TEST_P(SpelschermTest, TheHandShowsWhatCanBePickedUp) {
    const QPoint object = Midden(scherm, indeling::Voorwerpen[1]);
    QTest::mouseMove(&scherm, object);
    EXPECT_EQ(scherm.cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(&scherm, Qt::LeftButton, {}, object);
    EXPECT_EQ(scherm.cursor().shape(), Qt::ClosedHandCursor);
    const QPoint zak = Midden(scherm, indeling::Valvlakken[0]);
    QTest::mouseMove(&scherm, zak);
    QTest::mouseRelease(&scherm, Qt::LeftButton, {}, zak);
    EXPECT_EQ(scherm.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&scherm, object);
    EXPECT_EQ(scherm.cursor().shape(), Qt::ArrowCursor) << "a dropped picture is gone from its place";
}

TEST_P(SpelschermTest, AFingerDragsLikeTheMouse) {
    static QPointingDevice* vinger = QTest::createTouchDevice();
    const QPoint van = Midden(scherm, indeling::Voorwerpen[4]);
    const QPoint naar = Midden(scherm, indeling::Valvlakken[2]);
    QTest::touchEvent(&scherm, vinger).press(0, van);
    QTest::touchEvent(&scherm, vinger).move(0, (van + naar) / 2);
    QTest::touchEvent(&scherm, vinger).move(0, naar);
    QTest::touchEvent(&scherm, vinger).release(0, naar);
    EXPECT_TRUE(ronde().voorwerp(4).inZak);
    EXPECT_EQ(ronde().zak(2).gevallen, 1);
}

TEST_P(SpelschermTest, TheTunePanelFitsItsCaptionsAtEverySize) {
    QTest::mouseClick(scherm.gereedschap->iconen[Gereedschap::Keuze], Qt::LeftButton);
    ASSERT_TRUE(scherm.gereedschap->paneel->isVisible());
    const QRect paneel = scherm.gereedschap->paneel->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), scherm.size()).contains(paneel));
    for (QRadioButton* optie : scherm.gereedschap->paneel->opties) {
        EXPECT_TRUE(QRect(QPoint(0, 0), paneel.size()).contains(optie->geometry())) << optie->text().toStdString();
        EXPECT_LE(optie->sizeHint().width(), optie->width()) << optie->text().toStdString() << " is cut off";
    }
    QPushButton* ok = scherm.gereedschap->paneel->ok;
    EXPECT_LE(ok->fontMetrics().horizontalAdvance(ok->text()), ok->width());
}

INSTANTIATE_TEST_SUITE_P(Groottes, SpelschermTest,
                         ::testing::Values(Schermgrootte{808, 584}, Schermgrootte{1920, 1080}), [](const auto& info) {
                             return std::to_string(info.param.b) + "x" + std::to_string(info.param.h);
                         });

}   // namespace
