// Guards the game screen as a child uses it: pressing a picture and dragging it onto each bag
// with the mouse, a finger or the keyboard at two window sizes, a release beside the bags
// (or Escape) that changes nothing, the focus ring and the names a screen reader reads, "Juist ?" and "Nog eens" with
// the keyboard focus where a child expects it, the turning title, the drawing order that keeps labels and dropped
// pictures over the bags, the music icons and the tune panel, and a close that always ends in the thanks.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "game/spelscherm.h"
#include "game/gereedschap.h"
#include "game/indeling.h"
#include "game/muziekpaneel.h"
#include "game/pictogram.h"
#include "game/speltekening.h"
#include "platform/focusring.h"
#include "platform/plek.h"
#include "sound/muziek.h"
#include "sound/zinnen.h"
#include "tests/gedeeld/pixels.h"
#include "tests/gedeeld/testdiensten.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/gedeeld/vaste_toeval.h"
#include "tests/gedeeld/vlakbeelden.h"

namespace fs = std::filesystem;

namespace {

QPoint Midden(const Spelscherm& scherm, const TwipRect& r) {
    return scherm.viewport().NaarPixels(r).center().toPoint();
}

struct Schermgrootte {
    int b, h;
};
// A failing size reads as the screen it stands for.
void PrintTo(const Schermgrootte& g, std::ostream* os) { *os << g.b << "\u00d7" << g.h; }

class SpelschermTest : public ::testing::TestWithParam<Schermgrootte> {
protected:
    void SetUp() override {
        // What the drop sound hears: every drop, by mouse, finger or keyboard.
        QObject::connect(&scherm, &Spelscherm::Gevallen, [this](int voorwerp, int zak) {
            gevallen.emplace_back(voorwerp, zak);
        });
        scherm.resize(GetParam().b, GetParam().h);
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    }
    const Ronde& ronde() { return scherm.ronde(); }
    // Drags object i to the middle of the drop area of bag z (0 = beside every bag).
    void Sleep(int i, int z) {
        const QPoint van = Midden(scherm, indeling::Voorwerpen[static_cast<std::size_t>(i)]);
        const QPoint naar = z > 0 ? Midden(scherm, indeling::Valvlakken[static_cast<std::size_t>(z - 1)])
                                  : scherm.viewport().NaarPixels(12060, 4000).toPoint();
        QTest::mousePress(&scherm, Qt::LeftButton, {}, van);
        QTest::mouseMove(&scherm, (van + naar) / 2);
        QTest::mouseMove(&scherm, naar);
        QTest::mouseRelease(&scherm, Qt::LeftButton, {}, naar);
    }
    // A key pressed and let go where the focus is, as a child's keyboard delivers it.
    void Toets(Qt::Key toets) {
        QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : &scherm;
        QTest::keyClick(doel, toets);
    }
    // A key pressed and let go on a widget at a time of the test's choosing (ms on the window
    // system's clock), as a hurried child or a busy computer delivers it.
    void Toets(QWidget* w, Qt::Key toets, ulong tijd) {
        QKeyEvent in(QEvent::KeyPress, toets, Qt::NoModifier);
        in.setTimestamp(tijd);
        QApplication::sendEvent(w, &in);
        QKeyEvent uit(QEvent::KeyRelease, toets, Qt::NoModifier);
        uit.setTimestamp(tijd + 60);
        QApplication::sendEvent(w, &uit);
    }
    // A mouse button event on the middle of a widget, at a time of the test's choosing.
    void Muis(QWidget* w, QEvent::Type soort, ulong tijd) {
        const QPointF plek = QRectF(w->rect()).center();
        const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(soort, plek, w->mapToGlobal(plek), Qt::LeftButton, knoppen, Qt::NoModifier);
        e.setTimestamp(tijd);
        QApplication::sendEvent(w, &e);
    }
    void Klik(QWidget* w, ulong tijd) {
        Muis(w, QEvent::MouseButtonPress, tijd);
        Muis(w, QEvent::MouseButtonRelease, tijd + 80);
    }
    std::array<Plek*, 5>& plaatjes() { return scherm.plaatjes; }
    // The picture (0..4) that has the keyboard focus, or -1.
    int Gefocust() {
        for (int i = 0; i < 5; ++i)
            if (scherm.plaatjes[static_cast<std::size_t>(i)]->hasFocus()) return i;
        return -1;
    }
    // The rest of a hurried double press is over.
    static void WachtDubbelklik() { QTest::qWait(QApplication::doubleClickInterval() + 30); }
    // Whether a picture is in the hand (dragged or lifted), and the bag (1..3) lit under it.
    bool Vast() {
        const auto t = scherm.hand().toestand();
        return t == Hand::Toestand::Slepen || t == Hand::Toestand::Opgetild;
    }
    int Licht() { return scherm.hand().opgelicht() ? *scherm.hand().opgelicht() + 1 : 0; }
    // Yellow pixels of the focus ring around a widget of the screen.
    int RingGeel(const QWidget* w) {
        const QImage beeld = scherm.grab().toImage();
        return Telling(beeld, scherm.focusRing().Vlak(w), Kleur(FocusGeel));
    }
    // The bag that carries the count of picture i.
    int JuisteZak(int i) {
        for (int z = 0; z < 3; ++z)
            if (ronde().zak(z).aantal == ronde().voorwerp(i).aantal) return z + 1;
        return 0;
    }

