// Guards what every screen stands on: the viewport that scales a design to any window
// (wide, tall, tiny or exact) and maps points both ways, font sizes that follow the scale,
// the label painter that shows outside text as plain characters and grows a label to its
// text, and the picture cache that scales once per size, keeps that size wherever a picture is
// drawn, and reads a replaced file again.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/beeldcache.h"
#include "platform/labelontwerp.h"
#include "platform/twips.h"
#include "tests/gedeeld/pixels.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

TEST(Viewport, FitsTheDesignCentredInAnyWindow) {
    const TwipRect ontwerp{0, -240, 12120, 8760};   // the game screen's
    struct Geval {
        const char* naam;
        QSize venster;
        double k;
        QPointF linksBoven;
    };
    for (const auto& g : {
             Geval{"exact", {808, 584}, 1.0 / 15, {0, 0}},
             Geval{"wide", {1920, 584}, 1.0 / 15, {556, 0}},
             Geval{"tall", {808, 1200}, 1.0 / 15, {0, 308}},
             Geval{"double", {1616, 1168}, 2.0 / 15, {0, 0}},
             Geval{"tiny", {101, 73}, 1.0 / 120, {0, 0}},
         }) {
        const Viewport vp = Viewport::Passend(g.venster, ontwerp);
        EXPECT_NEAR(vp.K(), g.k, 1e-9) << g.naam;
        const QPointF hoek = vp.NaarPixels(ontwerp.x, ontwerp.y);
        EXPECT_NEAR(hoek.x(), g.linksBoven.x(), 1e-6) << g.naam;
        EXPECT_NEAR(hoek.y(), g.linksBoven.y(), 1e-6) << g.naam;
        const QRectF heel = vp.NaarPixels(ontwerp);
        EXPECT_LE(heel.right(), g.venster.width() + 1e-6) << g.naam;
        EXPECT_LE(heel.bottom(), g.venster.height() + 1e-6) << g.naam;
        // Both ways: a pixel goes back to the design point it came from.
        for (const QPointF twips : {QPointF(0, 0), QPointF(6000, 4000), QPointF(12120, 8520)})
            EXPECT_LT(QLineF(vp.NaarTwips(vp.NaarPixels(twips.x(), twips.y())), twips).length(), 1e-6) << g.naam;
    }
}

TEST(Viewport, FontsAndLinesFollowTheScale) {
    struct Geval {
        double k;
        double punten;
        int pixels;
    };
    // A point is 20 twips: 12 points at 15 twips a pixel are 16 pixels.
    for (const auto& g : {Geval{1.0 / 15, 12, 16}, Geval{2.0 / 15, 12, 32}, Geval{1.0 / 15, 32.25, 43},
                          Geval{1.0 / 15, 9.75, 13}, Geval{1.0 / 600, 8, 1}}) {
        const Viewport vp(g.k, {});
        EXPECT_EQ(vp.Lettergrootte(g.punten), g.pixels) << g.punten << " pt at k " << g.k;
        EXPECT_EQ(Arial(g.punten, true, vp).pixelSize(), g.pixels);
    }
    EXPECT_EQ(Viewport(1.0 / 600, {}).Pixels(1), 1.0) << "never thinner than a pixel";
    EXPECT_DOUBLE_EQ(Viewport(2.0 / 15, {}).Pixels(3), 6.0);
}

// Where the painter puts ink, on a white canvas.
QRect Inkt(const QImage& beeld) {
    QRect r;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixelColor(x, y) != QColor(Qt::white)) r |= QRect(x, y, 1, 1);
    return r;
}

