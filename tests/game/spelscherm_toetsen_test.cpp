// Guards the game screen played with the keyboard alone, at two window sizes: a whole round,
// the keys 1, 2 and 3 and Left and Right that carry a lifted picture, a key pressed twice in a
// hurry, Escape, a mouse press during a keyboard lift, Tab through the pictures, buttons and
// icons with the ring where the focus is, and the names a screen reader reads.
#include "tests/game/spelschermtest.h"

namespace {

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
    EXPECT_FALSE(scherm.knopJuist->isVisible()) << "the score stays in sight for a moment";
    QTest::qWait(Spelinvoer::RustMs);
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
                                         scherm.gereedschap->iconen[1],
                                         scherm.gereedschap->iconen[2],
                                         scherm.gereedschap->iconen[3],
                                         scherm.gereedschap->iconen[4],
                                         scherm.gereedschap->iconen[0]};
    EXPECT_EQ(gezien, verwacht) << "the adults' icon comes last";
    EXPECT_GT(RingGeel(scherm.gereedschap->iconen[0]), 20) << "the icons show the ring too";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), scherm.plaatjes[0]) << "and round again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), scherm.gereedschap->iconen[0]);
}

// A child who dropped the last picture and presses Tab, then Enter, must not land on the usage
// agreement: from "Juist ?" and from "Nog eens" Tab goes to the music, never to the adults' icon.
TEST_P(SpelschermTest, TabAfterTheLastDropGoesOnToThePlayIconsNotTheAdults) {
    for (int i = 0; i < 4; ++i) Sleep(i, JuisteZak(i));
    Toets(Qt::Key_Down);
    ASSERT_EQ(Gefocust(), 4);
    WachtDubbelklik();
    Toets(Qt::Key_Return);
    WachtDubbelklik();
    Toets(Qt::Key_Space);
    ASSERT_TRUE(scherm.knopJuist->hasFocus());
    Toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), scherm.gereedschap->iconen[Gereedschap::Muziek]) << "from Juist ?";
    Toets(Qt::Key_Backtab);
    ASSERT_TRUE(scherm.knopJuist->hasFocus());
    WachtDubbelklik();
    Toets(Qt::Key_Return);
    ASSERT_TRUE(scherm.knopNogEens->hasFocus());
    Toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), scherm.gereedschap->iconen[Gereedschap::Muziek]) << "from Nog eens";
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

}   // namespace