    TestDiensten d{KD_PROGRAMMAMAP};
    Achtergrondmuziek muziek{d.media, "/tmp/kd-huidig"};
    Spelscherm scherm{d.diensten, muziek};
    std::vector<std::pair<int, int>> gevallen;   // picture and bag of every drop told
};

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

    Klik(scherm.knopNogEens, t + 900);
    EXPECT_TRUE(scherm.knopJuist->isVisible()) << "a deliberate click deals the next round";
    // And "Juist ?", back in its place, ignores the rest of that click in turn.
    Muis(scherm.knopJuist, QEvent::MouseButtonDblClick, t + 1100);
    Muis(scherm.knopJuist, QEvent::MouseButtonRelease, t + 1150);
    EXPECT_TRUE(scherm.knopJuist->isVisible());
    EXPECT_EQ(ronde().fase(), Fase::Spelen) << "the new round is not checked";
}

TEST_P(SpelschermTest, EnterTwiceInAHurryChecksOnceAndADeliberateEnterDealsOn) {
    for (int i = 0; i < 5; ++i) Sleep(i, JuisteZak(i));
    scherm.knopJuist->setFocus(Qt::TabFocusReason);
    const ulong t = 2'000'000;
    Toets(scherm.knopJuist, Qt::Key_Return, t);
    ASSERT_TRUE(scherm.knopNogEens->hasFocus());
    Toets(scherm.knopNogEens, Qt::Key_Return, t + 150);
    EXPECT_EQ(ronde().fase(), Fase::Nagekeken) << "the score stays in sight";
    Toets(scherm.knopNogEens, Qt::Key_Return, t + 600);
    EXPECT_EQ(ronde().fase(), Fase::Spelen);
}

TEST_P(SpelschermTest, ADifferentKeyIsNoDoublePress) {
    // "1" lifts the picture over bag 1; Enter at once drops it there.
    Toets(Qt::Key_Down);
    ASSERT_EQ(Gefocust(), 0);
    const ulong t = 3'000'000;
    Toets(scherm.plaatjes[0], Qt::Key_1, t);
    ASSERT_EQ(Licht(), 1);
    Toets(scherm.plaatjes[0], Qt::Key_Return, t + 100);
    EXPECT_EQ(ronde().zak(0).gevallen, 1);
    EXPECT_TRUE(ronde().voorwerp(0).inZak);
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
    // lands on "Nog eens" and does nothing; 600 ms apart, it deals the next round.
    for (const auto& [tussen, fase] : {std::pair{80ul, Fase::Nagekeken}, std::pair{600ul, Fase::Spelen}}) {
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

// --- The keyboard alone -----------------------------------------------------------------

// Double presses are kept short here, so that the tests need not wait long between keys.
struct KorteDubbelklik {
    KorteDubbelklik() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(120); }
    ~KorteDubbelklik() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(oud); }
    int oud = QGuiApplication::styleHints()->mouseDoubleClickInterval();
};

