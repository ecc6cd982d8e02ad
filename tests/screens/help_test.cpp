// Guards the help window: the colour of a line by its height, the pass that ends when the
// last line's top is at -26 and not -25, the lines read from Help.txt (CR, CR LF or LF, at
// most 3000, Windows-1252 or UTF-8), only the lines inside the picture drawn, "Sluiten"
// hidden in the first pass and shown after, at once when there is no text, a window that the
// window manager's close or Escape closes at any time, a place moved in (and a size made
// smaller) where the screen is too small, windows that scroll on their own and go back to
// their place, and a changed file seen at the next pass.
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <fstream>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "screens/helprol.h"
#include "screens/helpvenster.h"
#include "tests/gedeeld/pixels.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

// Numbers the lines from 1, as Top() counts them, so a line's text tells its place: the last of
// Regels(3000) is "regel 3000".
QStringList Regels(int n, const QString& voor = QStringLiteral("regel ")) {
    QStringList regels;
    for (int i = 1; i <= n; ++i) regels << voor + QString::number(i);
    return regels;
}

// The table brackets the two borders of the fade. From 235 up a line is pure white and from 30
// down it is black. Between them red and green fall together while blue stays full, and the
// expected values fit y * 255 / 235 rounded: 100 gives 108.5, so 109 or 0x6D, and 31 gives 33.6,
// so 34 or 0x22.
TEST(Helprol, ALineTakesItsColourFromItsTop) {
    struct Geval {
        int y;
        std::uint32_t kleur;
    };
    for (const auto& g :
         {Geval{400, 0xFFFFFF}, Geval{245, 0xFFFFFF}, Geval{244, 0xFFFFFF}, Geval{235, 0xFFFFFF}, Geval{234, 0xFEFEFF},
          Geval{100, 0x6D6DFF}, Geval{31, 0x2222FF}, Geval{30, 0x000000}, Geval{-40, 0x000000}})
        EXPECT_EQ(help::KleurVan(g.y), g.kleur) << "y = " << g.y;
}

TEST(Helprol, APassEndsWhenTheLastLineIsAtMinus26) {
    help::Helprol rol;
    rol.Laad(Regels(5));
    EXPECT_EQ(rol.Verschuiving, help::Hoogte) << "a pass starts below the bottom edge";
    EXPECT_EQ(rol.Top(1), help::Hoogte + 18);
    rol.Verschuiving = -25 - 5 * 18;
    EXPECT_EQ(rol.Top(5), -25);
    EXPECT_FALSE(rol.EindeRonde());
    --rol.Verschuiving;
    EXPECT_TRUE(rol.EindeRonde());
    // A pass over no lines has no last line to measure, so even an offset far past -26 must not
    // count as an end. The window relies on another rule there: without text it shows the button
    // at once.
    rol.Laad({});
    rol.Verschuiving = -100000;
    EXPECT_FALSE(rol.EindeRonde()) << "no text, no end";
}

// A line is 19 high here but the next one starts 18 lower, so neighbours overlap by one pixel.
// Tops from -18 to 280 meet the picture, 299 positions in all, which hold at most 17 tops spaced
// 18 apart.
TEST(Helprol, OnlyTheLinesInsideThePictureAreDrawn) {
    help::Helprol rol;
    rol.Laad(Regels(3000));
    for (const int v : {281, 100, -18 * 1500, -18 * 2990, -18 * 3000 - 10}) {
        rol.Verschuiving = v;
        const auto plekken = rol.Zichtbaar(19);
        EXPECT_LE(plekken.size(), 17u) << v;
        for (const auto& p : plekken) {
            EXPECT_GT(p.y + 19, 0);
            EXPECT_LT(p.y, help::Hoogte);
            EXPECT_EQ(p.kleur, help::KleurVan(p.y));
        }
        // Every line that meets the picture is there.
        int verwacht = 0;
        // Counts by brute force over all the lines, apart from whatever Zichtbaar does to find its
        // range, so a line dropped at either edge shows up as a difference.
        for (int i = 1; i <= 3000; ++i) verwacht += rol.Top(i) + 19 > 0 && rol.Top(i) < help::Hoogte;
        EXPECT_EQ(static_cast<int>(plekken.size()), verwacht) << v;
    }
}

TEST(Helprol, TheGradientRunsFromBlueToBlackInBandsOfFiveTwips) {
    const auto banden = help::Verloop(4215);
    // One band at every multiple of 5 from 0 to 4215 inclusive: 4215 / 5 = 843 steps, plus the
    // first, makes 844.
    ASSERT_EQ(banden.size(), 844u);
    EXPECT_EQ(banden.front(), std::make_pair(0, 255));
    EXPECT_EQ(banden.back(), std::make_pair(4215, 0));
    // Equal neighbours are allowed, since 844 bands share only 256 levels of blue.
    for (std::size_t i = 1; i < banden.size(); ++i) EXPECT_LE(banden[i].second, banden[i - 1].second);
}

