// Guards the game screen's voice and its cheer as a child meets them: a touched count speaks,
// once for a hurried double click; a picture held over a bag speaks its count after a while; a
// keyboard lift speaks at once; "Juist ?" speaks the score and its praise, which are also what a
// screen reader reads; after it each picture says its mark and a wrong one where it belonged; a
// round of 10 op 10 sends up stars that "Nog eens" ends at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "game/indeling.h"
#include "game/juichen.h"
#include "game/spelscherm.h"
#include "platform/plek.h"
#include "sound/muziek.h"
#include "sound/zinnen.h"
#include "tests/gedeeld/pixels.h"
#include "tests/gedeeld/testdiensten.h"

namespace {

class StemSpel : public ::testing::Test {
protected:
    void SetUp() override {
        scherm.resize(1024, 768);
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    }
    QPoint Midden(const TwipRect& r) { return scherm.viewport().NaarPixels(r).center().toPoint(); }
    // A press and release at `plek` at a time of the test's choosing, as a hurried child makes it.
    void Klik(QPoint plek, ulong tijd) {
        for (const auto& [soort, t] :
             {std::pair{QEvent::MouseButtonPress, tijd}, {QEvent::MouseButtonRelease, tijd + 60}}) {
            QMouseEvent e(soort, plek, scherm.mapToGlobal(plek), Qt::LeftButton,
                          soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            e.setTimestamp(t);
            QApplication::sendEvent(&scherm, &e);
        }
    }
    int JuisteZak(int i) {
        for (int z = 0; z < 3; ++z)
            if (scherm.ronde().zak(z).aantal == scherm.ronde().voorwerp(i).aantal) return z;
        return 0;
    }
    // A bag whose count is not that of picture i. In the first round a bag that gets no
    // picture keeps "10 stuks", so two bags, or all three, may read the same count.
    std::optional<int> FouteZak(int i) {
        for (int z = 0; z < 3; ++z)
            if (scherm.ronde().zak(z).aantal != scherm.ronde().voorwerp(i).aantal) return z;
        return std::nullopt;
    }
    // A bag wrong for picture i, dealing on until there is one: rarely all three bags read
    // its count.
    std::optional<int> RondeMetFouteZak(int i) {
        for (int keer = 0; keer < 20 && !FouteZak(i); ++keer) {
            scherm.knopJuist->click();
            scherm.knopNogEens->click();
        }
        return FouteZak(i);
    }
    void Sleep(int i, int z) {
        const QPoint naar = Midden(indeling::Valvlakken[static_cast<std::size_t>(z)]);
        QTest::mousePress(&scherm, Qt::LeftButton, {}, Midden(indeling::Voorwerpen[static_cast<std::size_t>(i)]));
        QTest::mouseMove(&scherm, naar);
        QTest::mouseRelease(&scherm, Qt::LeftButton, {}, naar);
    }
    Uiting Aantal(int zak) { return ZegAantal(scherm.ronde().zak(zak).aantal); }
    int Sterpixels() { return Telling(scherm.grab().toImage(), scherm.rect(), QColor(SterGoud)); }

    TestDiensten d{KD_PROGRAMMAMAP};
    Achtergrondmuziek muziek{d.media, "/tmp/kd-huidig"};
    Spelscherm scherm{d.diensten, muziek};
};

TEST_F(StemSpel, ATouchedCountSpeaksOnceForADoubleClick) {
    const QPoint label = Midden(indeling::ZakLabels[1].plaats);
    Klik(label, 10'000);
    Klik(label, 10'150);   // the rest of a double click
    EXPECT_EQ(d.spreker.gezegd, std::vector<Uiting>{Aantal(1)});
    Klik(label, 11'000);
    EXPECT_EQ(d.spreker.gezegd.size(), 2u);
    Klik(Midden(indeling::Opdracht.plaats), 12'000);
    EXPECT_EQ(d.spreker.gezegd.back(), ZegOpdracht()) << "the instruction is touched";
}

TEST_F(StemSpel, APictureHeldOverABagHearsItsCountThenTheDropIsQuiet) {
    const QPoint van = Midden(indeling::Voorwerpen[0]);
    QTest::mousePress(&scherm, Qt::LeftButton, {}, van);
    QTest::mouseMove(&scherm, Midden(indeling::Valvlakken[2]));
    EXPECT_TRUE(d.spreker.gezegd.empty()) << "not while passing";
    QTest::qWait(Verteller::HangMs + 200);
    EXPECT_EQ(d.spreker.gezegd, std::vector<Uiting>{Aantal(2)});
    QTest::qWait(Verteller::HangMs + 200);
    EXPECT_EQ(d.spreker.gezegd.size(), 1u) << "said once";
    QTest::mouseRelease(&scherm, Qt::LeftButton, {}, Midden(indeling::Valvlakken[2]));
    EXPECT_EQ(d.spreker.gezegd.size(), 1u);
}

TEST_F(StemSpel, AKeyboardLiftSpeaksWhereItHangsAtOnce) {
    QTest::keyClick(&scherm, Qt::Key_Down);   // the first picture
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    EXPECT_EQ(d.spreker.gezegd, (std::vector<Uiting>{Aantal(0), Aantal(2)}));
}

TEST_F(StemSpel, TheCheckSpeaksTheScoreAndAScreenReaderReadsTheSame) {
    const std::optional<int> fout = RondeMetFouteZak(1);
    ASSERT_TRUE(fout);
    Sleep(0, JuisteZak(0));
    Sleep(1, *fout);
    d.spreker.gezegd.clear();
    scherm.knopJuist->click();
    const int score = scherm.ronde().score();
    EXPECT_EQ(score, 2);
    EXPECT_EQ(d.spreker.gezegd, std::vector<Uiting>{ZegScore(score)});
    EXPECT_EQ(scherm.knopNogEens->accessibleDescription().toStdString(), Woorden(ZegScore(score)));
    EXPECT_EQ(Sterpixels(), 0) << "no cheer below ten";
}

// After the check each picture says what the marks show, and a wrong one, touched, says the count
// it belonged to, as that bag's label would.
TEST_F(StemSpel, AfterTheCheckEachPictureSaysItsMarkAndAWrongOneWhereItBelonged) {
    const std::optional<int> fout = RondeMetFouteZak(1);
    ASSERT_TRUE(fout);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(scherm.plaatjes[static_cast<std::size_t>(i)]->accessibleDescription(), "") << "while playing";
    Sleep(0, JuisteZak(0));
    Sleep(1, *fout);
    scherm.knopJuist->click();
    const auto hoort = [&](int i) { return ", hoort bij " + Woorden(Aantal(JuisteZak(i))); };
    const std::vector<std::string> verwacht{"goed", "fout" + hoort(1), "niet in een zak" + hoort(2),
                                            "niet in een zak" + hoort(3), "niet in een zak" + hoort(4)};
    for (int i = 0; i < 5; ++i) {
        const Plek* plaatje = scherm.plaatjes[static_cast<std::size_t>(i)];
        EXPECT_EQ(plaatje->accessibleDescription().toStdString(), verwacht[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(plaatje->isVisibleTo(&scherm)) << "a screen reader finds picture " << i;
    }
    const auto ligt = scherm.ronde().Ligt(1);
    ASSERT_TRUE(ligt);
    EXPECT_EQ(scherm.plaatjes[1]->geometry(),
              scherm.viewport().NaarPixels(indeling::VakjeVlak(ligt->zak, ligt->slot)).toAlignedRect())
        << "found where it lies";

    d.spreker.gezegd.clear();
    Klik(Midden(indeling::VakjeVlak(ligt->zak, ligt->slot)), 20'000);
    EXPECT_EQ(d.spreker.gezegd, std::vector<Uiting>{Aantal(JuisteZak(1))}) << "the wrong picture";
    const auto goed = scherm.ronde().Ligt(0);
    ASSERT_TRUE(goed);
    Klik(Midden(indeling::VakjeVlak(goed->zak, goed->slot)), 21'000);
    EXPECT_EQ(d.spreker.gezegd.size(), 1u) << "a right picture is quiet";

    scherm.knopNogEens->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(scherm.plaatjes[static_cast<std::size_t>(i)]->accessibleDescription(), "") << "a new round " << i;
}

TEST_F(StemSpel, TenOpTenSendsUpStarsThatNogEensEndsAtOnce) {
    for (int i = 0; i < 5; ++i) Sleep(i, JuisteZak(i));
    scherm.knopJuist->click();
    ASSERT_EQ(scherm.ronde().score(), 10);
    EXPECT_EQ(d.spreker.gezegd.back(), ZegScore(10));
    QTest::qWait(400);
    EXPECT_GT(Sterpixels(), 200) << "the stars rise";
    EXPECT_TRUE(scherm.knopNogEens->hasFocus()) << "Nog eens is ready at once";
    scherm.knopNogEens->click();
    EXPECT_EQ(scherm.ronde().fase(), Fase::Spelen);
    EXPECT_EQ(Sterpixels(), 0) << "the new round starts clear";
    QTest::qWait(JuichMs);
    EXPECT_EQ(Sterpixels(), 0);
}

}   // namespace