TEST_P(SpelschermTest, AWholeRoundPlayedWithTheKeyboardAloneScoresTen) {
    KorteDubbelklik kort;
    EXPECT_EQ(RingGeel(scherm.plaatjes[0]), 0) << "no ring before the keyboard is used";
    Toets(Qt::Key_Down);
    ASSERT_EQ(Gefocust(), 0);
    EXPECT_GT(RingGeel(scherm.plaatjes[0]), 200) << "a child sees at once where the focus is";

    for (int n = 0; n < 5; ++n) {
        const int i = Gefocust();
        ASSERT_GE(i, 0) << "after drop " << n;
        const int doel = JuisteZak(i);
        WachtDubbelklik();
        Toets(Qt::Key_Return);
        ASSERT_EQ(scherm.hand().toestand(), Hand::Toestand::Opgetild);
        EXPECT_EQ(Licht(), 1) << "the copy hangs over the first bag and lights it";
        for (int z = 1; z < doel; ++z) Toets(Qt::Key_Right);
        EXPECT_EQ(Licht(), doel);
        WachtDubbelklik();
        Toets(Qt::Key_Space);
        EXPECT_TRUE(ronde().voorwerp(i).inZak);
        EXPECT_FALSE(scherm.plaatjes[static_cast<std::size_t>(i)]->isVisible()) << "out of the Tab order";
    }
    EXPECT_EQ(gevallen.size(), 5u) << "every keyboard drop is told, for the blip";
    EXPECT_TRUE(scherm.knopJuist->hasFocus()) << "with every picture in a bag, Juist ? is next";
    Toets(Qt::Key_Space);
    EXPECT_TRUE(scherm.knopJuist->isVisible()) << "the key that dropped, pressed twice, does not check at once";
    WachtDubbelklik();
    Toets(Qt::Key_Return);
    EXPECT_EQ(ronde().score(), 10);
    ASSERT_TRUE(scherm.knopNogEens->hasFocus());
    WachtDubbelklik();
    Toets(Qt::Key_Return);
    EXPECT_TRUE(scherm.knopJuist->isVisible());
    EXPECT_EQ(Gefocust(), 0) << "the next round goes on at its first picture";
}

TEST_P(SpelschermTest, TheKeysOneTwoThreeChooseTheBagAndLeftRightStopAtTheEnds) {
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Down);
    ASSERT_EQ(Gefocust(), 1);
    Toets(Qt::Key_3);
    ASSERT_EQ(scherm.hand().toestand(), Hand::Toestand::Opgetild);
    EXPECT_EQ(Licht(), 3);
    Toets(Qt::Key_Right);
    EXPECT_EQ(Licht(), 3);
    Toets(Qt::Key_1);
    Toets(Qt::Key_Left);
    EXPECT_EQ(Licht(), 1);
    Toets(Qt::Key_2);
    WachtDubbelklik();
    Toets(Qt::Key_Enter);
    EXPECT_EQ(ronde().zak(1).gevallen, 1);
    EXPECT_EQ(Gefocust(), 2) << "the focus moves on to the next picture";
    // Up goes back round the column, past the picture that is gone.
    Toets(Qt::Key_Up);
    EXPECT_EQ(Gefocust(), 0);
    Toets(Qt::Key_Up);
    EXPECT_EQ(Gefocust(), 4);
}

TEST_P(SpelschermTest, AKeyPressedTwiceInAHurryCountsOnce) {
    Toets(Qt::Key_Return);
    Toets(Qt::Key_Return);
    EXPECT_EQ(Gefocust(), 0) << "the first Enter shows where the focus is";
    EXPECT_FALSE(Vast()) << "the second does not lift yet";
    WachtDubbelklik();
    Toets(Qt::Key_Return);
    Toets(Qt::Key_Return);
    EXPECT_EQ(scherm.hand().toestand(), Hand::Toestand::Opgetild) << "lifted, not dropped at once";
    for (int z = 0; z < 3; ++z) EXPECT_EQ(ronde().zak(z).gevallen, 0);
    // The drop, and a hurried second press that does not lift the next picture.
    WachtDubbelklik();
    Toets(Qt::Key_Space);
    Toets(Qt::Key_Space);
    EXPECT_EQ(ronde().zak(0).gevallen, 1);
    EXPECT_FALSE(Vast());
    EXPECT_EQ(Gefocust(), 1);
}

