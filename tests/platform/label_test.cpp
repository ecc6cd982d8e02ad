// Guards the one label painter: a label that wraps cuts off what does not fit below it, but a
// line that stands in the label keeps the tails of its letters (the g of "tot een volgende
// keer !" on the end screen), at every size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/labelontwerp.h"
#include "tests/gedeeld/pixels.h"

namespace {

TEST(Label, AWrappedLineKeepsTheTailsOfItsLettersBelowTheEdge) {
    for (const double k : {1.0 / 15, 0.1, 0.2, 0.4}) {
        const Viewport vp(k, QPointF(0, 0));
        // One line of "gggg", in a label just as tall as the line without its tails.
        const QFontMetricsF maten(Arial(15.75, true, vp));
        const int hoogte = static_cast<int>((maten.ascent() + 1) / k);
        const LabelOntwerp label{{0, 0, 6000, hoogte}, 15.75,          true, false, 0x000080,
                                 Uitlijning::Links,    Maat::Terugloop};
        QImage beeld(static_cast<int>(6000 * k) + 4, static_cast<int>(hoogte * k + maten.height()) + 4,
                     QImage::Format_RGB32);
        beeld.fill(Qt::white);
        {
            QPainter p(&beeld);
            TekenLabel(p, vp, label, QStringLiteral("gggg gggg"));
        }
        const int rand = static_cast<int>(vp.NaarPixels(label.plaats).bottom()) + 1;
        const QRect onder(0, rand, beeld.width(), static_cast<int>(maten.descent()));
        EXPECT_GT(TellingAnders(beeld, onder, Qt::white), 3) << "the tails show below the edge at k = " << k;
        const QRect verder(0, rand + static_cast<int>(maten.descent()) + 2, beeld.width(), beeld.height());
        EXPECT_EQ(TellingAnders(beeld, verder, Qt::white), 0) << "nothing further below at k = " << k;
    }
}

TEST(Label, ALineThatDoesNotFitIsStillCutOff) {
    const Viewport vp(0.1, QPointF(0, 0));
    const QFontMetricsF maten(Arial(15.75, true, vp));
    // Room for one line of two: the second, "HHHH" (no tails), stays away.
    const int hoogte = static_cast<int>(maten.height() * 1.2 / 0.1);
    const LabelOntwerp label{{0, 0, 3000, hoogte}, 15.75, true, false, 0x000080, Uitlijning::Links, Maat::Terugloop};
    QImage beeld(304, static_cast<int>(maten.height() * 4), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        TekenLabel(p, vp, label, QStringLiteral("HHHH\nHHHH"));
    }
    const int tweede = static_cast<int>(maten.lineSpacing() + maten.descent() + maten.height() * 0.2) + 2;
    EXPECT_GT(TellingAnders(beeld, QRect(0, 0, 304, static_cast<int>(maten.height())), Qt::white), 20);
    EXPECT_EQ(TellingAnders(beeld, QRect(0, tweede, 304, beeld.height()), Qt::white), 0);
}

}   // namespace