TEST(Helprol, LinesEndAtCrCrLfOrLfAndStopAt3000) {
    // CR LF must count as one line end, or an empty line would appear after "a". The line end
    // after "d" closes that line and does not open an empty fifth one, while an empty line in the
    // middle, as in the next check, is kept.
    EXPECT_EQ(help::SplitsRegels(QStringLiteral("a\r\nb\rc\nd\r\n")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(help::SplitsRegels(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(help::SplitsRegels(QString()).isEmpty());
    for (const int n : {3000, 3001}) {
        const QStringList regels = help::SplitsRegels(Regels(n).join(QStringLiteral("\r\n")));
        EXPECT_EQ(regels.size(), 3000) << n;
        EXPECT_EQ(regels.back(), QStringLiteral("regel 3000"));
    }
    // A line far longer than any of the help is cut; one just at the limit is kept whole.
    const QString lang(1'000'000, QLatin1Char('x')), grens(help::MaxRegelTekens, QLatin1Char('y'));
    // The rest of a cut line must be dropped, not carried over as further lines: exactly three
    // come back, and the two after the long one are unharmed.
    const QStringList regels = help::SplitsRegels(lang + QStringLiteral("\n") + grens + QStringLiteral("\nkort"));
    ASSERT_EQ(regels.size(), 3);
    EXPECT_EQ(regels[0], QString(help::MaxRegelTekens, QLatin1Char('x')));
    EXPECT_EQ(regels[1], grens);
    EXPECT_EQ(regels[2], QStringLiteral("kort"));
}

TEST(Helprol, AHelpTextWithFarTooLongLinesIsCutAndSaidOnce) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / ("kd-lange-help-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map / "Data");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first read.
    std::ofstream(map / "Data" / "Help.txt", std::ios::binary) << "kort\r\n" << std::string(1'000'000, 'x') << "\r\n";
    testing::internal::CaptureStderr();
    const auto eerste = help::LeesHelp(map);
    const auto tweede = help::LeesHelp(map);   // every pass reads the text anew
    const std::string fouten = testing::internal::GetCapturedStderr();
    // The folder goes before the first ASSERT, which would leave the test early and let it stay
    // behind.
    std::filesystem::remove_all(map);
    ASSERT_TRUE(eerste && tweede);
    EXPECT_EQ(eerste->at(1).size(), help::MaxRegelTekens);
    EXPECT_EQ(std::count(fouten.begin(), fouten.end(), '\n'), 1) << fouten;
    EXPECT_NE(fouten.find("krimbodravel.tekst: the help text"), std::string::npos) << fouten;
    EXPECT_NE(fouten.find("has lines far too long; they are cut"), std::string::npos) << fouten;
}

// Each axis is treated on its own. At 640x480 the place becomes 640 - 565 = 75 and 480 - 332 =
// 148, with the size kept. In "taller only" the height shrinks to 300 and y goes to 0, while x
// stays at 10 because 10 + 565 fits in 800. An empty rectangle for the screen leaves the window as
// it was.
TEST(Helprol, AWindowTooBigForTheScreenIsMovedInAndOnlyThenMadeSmaller) {
    struct Geval {
        const char* wat;
        QRect buiten, beschikbaar, plek;
    };
    const QRect vga(0, 0, 640, 480), paneel(0, 30, 1024, 738);
    for (const auto& g : {
             Geval{"fits", {200, 160, 565, 332}, {0, 0, 1024, 768}, {200, 160, 565, 332}},
             Geval{"right and bottom out at 640x480", {200, 160, 565, 332}, vga, {75, 148, 565, 332}},
             Geval{"above a panel at the top", {200, 10, 565, 332}, paneel, {200, 30, 565, 332}},
             Geval{"left of a second screen", {200, 160, 565, 332}, {1024, 0, 800, 600}, {1024, 160, 565, 332}},
             Geval{"wider and taller than the screen", {200, 160, 565, 332}, {0, 0, 320, 240}, {0, 0, 320, 240}},
             Geval{"taller only", {10, 100, 565, 332}, {0, 0, 800, 300}, {10, 0, 565, 300}},
             Geval{"no screen", {200, 160, 565, 332}, QRect(), {200, 160, 565, 332}},
         })
        EXPECT_EQ(help::Passend(g.buiten, g.beschikbaar), g.plek) << g.wat;
}

// The window reads its text while it is constructed, so a test calls SchrijfHelp before it makes a
// Helpvenster; a later write shows only when a new pass begins.
class HelpVenster : public TijdelijkeMap {
protected:
    void SchrijfHelp(const std::string& inhoud) { Schrijf("Data/Help.txt", inhoud); }
    // Runs ticks until the pass ends; how many it took.
    static int TotEinde(Helpvenster& venster) {
        int tikken = 0;
        // Returns 0 if the button already shows. The upper limit turns a pass that never ends into
        // a wrong count instead of a test that hangs.
        while (!venster.knopSluiten->isVisible() && tikken < 100000) {
            venster.Stap();
            ++tikken;
        }
        return tikken;
    }
};

TEST_F(HelpVenster, SluitenShowsAfterTheFirstPassAndTheWindowGoesBackToItsPlace) {
    SchrijfHelp("Hallo\r\nKRIMBO DRAVEL\r\n");
    Helpvenster venster(map);
    venster.show();
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("   UITLEG  BIJ  KRIMBO  DRAVEL"));
    EXPECT_EQ(venster.size(), QSize(561, 328));
    EXPECT_EQ(venster.pos(), QPoint(200, 160));
    EXPECT_EQ(venster.stapklok->interval(), 100);
    EXPECT_TRUE(venster.stapklok->isActive());
    EXPECT_FALSE(venster.knopSluiten->isVisible());
    // Moved away so that the check of the position after the pass can tell a real return from a
    // window that never left.
    venster.move(20, 30);
    // From 281 + 18 * 2 down to -26 is 343 ticks; the last one ends the pass.
    EXPECT_EQ(TotEinde(venster), 281 + 36 + 26 + 1);
    EXPECT_TRUE(venster.knopSluiten->isVisible());
    EXPECT_EQ(venster.pos(), QPoint(200, 160));
    // The second line starts at 281 + 36 = 317 and needs 343 ticks to reach -26; the 344th finds
    // it there, starts over at 281 and already takes the first step of the new pass.
    EXPECT_EQ(venster.Rol().Verschuiving, 280) << "the next pass has begun";
    venster.Stap();
    EXPECT_TRUE(venster.knopSluiten->isVisible()) << "and stays";
    QTest::mouseClick(venster.knopSluiten, Qt::LeftButton);
    EXPECT_FALSE(venster.isVisible());
    EXPECT_FALSE(venster.stapklok->isActive());
}

TEST_F(HelpVenster, EnterClosesTheWindowOnceSluitenShows) {
    SchrijfHelp("Hallo\r\n");
    Helpvenster venster(map);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    QTest::keyClick(&venster, Qt::Key_Return);
    EXPECT_TRUE(venster.isVisible()) << "not before Sluiten shows";
    TotEinde(venster);
    // A key click goes straight to the widget it is given, so the focus is checked first: only
    // then does the Enter below stand for what a child's key press would do.
    ASSERT_EQ(QApplication::focusWidget(), venster.knopSluiten) << "Sluiten takes the focus as it appears";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(venster.isVisible());
}

TEST_F(HelpVenster, TheWindowManagersCloseAndEscapeLetTheChildOutAtAnyTime) {
    SchrijfHelp("Hallo\r\nKRIMBO DRAVEL\r\n");
    struct Geval {
        const char* hoe;
        bool naEersteRonde;
        bool (*doe)(Helpvenster&);
    };
    // The key goes to the widget with the focus, as from a real keyboard, or to the window when
    // nothing has it. A key click reports nothing back, so true stands in for the answer that
    // close() gives. Without captures the lambda converts to the plain function pointer in Geval.
    const auto escape = [](Helpvenster& v) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &v, Qt::Key_Escape);
        return true;
    };
    for (const Geval& g : {Geval{"window manager, first pass", false, [](Helpvenster& v) { return v.close(); }},
                           Geval{"Escape, first pass", false, escape}, Geval{"Escape on Sluiten", true, escape}}) {
        Helpvenster venster(map);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster)) << g.hoe;
        // Ten ticks leave the text well inside its first pass, which takes more than 300, so the
        // button is still hidden in the first two cases.
        for (int i = 0; i < 10; ++i) venster.Stap();
        if (g.naEersteRonde) TotEinde(venster);
        EXPECT_EQ(venster.knopSluiten->isVisible(), g.naEersteRonde) << g.hoe;
        EXPECT_TRUE(g.doe(venster)) << g.hoe << ": the close is not refused";
        EXPECT_FALSE(venster.isVisible()) << g.hoe;
        EXPECT_FALSE(venster.stapklok->isActive()) << g.hoe << ": the scrolling stops with it";
    }
}