TEST_P(SpelschermTest, EscapePutsTheLiftBackAndChangesNothing) {
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Space);
    Toets(Qt::Key_Right);
    ASSERT_TRUE(Vast());
    Toets(Qt::Key_Escape);
    EXPECT_FALSE(Vast());
    EXPECT_EQ(Licht(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ronde().voorwerp(i).inZak);
    for (int z = 0; z < 3; ++z) EXPECT_EQ(ronde().zak(z).gevallen, 0);
    EXPECT_TRUE(gevallen.empty());
    EXPECT_EQ(Gefocust(), 1) << "the picture that went back keeps the focus";
}

TEST_P(SpelschermTest, AMousePressDuringAKeyboardLiftPutsItBackAndTheMouseGoesOn) {
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Return);
    ASSERT_EQ(scherm.hand().toestand(), Hand::Toestand::Opgetild);
    // The pointer wandering over the screen does not carry the lift along.
    QTest::mouseMove(&scherm, Midden(scherm, indeling::Valvlakken[2]));
    EXPECT_EQ(Licht(), 1);

    Sleep(3, 2);   // a mouse drag of another picture, begun halfway through the lift
    EXPECT_NE(scherm.hand().toestand(), Hand::Toestand::Opgetild);
    EXPECT_FALSE(ronde().voorwerp(0).inZak) << "the lifted picture went back";
    EXPECT_TRUE(ronde().voorwerp(3).inZak);
    EXPECT_EQ(ronde().zak(0).gevallen, 0);
    EXPECT_EQ(ronde().zak(1).gevallen, 1);
    EXPECT_EQ(gevallen.size(), 1u);
    EXPECT_EQ(ronde().zak(1).vakjes[0].voorwerp, 3);
}

TEST_P(SpelschermTest, TabRunsThroughThePicturesTheButtonAndTheIcons) {
    Sleep(1, JuisteZak(1));   // a picture that is gone is skipped
    scherm.setFocus();
    std::vector<QWidget*> gezien;
    for (int n = 0; n < 10; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        gezien.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> verwacht{scherm.plaatjes[0],
                                         scherm.plaatjes[2],
                                         scherm.plaatjes[3],
                                         scherm.plaatjes[4],
                                         scherm.knopJuist,
                                         scherm.gereedschap->iconen[0],
                                         scherm.gereedschap->iconen[1],
                                         scherm.gereedschap->iconen[2],
                                         scherm.gereedschap->iconen[3],
                                         scherm.gereedschap->iconen[4]};
    EXPECT_EQ(gezien, verwacht);
    EXPECT_GT(RingGeel(scherm.gereedschap->iconen[4]), 20) << "the icons show the ring too";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), scherm.plaatjes[0]) << "and round again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), scherm.gereedschap->iconen[4]);
}

TEST_P(SpelschermTest, PicturesAndBagsHaveNamesForAScreenReaderButNeverTheirCounts) {
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(scherm.plaatjes[static_cast<std::size_t>(i)]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "plaatje " + std::to_string(i + 1));
        EXPECT_EQ(a->role(), QAccessible::Graphic);
        EXPECT_TRUE(a->state().focusable);
        EXPECT_EQ(a->text(QAccessible::Description), QString());
    }
    for (int z = 0; z < 3; ++z) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(scherm.zakken[static_cast<std::size_t>(z)]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "zak " + std::to_string(z + 1));
        // The words the voice says, so that a screen reader and the voice say the same.
        EXPECT_EQ(a->text(QAccessible::Description).toStdString(), Woorden(ZegAantal(ronde().zak(z).aantal)));
        EXPECT_NE(a->text(QAccessible::Description).indexOf(QLatin1String("stuk")), -1);
    }
    QAccessibleInterface* juist = QAccessible::queryAccessibleInterface(scherm.knopJuist);
    EXPECT_EQ(juist->text(QAccessible::Name), QStringLiteral("Juist ?"));
    EXPECT_EQ(juist->role(), QAccessible::Button);
    const char* tips[] = {"Over QUORIX", "MUZIEK : aan / uit", "ACHTERGRONDMUZIEK : maak je keuze", "HELP : Uitleg",
                          "AFSLUITEN"};
    for (std::size_t i = 0; i < 5; ++i) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(scherm.gereedschap->iconen[i]);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(tips[i]));
        EXPECT_EQ(a->role(), QAccessible::Button);
    }
    // The window keeps its name while its title turns.
    for (int tik = 0; tik < 34; ++tik) scherm.TitelTik();   // past the blanks in front
    EXPECT_NE(scherm.windowTitle().simplified(), QStringLiteral("KRIMBO DRAVEL"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&scherm)->text(QAccessible::Name), QStringLiteral("KRIMBO DRAVEL"));
    // A new round tells the bags' new counts.
    QTest::mouseClick(scherm.knopJuist, Qt::LeftButton);
    WachtDubbelklik();
    QTest::mouseClick(scherm.knopNogEens, Qt::LeftButton);
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(scherm.zakken[static_cast<std::size_t>(z)])
                      ->text(QAccessible::Description)
                      .toStdString(),
                  Woorden(ZegAantal(ronde().zak(z).aantal)));
}

