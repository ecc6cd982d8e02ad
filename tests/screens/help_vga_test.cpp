// Guards the help window on the smallest screen a school computer may have, 640 x 480: it is
// moved in, so that the whole window and "Sluiten" are on the screen, and keeps its size.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "screens/helpvenster.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

class HelpOpVga : public TijdelijkeMap {};

TEST_F(HelpOpVga, TheWindowAndSluitenAreWhollyOnTheScreen) {
    Schrijf("Data/Help.txt", "Hallo\r\n");
    Helpvenster venster(map);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    const QRect scherm = venster.screen()->availableGeometry();
    ASSERT_EQ(scherm, QRect(0, 0, 640, 480)) << "the test runs on a screen of 640 x 480";
    const QRect buiten = venster.frameGeometry();
    EXPECT_TRUE(scherm.contains(buiten)) << "frame within the screen";
    EXPECT_EQ(buiten.bottomRight(), scherm.bottomRight()) << "moved just far enough";
    EXPECT_EQ(venster.size(), QSize(561, 328)) << "there is room for its own size";
    for (int tik = 0; !venster.knopSluiten->isVisible() && tik < 1000; ++tik) venster.Stap();
    ASSERT_TRUE(venster.knopSluiten->isVisible());
    EXPECT_TRUE(scherm.contains(venster.frameGeometry())) << "also after the pass, back at its place";
    const QRect knop(venster.knopSluiten->mapToGlobal(QPoint(0, 0)), venster.knopSluiten->size());
    EXPECT_TRUE(scherm.contains(knop)) << "Sluiten whole on the screen";
}

}   // namespace
