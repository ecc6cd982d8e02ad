// Guards what the game screen shows: the turning title, no buttons on the title bar, every
// drawing rule of the screen in its pixels (labels, tallies and marks over the bags, the lit
// bag, right and wrong pictures after the check), a missing picture as a crossed card named
// once, and pictures found below a folder whose name is not UTF-8.
#include <QPainter>
#include <cmath>

#include "tests/game/spelschermtest.h"

namespace {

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
        {"lit bag 2 shines under its tally", Stand::BovenZak2, Turven[1].plaats, rood, 20, 1 << 30},
        {"lit bag 3 shines under its tally", Stand::BovenZak3, Turven[2].plaats, rood, 20, 1 << 30},
        {"the right picture shows in its bag after the check", Stand::Nagekeken, Rand(VakjeVlak(0, 0)), VlakVoorwerp,
         10000, 1 << 30},
        {"the score line shows after the check", Stand::Nagekeken, ScoreKop.plaats, blauw, 20, 1 << 30},
        {"a right picture carries a green tick", Stand::Nagekeken, MetMerk(0, 0), vinkje, 50, 1 << 30},
        {"a wrong picture shows in the bag where it was put, with a red cross", Stand::Nagekeken, MetMerk(2, 0), kruis,
         50, 1 << 30},
        {"a wrong picture shows at full strength, never dimmed into its bag", Stand::Nagekeken, Rand(VakjeVlak(2, 0)),
         VlakVoorwerp, 10000, 1 << 30},
        {"under its cross, the count it belonged to on a disc in that bag's colour", Stand::Nagekeken,
         Bordvlak(VakjeVlak(2, 0)), Kleur(ZakKleuren[0]), 200, 1 << 30},
        {"the count on the disc is written in yellow", Stand::Nagekeken, Bordvlak(VakjeVlak(2, 0)), geel, 10, 1 << 30},
        {"a right picture has no such disc", Stand::Nagekeken, MetMerk(0, 0), Kleur(ZakKleuren[0]), 0, 0},
        {"a picture left in the column is framed in red at the check", Stand::Nagekeken, Voorwerpen[3], kruis, 50,
         1 << 30},
        {"but not before", Stand::Getuurfd, Voorwerpen[3], kruis, 0, 0},
        {"a right picture has no cross", Stand::Nagekeken, MetMerk(0, 0), kruis, 0, 0},
        {"the tick lies beside its picture, never on it", Stand::Nagekeken, Rand(VakjeVlak(0, 0)), vinkje, 0, 0},
        {"the cross lies beside its picture, never on it", Stand::Nagekeken, Rand(VakjeVlak(2, 0)), kruis, 0, 0},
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

// How far apart two colours are to the eye (1 to 21): 3 is the least for a shape to stand out.
double Contrast(QColor a, QColor b) {
    const auto licht = [](QColor c) {
        const auto kanaal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanaal(c.redF()) + 0.7152 * kanaal(c.greenF()) + 0.0722 * kanaal(c.blueF());
    };
    const double x = licht(a), y = licht(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(Tekenvolgorde, AWrongPictureStandsOutOnABagOfItsOwnColour) {
    // Every picture a small thing in bag 3's own colour on a clear ground, as a blue book on the
    // blue bag; picture 1 goes into bag 3, wrongly.
    QImage ding(40, 40, QImage::Format_ARGB32);
    ding.fill(Qt::transparent);
    QPainter(&ding).fillRect(12, 12, 16, 16, VlakZak[2]);
    for (const auto& bestand : fs::directory_iterator(map / "Beeld"))
        if (bestand.path().filename().string().rfind("zak", 0) != 0)
            ding.save(QString::fromStdString(bestand.path()), "PNG");
    // This deal (counts 7, 1, 3), and the next one drawn ahead at the check.
    toeval.Geef({0.5, 0.65, 0.0, 0.25, 0.1, 0.1, 0.5, 0.1, 0.5, 0.5, 0.65, 0.0, 0.25, 0.1, 0.1, 0.5, 0.1, 0.5});
    Spelscherm scherm(d.diensten, muziek);
    scherm.resize(1212, 876);
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    const Viewport& vp = scherm.viewport();
    const QPoint naar = vp.NaarPixels(indeling::Valvlakken[2]).center().toPoint();
    QTest::mousePress(&scherm, Qt::LeftButton, {}, vp.NaarPixels(indeling::Voorwerpen[1]).center().toPoint());
    QTest::mouseMove(&scherm, naar);
    QTest::mouseRelease(&scherm, Qt::LeftButton, {}, naar);
    scherm.knopJuist->click();
    ASSERT_EQ(scherm.ronde().zak(2).vakjes[0].oordeel, Oordeel::Fout);
    const QImage beeld = scherm.grab().toImage();
    const QRectF vakje = vp.NaarPixels(indeling::VakjeVlak(2, 0));
    const QColor midden = beeld.pixelColor(vakje.center().toPoint());
    const QColor ernaast = beeld.pixelColor(QPointF(vakje.left() + vakje.width() * 0.15, vakje.center().y()).toPoint());
    EXPECT_GE(Contrast(midden, ernaast), 3.0)
        << "the thing " << midden.name().toStdString() << " on " << ernaast.name().toStdString();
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

}   // namespace