INSTANTIATE_TEST_SUITE_P(Groottes, SpelschermTest,
                         ::testing::Values(Schermgrootte{808, 584}, Schermgrootte{1920, 1080}), [](const auto& info) {
                             return std::to_string(info.param.b) + "x" + std::to_string(info.param.h);
                         });

// A game screen with doubles for its services, not shown.
struct Stil {
    TestDiensten d{KD_PROGRAMMAMAP};
    Achtergrondmuziek muziek{d.media, "/tmp/kd-huidig"};
    Spelscherm scherm{d.diensten, muziek};
};

TEST(Spelschermtitel, TurnsWithTheTimerAndStartsAfreshAfterNogEens) {
    // Where the title stands after so many ticks is the title's own test; here, that the
    // screen's clock turns it and shows it, and that "Nog eens" starts it afresh.
    Stil stil;
    Spelscherm& scherm = stil.scherm;
    const QString naam = QStringLiteral("  KRIMBO  DRAVEL");
    EXPECT_EQ(scherm.windowTitle(), naam) << "before the first tick";
    EXPECT_TRUE(scherm.titelklok->isActive());
    scherm.TitelTik();
    EXPECT_EQ(scherm.windowTitle(), QString(29, ' ') + naam + " ");
    for (int i = 0; i < 5; ++i) scherm.TitelTik();
    scherm.knopJuist->click();
    scherm.knopNogEens->click();
    scherm.TitelTik();
    EXPECT_EQ(scherm.windowTitle(), QString(29, ' ') + naam + " ");
}

TEST(Spelscherm, HasNoTitleBarButtonsAndToolIconsWithTheirTips) {
    Stil stil;
    Spelscherm& scherm = stil.scherm;
    const Qt::WindowFlags f = scherm.windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    for (const auto knop : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint,
                            Qt::WindowSystemMenuHint})
        EXPECT_FALSE(f.testFlag(knop));
    const QStringList tips{"Over QUORIX", "MUZIEK : aan / uit", "ACHTERGRONDMUZIEK : maak je keuze", "HELP : Uitleg",
                           "AFSLUITEN"};
    for (std::size_t i = 0; i < scherm.gereedschap->iconen.size(); ++i)
        EXPECT_EQ(scherm.gereedschap->iconen[i]->toolTip(), tips[static_cast<qsizetype>(i)]);
}

// Solid-colour pictures make the drawing order visible in single pixels.
class Tekenvolgorde : public TijdelijkeMap {
protected:
    void SetUp() override { SchrijfVlakbeelden(map); }
    VasteToeval toeval{0.5, 0.65, 0.0, 0.25, 0.1, 0.1, 0.5, 0.1, 0.5};   // counts 7, 1, 3
    TestDiensten d{map, &toeval};
    Achtergrondmuziek muziek{d.media, "/tmp/kd-huidig"};
};

// What the screen shows while a child plays: at rest, with a cross on every tally, with a
// picture held over each bag, and checked (with wrong pictures shown, or kept hidden as a parent
// may choose).
enum class Stand { InRust, Getuurfd, BovenZak1, BovenZak2, BovenZak3, Nagekeken, FoutenVerborgen };