TEST_F(HelpVenster, ItStandsOnTheScreenWithSluitenWhole) {
    // At the offscreen screen's own size (1024 x 768 unless a test runs on a smaller one).
    SchrijfHelp("Hallo\r\n");
    Helpvenster venster(map);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    const QRect scherm = venster.screen()->availableGeometry();
    EXPECT_TRUE(scherm.contains(venster.frameGeometry())) << "window within the free area";
    const QRect knop(venster.knopSluiten->mapToGlobal(QPoint(0, 0)), venster.knopSluiten->size());
    EXPECT_TRUE(scherm.contains(knop)) << "Sluiten within it";
    EXPECT_TRUE(venster.rect().contains(venster.knopSluiten->geometry()));
    EXPECT_EQ(venster.knopSluiten->size(), QSize(81, 33)) << "Sluiten keeps its size";
    // Place and size are fixed only where the window fits at 200, 160; on a smaller screen it may
    // be moved or shrunk, and just the checks above hold.
    if (scherm.width() >= 1024 && scherm.height() >= 768) {
        EXPECT_EQ(venster.pos(), QPoint(200, 160)) << "where there is room, at its own place";
        EXPECT_EQ(venster.size(), QSize(561, 328));
    }
}

TEST_F(HelpVenster, WithoutTextSluitenShowsAtOnce) {
    // The missing file has to come first, because the second round writes Help.txt into the same
    // folder. Only a missing file is reported on stderr; an empty one is accepted in silence.
    for (const char* inhoud : {static_cast<const char*>(nullptr), ""}) {
        if (inhoud) SchrijfHelp(inhoud);
        testing::internal::CaptureStderr();
        Helpvenster venster(map);
        const std::string fouten = testing::internal::GetCapturedStderr();
        venster.show();
        EXPECT_TRUE(venster.knopSluiten->isVisible()) << (inhoud ? "empty" : "missing");
        EXPECT_EQ(fouten.empty(), inhoud != nullptr) << fouten;
    }
}