QImage Teken(const LabelOntwerp& label, const QString& tekst) {
    QImage beeld(600, 100, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    TekenLabel(p, Viewport(1.0 / 15, {}), label, tekst);
    return beeld;
}

TEST(Labelschilder, ShowsMarkupAsItsCharacters) {
    const LabelOntwerp label{{0, 0, 3000, 600}, 12, false, false, 0x000000, Uitlijning::Links, Maat::NaarTekst};
    const QRect opmaak = Inkt(Teken(label, QStringLiteral("<b>x</b>")));
    const QRect letter = Inkt(Teken(label, QStringLiteral("x")));
    EXPECT_GT(opmaak.width(), 4 * letter.width()) << "the tags are drawn, not obeyed";
}

TEST(Labelschilder, ALabelSizedToItsTextGrowsWithoutCutting) {
    const QString lang = QStringLiteral("Maximiliaan-Alexander van den Berg");
    const LabelOntwerp links{{1500, 0, 1590, 480}, 12, true, false, 0xFF0000, Uitlijning::Links, Maat::NaarTekst};
    const QRect inkt = Inkt(Teken(links, lang));
    EXPECT_GE(inkt.left(), 99);
    EXPECT_GT(inkt.right(), 100 + 106 + 100) << "a long name widens to the right";
    const LabelOntwerp midden{{3000, 0, 1500, 480}, 12, true, false, 0xFF0000, Uitlijning::Midden, Maat::NaarTekst};
    const QRect rond = Inkt(Teken(midden, lang));
    EXPECT_NEAR((rond.left() + rond.right()) / 2.0, 250, 3) << "a centred one grows both ways";
    // Blanks only: nothing to see, nothing to break.
    EXPECT_TRUE(Inkt(Teken(links, QStringLiteral("   "))).isNull());
}

TEST(Labelschilder, AWrappingLabelStartsANewLineAfterALongRunOfBlanks) {
    const LabelOntwerp label{{0, 0, 8000, 1455}, 12, true, false, 0x000000, Uitlijning::Links, Maat::Terugloop};
    const QRect eenRegel = Inkt(Teken(label, QStringLiteral("Fijn zo ! Bedankt")));
    const QRect tweeRegels =
        Inkt(Teken(label, QStringLiteral("Fijn zo !") + QString(16, ' ') + QStringLiteral("Bedankt")));
    EXPECT_GT(tweeRegels.height(), eenRegel.height() * 3 / 2);
}

class BeeldcacheTest : public TijdelijkeMap {
protected:
    void Vlak(const char* naam, Qt::GlobalColor kleur) {
        QImage beeld(20, 10, QImage::Format_RGB32);
        beeld.fill(kleur);
        beeld.save(QString::fromStdString((map / naam).string()), "PNG");
    }
    Beeldcache cache;
};

TEST_F(BeeldcacheTest, ScalesOncePerSizeAndReadsAReplacedFileAfterWis) {
    Vlak("a.png", Qt::red);
    const QPixmap& klein = cache.Geschaald(map / "a.png", QSize(40, 20), 1.0);
    ASSERT_FALSE(klein.isNull());
    EXPECT_EQ(klein.size(), QSize(40, 20));
    EXPECT_EQ(&cache.Geschaald(map / "a.png", QSize(40, 20), 1.0), &klein) << "the same size is not scaled again";
    const QPixmap& scherp = cache.Geschaald(map / "a.png", QSize(40, 20), 2.0);
    EXPECT_EQ(scherp.size(), QSize(80, 40)) << "sharp at the device pixel ratio";
    EXPECT_EQ(scherp.devicePixelRatio(), 2.0);

    Vlak("a.png", Qt::blue);
    EXPECT_EQ(cache.Geschaald(map / "a.png", QSize(40, 20), 1.0).toImage().pixelColor(5, 5), QColor(Qt::red))
        << "read once while the screen shows";
    cache.Wis();
    EXPECT_EQ(cache.Geschaald(map / "a.png", QSize(40, 20), 1.0).toImage().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(BeeldcacheTest, APictureKeepsOneSizeWhereverItIsDrawn) {
    // A dragged copy lands on fractional places: it must not be scaled again at every move.
    Vlak("a.png", Qt::red);
    QImage doek(200, 100, QImage::Format_RGB32);
    QPainter p(&doek);
    cache.Teken(p, map / "a.png", QRectF(10.0, 10.0, 40.4, 20.4));
    const QPixmap* eerste = &cache.Geschaald(map / "a.png", QSize(40, 20), 1.0);
    for (const double x : {10.3, 10.5, 10.7, 55.49}) cache.Teken(p, map / "a.png", QRectF(x, 30.6, 40.4, 20.4));
    p.end();
    EXPECT_EQ(&cache.Geschaald(map / "a.png", QSize(40, 20), 1.0), eerste);
    EXPECT_EQ(Telling(doek, QRect(56, 32, 38, 18), Qt::red), 38 * 18) << "drawn where it was asked";
}

TEST_F(BeeldcacheTest, APictureThatCannotBeShownIsACrossedCardAndSaidOnce) {
    Schrijf("kapot.gif", "GIF89a en verder niets");
    // A GIF that claims to be 60000 pixels square.
    Schrijf("reus.gif", std::string("GIF89a\x60\xEA\x60\xEA\x00\x00\x00;", 14));
    Schrijf("leeg.gif", "");
    testing::internal::CaptureStderr();
    for (int keer = 0; keer < 3; ++keer) {
        for (const char* naam : {"weg.gif", "kapot.gif", "reus.gif", "leeg.gif"}) {
            QImage doek(50, 50, QImage::Format_RGB32);
            doek.fill(Qt::gray);
            QPainter p(&doek);
            cache.Teken(p, map / naam, QRectF(0, 0, 50, 50));
            p.end();
            EXPECT_GT(Telling(doek, doek.rect(), Qt::white), 1000) << naam << ": a card, plain to see";
            EXPECT_GT(Telling(doek, doek.rect(), QColor(200, 0, 0)), 100) << naam << ": with a red cross";
        }
        cache.Wis();   // as every new round does
    }
    const std::string fouten = testing::internal::GetCapturedStderr();
    std::string verwacht;
    // The giant's size stands only in its screen header, and it has no picture after it.
    for (const auto& [naam, wat] : {std::pair{"weg.gif", "is missing"}, std::pair{"kapot.gif", "cannot be read"},
                                    std::pair{"reus.gif", "cannot be read"}, std::pair{"leeg.gif", "cannot be read"}})
        verwacht += "krimbodravel.beeld: the picture " + (map / naam).string() + " " + wat + "\n";
    EXPECT_EQ(fouten, verwacht) << "once a file, saying what is wrong";
    // No path is no picture: nothing is drawn and nothing said.
    EXPECT_TRUE(cache.Geschaald(std::filesystem::path(), QSize(40, 20), 1.0).isNull());
}

}   // namespace