TEST_F(Tekenvolgorde, EveryDrawingRuleShowsInThePixels) {
    using namespace indeling;
    const auto Rand = [](const TwipRect& r) { return TwipRect{r.x + 60, r.y + 60, r.b - 120, r.h - 120}; };
    const TwipRect lijnInZak3{11960, 1000, 80, 6000}, lijnOnderZak3{11960, 7400, 80, 900};
    const QColor zwart(Qt::black), geel = Kleur(Geel), rood = Kleur(Rood), blauw = Kleur(Blauw);
    const QColor vinkje(VinkjeGroen), kruis(KruisRood);
    // A slot with the strip right of it, where the check puts its mark.
    const auto MetMerk = [](int zak, int slot) {
        const TwipRect v = VakjeVlak(zak, slot);
        return TwipRect{v.x, v.y, v.b + 400, v.h};
    };
    const struct {
        const char* regel;
        Stand stand;
        TwipRect waar;
        QColor kleur;
        int minstens, hoogstens;   // how many pixels of that colour
    } regels[] = {
        {"the bags hide the instruction where they overlap it", Stand::InRust, Opdracht.plaats, Kleur(DonkerBlauw), 0,
         0},
        {"count label over bag 1", Stand::InRust, ZakLabels[0].plaats, geel, 20, 1 << 30},
        {"count label over bag 2", Stand::InRust, ZakLabels[1].plaats, geel, 20, 1 << 30},
        {"count label over bag 3", Stand::InRust, ZakLabels[2].plaats, geel, 20, 1 << 30},
        {"bag 3 hides the frame line behind it", Stand::InRust, lijnInZak3, zwart, 0, 0},
        {"the frame line shows below bag 3", Stand::InRust, lijnOnderZak3, zwart, 10, 1 << 30},
        {"a dropped picture stays hidden until the check", Stand::Getuurfd, VakjeVlak(0, 0), VlakVoorwerp, 0, 0},
        {"no score before the check", Stand::Getuurfd, ScoreKop.plaats, blauw, 0, 0},
        {"tally over bag 1", Stand::Getuurfd, Turven[0].plaats, rood, 20, 1 << 30},
        {"tally over bag 2", Stand::Getuurfd, Turven[1].plaats, rood, 20, 1 << 30},
        {"tally over bag 3", Stand::Getuurfd, Turven[2].plaats, rood, 20, 1 << 30},
        {"lit bag 1 shines over its picture", Stand::BovenZak1, Rand(Valvlakken[0]), VlakZak[0], 0, 0},
        {"lit bag 2 shines over its picture", Stand::BovenZak2, Rand(Valvlakken[1]), VlakZak[1], 0, 0},
        {"lit bag 3 shines over its picture", Stand::BovenZak3, Rand(Valvlakken[2]), VlakZak[2], 0, 0},
        {"bag 2 is not lit while bag 1 is", Stand::BovenZak1, Rand(Valvlakken[1]), VlakZak[1], 1000, 1 << 30},
        {"lit bag 1 shines under its tally", Stand::BovenZak1, Turven[0].plaats, rood, 20, 1 << 30},
        {"lit bag 3 shines under its tally", Stand::BovenZak3, Turven[2].plaats, rood, 20, 1 << 30},
        {"the right picture shows in its bag after the check", Stand::Nagekeken, Rand(VakjeVlak(0, 0)), VlakVoorwerp,
         10000, 1 << 30},
        {"the score line shows after the check", Stand::Nagekeken, ScoreKop.plaats, blauw, 20, 1 << 30},
        {"a right picture carries a green tick", Stand::Nagekeken, MetMerk(0, 0), vinkje, 50, 1 << 30},
        {"a wrong picture shows in the bag where it was put, with a red cross", Stand::Nagekeken, MetMerk(2, 0), kruis,
         50, 1 << 30},
        {"a wrong picture is dimmed", Stand::Nagekeken, VakjeVlak(2, 0), VlakVoorwerp, 0, 0},
        {"a right picture has no cross", Stand::Nagekeken, MetMerk(0, 0), kruis, 0, 0},
        {"a parent may keep wrong pictures hidden", Stand::FoutenVerborgen, MetMerk(2, 0), kruis, 0, 0},
        {"then the right ones still carry their tick", Stand::FoutenVerborgen, MetMerk(0, 0), vinkje, 50, 1 << 30},
    };
    for (const Stand stand : {Stand::InRust, Stand::Getuurfd, Stand::BovenZak1, Stand::BovenZak2, Stand::BovenZak3,
                              Stand::Nagekeken, Stand::FoutenVerborgen}) {
        // The same deal every time, and once more for the next round, drawn at the check.
        toeval.Geef({0.5, 0.65, 0.0, 0.25, 0.1, 0.1, 0.5, 0.1, 0.5, 0.5, 0.65, 0.0, 0.25, 0.1, 0.1, 0.5, 0.1, 0.5});
        d.diensten.keuzes.foutenTonen = stand != Stand::FoutenVerborgen;
        Spelscherm scherm(d.diensten, muziek);
        scherm.resize(1212, 876);   // k = 0.1: ten pixels to 100 twips
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
        const Viewport& vp = scherm.viewport();
        auto sleep = [&](int voorwerp, int zak, bool los) {
            const QPoint naar = vp.NaarPixels(Valvlakken[static_cast<std::size_t>(zak)]).center().toPoint();
            QTest::mousePress(&scherm, Qt::LeftButton, {},
                              vp.NaarPixels(Voorwerpen[static_cast<std::size_t>(voorwerp)]).center().toPoint());
            QTest::mouseMove(&scherm, naar);
            if (los) QTest::mouseRelease(&scherm, Qt::LeftButton, {}, naar);
        };
        if (stand != Stand::InRust) {
            // Picture 0 (7) into bag 1 (7), picture 2 (1) into bag 2 (1), picture 1 (7) into bag 3 (3).
            sleep(0, 0, true);
            sleep(2, 1, true);
            sleep(1, 2, true);
        }
        if (stand == Stand::BovenZak1 || stand == Stand::BovenZak2 || stand == Stand::BovenZak3)
            sleep(3, static_cast<int>(stand) - static_cast<int>(Stand::BovenZak1), false);
        if (stand == Stand::Nagekeken || stand == Stand::FoutenVerborgen) scherm.knopJuist->click();
        const QImage beeld = scherm.grab().toImage();
        for (const auto& r : regels) {
            if (r.stand != stand) continue;
            const int n = Telling(beeld, vp.NaarPixels(r.waar).toRect(), r.kleur);
            EXPECT_GE(n, r.minstens) << r.regel;
            EXPECT_LE(n, r.hoogstens) << r.regel;
        }
    }
}