TEST_F(HelpVenster, TwoWindowsScrollOnTheirOwnAndAChangedFileShowsAtTheNextPass) {
    SchrijfHelp("een\r\n");
    Helpvenster eerste(map), tweede(map);
    for (int i = 0; i < 10; ++i) eerste.Stap();
    // One tick is one pixel: 281 - 10 = 271, while the window that got no ticks stays at its
    // start.
    EXPECT_EQ(eerste.Rol().Verschuiving, 271);
    EXPECT_EQ(tweede.Rol().Verschuiving, 281);
    SchrijfHelp("twee\r\ndrie\r\n");
    EXPECT_EQ(eerste.Rol().Regels(), QStringList{"een"}) << "read once a pass";
    TotEinde(eerste);
    EXPECT_EQ(eerste.Rol().Regels(), (QStringList{"twee", "drie"}));
}

TEST_F(HelpVenster, DutchLettersReadFromWindowsOrUtf8) {
    for (const char* inhoud :
         {"\xE9\xE9n idee\xEBn ge\xEFnteresseerd\r\n", "\xC3\xA9\xC3\xA9n idee\xC3\xABn ge\xC3\xAFnteresseerd\r\n"}) {
        // The same words in both encodings: é is the single byte E9 in Windows-1252 and C3 A9 in
        // UTF-8. The first text is not valid UTF-8, since E9 there is not followed by a
        // continuation byte. When changing these strings, mind that a hex escape swallows any
        // following letter from a to f.
        SchrijfHelp(inhoud);
        Helpvenster venster(map);
        EXPECT_EQ(venster.Rol().Regels(), QStringList{QStringLiteral("één ideeën geïnteresseerd")});
    }
}

TEST_F(HelpVenster, ALineRisesInWhiteAndAWideOneIsCutOnBothSides) {
    SchrijfHelp(std::string(200, 'W') + "\r\n");
    Helpvenster venster(map);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    for (int i = 0; i < 60; ++i) venster.Stap();   // the line's top is at 281 + 18 - 59 = 240
    const QImage beeld = venster.grab().toImage();
    // The strips are the outermost 20 pixels of the 561 wide window (541 + 20 = 561) and a piece
    // near the middle. Ink in all three means the line runs past both edges instead of starting at
    // the left one. The height matters too: a top below 235 would no longer be pure white.
    const QRect links(0, 240, 20, 19), rechts(541, 240, 20, 19), midden(270, 240, 20, 19);
    for (const QRect& r : {links, rechts, midden}) EXPECT_GT(Telling(beeld, r, Qt::white), 20) << r.x();
    EXPECT_EQ(Telling(beeld, QRect(0, 0, 561, 200), Qt::white), 0) << "nothing else drawn";
}

}   // namespace
