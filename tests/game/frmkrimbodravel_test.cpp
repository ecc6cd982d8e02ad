// Guards the game screen as a child uses it: pressing a picture and dragging it onto each bag
// with the mouse or a finger at two window sizes, a release beside the bags that changes
// nothing, "Juist ?" and "Nog eens" with the keyboard focus where a child expects it, the
// turning title, and the drawing order that keeps labels and dropped pictures over the bags.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include <unistd.h>

#include "frmkrimbodravel.h"
#include "pictogram.h"
#include "indeling.h"
#include "opname_speler.h"
#include "vaste_toeval.h"

namespace fs = std::filesystem;

namespace {

// Goes through the live viewport, so one rectangle in twips gives the right pixel at each tested
// window size. Ask again after a resize, as the old point no longer fits.
QPoint Midden(const frmKrimboDravel& scherm, const TwipRect& r) {
    return scherm.viewport().NaarPixels(r).center().toPoint();
}

// Window width b and height h in pixels, the parameter of each SpelschermTest.
struct Schermgrootte {
    int b, h;
};

// Each test gets a fresh screen in the given size. Tests act through real widget events and then
// read the result from the Ronde inside the screen, or from the sounds that speler recorded.
class SpelschermTest : public ::testing::TestWithParam<Schermgrootte> {
protected:
    // The size is set before the window shows, and the wait makes sure it is on screen before
    // events are sent to it. When the wait fails, the ASSERT ends the setup and the test body does
    // not run.
    void SetUp() override {
        scherm.resize(GetParam().b, GetParam().h);
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    }
    Ronde& ronde() { return scherm.ronde(); }
    // Drags object i to the middle of the drop area of bag z (0 = beside every bag).
    void Sleep(int i, int z) {
        // Objects count from 0 but bags from 1, because 0 is taken for the spot beside the bags.
        // Sleep(2, 3) therefore drags imgVoorwerp[2] to lblZak[2].
        const QPoint van = Midden(scherm, indeling::imgVoorwerp[static_cast<std::size_t>(i)]);
        const QPoint naar = z > 0 ? Midden(scherm, indeling::lblZak[static_cast<std::size_t>(z - 1)])
                                  : scherm.viewport().NaarPixels(12060, 4000).toPoint();
        QTest::mousePress(&scherm, Qt::LeftButton, {}, van);
        // A stop halfway makes this a drag with movement on the way, not a jump from press to
        // release.
        QTest::mouseMove(&scherm, (van + naar) / 2);
        QTest::mouseMove(&scherm, naar);
        QTest::mouseRelease(&scherm, Qt::LeftButton, {}, naar);
    }
    // The bag whose tag is the count of object i.
    int JuisteZak(int i) {
        // Gives the first match as a bag number that Sleep can take directly, so index 2 comes
        // back as 3.
        for (int z = 0; z < 3; ++z)
            if (ronde().Zakken[static_cast<std::size_t>(z)].img.Tag == ronde().imgVoorwerp[static_cast<std::size_t>(i)].Tag)
                return z + 1;
        // No bag has this tag. Passed on to Sleep, 0 would mean a release beside the bags.
        return 0;
    }