TEST_F(Tekenvolgorde, MissingPicturesShowACrossedCardAndAreNamedOnce) {
    for (const char* zak : {"zak1.gif", "zak2.gif", "zak3.gif"}) fs::remove(map / "Beeld" / zak);
    std::ofstream(map / "Beeld" / "7bloem.gif", std::ios::binary) << "kapot";   // object 0 of this deal
    testing::internal::CaptureStderr();
    Spelscherm scherm(d.diensten, muziek);
    scherm.resize(1212, 876);
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    scherm.repaint();
    const QImage beeld = scherm.grab().toImage();
    const std::string fouten = testing::internal::GetCapturedStderr();
    const Viewport& vp = scherm.viewport();
    const QColor rood(200, 0, 0);
    for (std::size_t z = 0; z < 3; ++z) {
        EXPECT_GT(Telling(beeld, vp.NaarPixels(indeling::ZakBeelden[z]).toRect(), rood), 200) << "bag " << z + 1;
        EXPECT_GT(Telling(beeld, vp.NaarPixels(indeling::ZakLabels[z].plaats).toRect(), Kleur(indeling::Geel)), 20)
            << "its count still shows";
    }
    EXPECT_GT(Telling(beeld, vp.NaarPixels(indeling::Voorwerpen[0]).toRect(), rood), 100) << "a broken object picture";
    int plaatjes = 0;
    for (auto plek = fouten.find("the picture"); plek != std::string::npos; plek = fouten.find("the picture", plek + 1))
        ++plaatjes;
    EXPECT_EQ(plaatjes, 4) << "three bags and one object, once each: " << fouten;
}

TEST(Programmamap, AFolderNameThatIsNotUtf8StillShowsThePictures) {
    // "café" written in Latin-1, as an older machine or a USB stick may name it.
    const fs::path map = fs::temp_directory_path() / ("kd-caf\xE9-" + std::to_string(::getpid()));
    SchrijfVlakbeelden(map);
    {
        TestDiensten d{map};
        Achtergrondmuziek muziek{d.media, "/tmp/kd-huidig"};
        Spelscherm scherm(d.diensten, muziek);
        scherm.resize(1212, 876);
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
        const QImage beeld = scherm.grab().toImage();
        const QRect object = scherm.viewport().NaarPixels(indeling::Voorwerpen[0]).toRect().adjusted(2, 2, -2, -2);
        EXPECT_EQ(Telling(beeld, object, QColor(Qt::magenta)), object.width() * object.height());
    }
    fs::remove_all(map);
}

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