    // The order matters: the screen is built from toeval and speler, so both must stand before it.
    // Members are destroyed in reverse, so the screen goes first.
    KlokToeval toeval;
    OpnameSpeler speler;
    frmKrimboDravel scherm{KD_PROGRAMMAMAP, toeval, speler};
};

// Pictures are paired with bags by position and not by tag, so this also shows that a bag takes a
// picture whether or not its count is right. Object 0 goes to bag 1, object 1 to bag 2, object 2
// to bag 3, and each bag ends with a tally of one.
TEST_P(SpelschermTest, DraggingAPictureOntoEachBagDropsIt) {
    for (int z = 1; z <= 3; ++z) {
        Sleep(z - 1, z);
        const Zak& zak = ronde().Zakken[static_cast<std::size_t>(z - 1)];
        EXPECT_FALSE(ronde().imgVoorwerp[static_cast<std::size_t>(z - 1)].Visible) << "bag " << z;
        EXPECT_EQ(zak.txtTeller, "1");
        EXPECT_EQ(zak.lblGetalb.Caption, "X");
        EXPECT_EQ(zak.imgDrop[0].Picture, ronde().imgVoorwerp[static_cast<std::size_t>(z - 1)].Picture);
    }
    // One sound for each of the three drops, so neither the press nor the moves play anything.
    EXPECT_EQ(speler.gespeeld.size(), 3u);
    EXPECT_FALSE(speler.gespeeld[0].empty()) << "the shipped blip is played";
    EXPECT_FALSE(scherm.SleeptNu());
}

// The tally label lies over its bag, and a release on it must still reach bag index 1. The drag
// uses the right button, which the screen has to accept just like the left one.
TEST_P(SpelschermTest, AReleaseOverATallyCountsForItsBag) {
    const QPoint van = Midden(scherm, indeling::imgVoorwerp[3]);
    const QPoint turf = Midden(scherm, indeling::lblGetalb[1]);
    QTest::mousePress(&scherm, Qt::RightButton, {}, van);
    QTest::mouseMove(&scherm, turf);
    QTest::mouseRelease(&scherm, Qt::RightButton, {}, turf);
    EXPECT_EQ(ronde().Zakken[1].txtTeller, "1");
}

TEST_P(SpelschermTest, AReleaseBesideTheBagsChangesNothing) {
    Sleep(2, 0);
    EXPECT_TRUE(ronde().imgVoorwerp[2].Visible);
    for (const auto& zak : ronde().Zakken) EXPECT_EQ(zak.txtTeller, "0");
    EXPECT_TRUE(speler.gespeeld.empty());
    // A press beside every picture starts no drag.
    QTest::mousePress(&scherm, Qt::LeftButton, {}, Midden(scherm, indeling::lbl1));
    // No drag was started, so the release over the first bag that follows must find nothing to
    // drop.
    EXPECT_FALSE(scherm.SleeptNu());
    QTest::mouseRelease(&scherm, Qt::LeftButton, {}, Midden(scherm, indeling::lblZak[0]));
    EXPECT_EQ(ronde().Zakken[0].txtTeller, "0");
}

// JuisteZak looks up the bag for each of the five objects, so the test holds for whatever round
// the clock-seeded deal gives.
TEST_P(SpelschermTest, AFullRoundScoresTenAndEnterDealsTheNext) {
    EXPECT_FALSE(scherm.cmdControleer->hasFocus()) << "a stray Enter must not check a fresh round";
    for (int i = 0; i < 5; ++i) Sleep(i, JuisteZak(i));
    QTest::mouseClick(scherm.cmdControleer, Qt::LeftButton);
    EXPECT_EQ(ronde().lblScore.Caption, "10");
    EXPECT_TRUE(scherm.cmdControleer->isHidden());
    ASSERT_TRUE(scherm.cmdVolgende->isVisible());
    EXPECT_TRUE(scherm.cmdVolgende->hasFocus());

    const std::string oudeTitel = ronde().Titel;
    // The key goes to whichever widget has the focus, as a child's Enter would, and not straight
    // to cmdVolgende. The focus check just above makes sure that is the same button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(scherm.cmdControleer->isVisible());
    EXPECT_TRUE(scherm.cmdVolgende->isHidden());
    EXPECT_FALSE(scherm.cmdControleer->hasFocus()) << "a second Enter must not check the new round";
    EXPECT_EQ(ronde().Score, 0);
    for (const auto& v : ronde().imgVoorwerp) EXPECT_TRUE(v.Visible);
}

// The round is checked while all bags are empty, which fixes the score at 0. Even a picture
// dropped in its right bag afterwards gets only its X: the slot stays hidden and the score does
// not move.
TEST_P(SpelschermTest, ADropAfterTheCheckFillsAHiddenSlot) {
    QTest::mouseClick(scherm.cmdControleer, Qt::LeftButton);
    EXPECT_EQ(ronde().lblScore.Caption, "0");
    Sleep(0, JuisteZak(0));
    const Zak& zak = ronde().Zakken[static_cast<std::size_t>(JuisteZak(0) - 1)];
    EXPECT_EQ(zak.lblGetalb.Caption, "X");
    EXPECT_FALSE(zak.imgDrop[0].Visible);
    EXPECT_EQ(ronde().lblScore.Caption, "0");
}

TEST_P(SpelschermTest, TheHandShowsWhatCanBePickedUp) {
    const QPoint object = Midden(scherm, indeling::imgVoorwerp[1]);
    QTest::mouseMove(&scherm, object);
    EXPECT_EQ(scherm.cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(&scherm, Qt::LeftButton, {}, object);
    EXPECT_EQ(scherm.cursor().shape(), Qt::ClosedHandCursor);
    const QPoint zak = Midden(scherm, indeling::lblZak[0]);
    QTest::mouseMove(&scherm, zak);
    QTest::mouseRelease(&scherm, Qt::LeftButton, {}, zak);
    EXPECT_EQ(scherm.cursor().shape(), Qt::ArrowCursor);
    // Back at the spot where the open hand showed before. The picture there is now invisible, so
    // the cursor must stay an arrow.
    QTest::mouseMove(&scherm, object);
    EXPECT_EQ(scherm.cursor().shape(), Qt::ArrowCursor) << "a dropped picture is gone from its place";
}

TEST_P(SpelschermTest, AFingerDragsLikeTheMouse) {
    // Static, so the touch device is made once and shared by the runs at both sizes.
    static QPointingDevice* vinger = QTest::createTouchDevice();
    const QPoint van = Midden(scherm, indeling::imgVoorwerp[4]);
    const QPoint naar = Midden(scherm, indeling::lblZak[2]);
    // Each touchEvent call gives a temporary that sends its event when the statement ends, so
    // press, moves and release arrive one by one. Touch id 0 in all four makes them the same
    // finger.
    QTest::touchEvent(&scherm, vinger).press(0, van);
    QTest::touchEvent(&scherm, vinger).move(0, (van + naar) / 2);
    QTest::touchEvent(&scherm, vinger).move(0, naar);
    QTest::touchEvent(&scherm, vinger).release(0, naar);
    EXPECT_FALSE(ronde().imgVoorwerp[4].Visible);
    EXPECT_EQ(ronde().Zakken[2].txtTeller, "1");
}

// 808 by 584 has the same proportions as the 1212 by 876 window used further down. 1920 by 1080 is
// relatively wider, so the drags also run in a window of another shape.
INSTANTIATE_TEST_SUITE_P(Groottes, SpelschermTest, ::testing::Values(Schermgrootte{808, 584}, Schermgrootte{1920, 1080}),
                         [](const auto& info) {
                             // Gives names such as 808x584. GoogleTest accepts only letters,
                             // digits and underscores here.
                             return std::to_string(info.param.b) + "x" + std::to_string(info.param.h);
                         });

// Calls the timer's slot by hand, which counts the steps exactly instead of waiting 600 ms for
// each. The name has 16 characters and the blanks 30, so a full turn takes 46 steps: after 30 the
// name stands in front, after 46 the blanks do.
TEST(Spelschermtitel, TurnsWithTheTimerAndStartsAfreshAfterNogEens) {
    KlokToeval toeval;
    StilleSpeler speler;
    frmKrimboDravel scherm(KD_PROGRAMMAMAP, toeval, speler);
    const QString naam = QStringLiteral("  KRIMBO  DRAVEL");
    const QString blanco(30, ' ');
    EXPECT_EQ(scherm.windowTitle(), naam);
    EXPECT_EQ(scherm.tmrTitel->interval(), 600);
    EXPECT_TRUE(scherm.tmrTitel->isActive());
    scherm.tmrTitel_Timer();
    EXPECT_EQ(scherm.windowTitle(), QString(29, ' ') + naam + " ");
    for (int i = 1; i < 30; ++i) scherm.tmrTitel_Timer();
    EXPECT_EQ(scherm.windowTitle(), naam + blanco);
    for (int i = 30; i < 46; ++i) scherm.tmrTitel_Timer();
    EXPECT_EQ(scherm.windowTitle(), blanco + naam);
    // Five steps into the next turn, so the title is under way when the new round is dealt. The
    // next step must then give the same title as the very first one.
    for (int i = 0; i < 5; ++i) scherm.tmrTitel_Timer();
    scherm.cmdControleer->click();
    scherm.cmdVolgende->click();
    scherm.tmrTitel_Timer();
    EXPECT_EQ(scherm.windowTitle(), QString(29, ' ') + naam + " ");
}

TEST(Spelscherm, HasNoTitleBarButtonsAndToolIconsWithTheirTips) {
    KlokToeval toeval;
    StilleSpeler speler;
    frmKrimboDravel scherm(KD_PROGRAMMAMAP, toeval, speler);
    const Qt::WindowFlags f = scherm.windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    for (const auto knop : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint,
                            Qt::WindowSystemMenuHint})
        EXPECT_FALSE(f.testFlag(knop));
    const QStringList tips{"Over QUORIX", "MUZIEK : aan / uit", "ACHTERGRONDMUZIEK : maak je keuze",
                           "HELP : Uitleg", "AFSLUITEN"};
    // The tips are matched to the icons by index, so a new or moved icon needs the same change in
    // the list.
    for (std::size_t i = 0; i < scherm.pictogrammen.size(); ++i)
        EXPECT_EQ(scherm.pictogrammen[i]->toolTip(), tips[static_cast<qsizetype>(i)]);
}

// Solid-colour pictures make the drawing order visible in single pixels.
class Tekenvolgorde : public ::testing::Test {
protected:
    // Builds a picture folder of its own. All ten counts of all eight kinds get a file, so a
    // picture is there whatever is dealt, and magenta and dark green tell pictures and bags apart.
    void SetUp() override {
        fs::create_directories(map / "Beeld");
        for (const char* zak : {"zak1.gif", "zak2.gif", "zak3.gif"}) Vlak(zak, Qt::darkGreen);
        for (int n = 1; n <= 10; ++n)
            for (const char* soort : {"boom", "appel", "cd", "huis", "boek", "zon", "bloem", "auto"})
                Vlak(std::to_string(n) + soort + ".gif", Qt::magenta);
    }
    void TearDown() override { fs::remove_all(map); }
    // Writes PNG data under a .gif name, since Qt can read GIF but not write it. PNG also keeps
    // the colour exact, which Telling depends on.
    void Vlak(const std::string& naam, Qt::GlobalColor kleur) {
        QImage beeld(40, 40, QImage::Format_RGB32);
        beeld.fill(kleur);
        beeld.save(QString::fromStdString((map / "Beeld" / naam).string()), "PNG");
    }
    // Only exact matches count, so the blended pixels at the edge of a letter are left out. That
    // is why the tests on text ask for more than 20 or 50 pixels and not for a full area.
    static int Telling(const QImage& beeld, const QRect& gebied, QColor kleur) {
        int n = 0;
        for (int y = gebied.top(); y <= gebied.bottom(); ++y)
            for (int x = gebied.left(); x <= gebied.right(); ++x)
                if (beeld.pixelColor(x, y) == kleur) ++n;
        return n;
    }
    // The process number keeps test programs that run at the same time out of each other's folder.
    fs::path map = fs::temp_directory_path() / ("kd-volgorde-" + std::to_string(::getpid()));
    VasteToeval toeval{0.5, 0.65, 0.0, 0.25, 0.1, 0.1, 0.5, 0.1, 0.5};   // counts 7, 1, 3
    StilleSpeler speler;
};

TEST_F(Tekenvolgorde, LabelsAndDroppedPicturesLieOverTheBagsAndTheInstructionBehindThem) {
    frmKrimboDravel scherm(map, toeval, speler);
    scherm.resize(1212, 876);   // k = 0.1: ten pixels to 100 twips
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    // Object 0 (count 7) into bag 1, which counts 7.
    const QPoint van = Midden(scherm, indeling::imgVoorwerp[0]);
    const QPoint naar = Midden(scherm, indeling::lblZak[0]);
    QTest::mousePress(&scherm, Qt::LeftButton, {}, van);
    QTest::mouseMove(&scherm, naar);
    QTest::mouseRelease(&scherm, Qt::LeftButton, {}, naar);
    const Viewport& vp = scherm.viewport();
    QImage speelBeeld = scherm.grab().toImage();
    EXPECT_GT(Telling(speelBeeld, vp.NaarPixels(indeling::lblGetalb[0]).toRect(), VbKleur(indeling::Rood)), 20)
        << "the tally shows over its bag";
    EXPECT_GT(Telling(speelBeeld, vp.NaarPixels(indeling::lblGetal[0]).toRect(), VbKleur(indeling::Geel)), 20)
        << "the count label shows over its bag";
    EXPECT_EQ(Telling(speelBeeld, vp.NaarPixels(indeling::imgDrop(0, 0)).toRect(), QColor(Qt::magenta)), 0)
        << "a dropped picture stays hidden until the check";
    EXPECT_EQ(Telling(speelBeeld, vp.NaarPixels(indeling::Label5).toRect(), VbKleur(indeling::DonkerBlauw)), 0)
        << "the bags hide the instruction where they overlap it";

    scherm.cmdControleer->click();
    const QImage nagekeken = scherm.grab().toImage();
    // Two pixels are taken off each side so that rounding at the edge cannot matter. Inside, every
    // single pixel must be magenta.
    const QRect slot = vp.NaarPixels(indeling::imgDrop(0, 0)).toRect().adjusted(2, 2, -2, -2);
    EXPECT_EQ(Telling(nagekeken, slot, QColor(Qt::magenta)), slot.width() * slot.height())
        << "the right picture shows in its bag after the check";
}

// The counterpart of the test above: with the bag pictures gone the instruction is visible, so the
// zero count there comes from the bags covering it and not from a label that is never drawn.
TEST_F(Tekenvolgorde, WithoutBagPicturesTheInstructionShows) {
    for (const char* zak : {"zak1.gif", "zak2.gif", "zak3.gif"}) fs::remove(map / "Beeld" / zak);
    frmKrimboDravel scherm(map, toeval, speler);
    scherm.resize(1212, 876);
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    const QImage beeld = scherm.grab().toImage();
    EXPECT_GT(Telling(beeld, scherm.viewport().NaarPixels(indeling::Label5).toRect(), VbKleur(indeling::DonkerBlauw)), 50);
}

}  // namespace

int main(int argc, char** argv) {
    // Widget tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform must be chosen before this line, because QApplication reads it while it is
    // built. It also has to exist before any test makes a widget, which is why this program has
    // its own main.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
