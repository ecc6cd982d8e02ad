/*
 * Paints a row of scores as bars with their numbers, on a grid of ScoresInKaart equal places.
 * ZetScores replaces the scores and asks for a repaint; paintEvent then draws the frame, the
 * title, the axis lines, the bars and the numbers. Bars and numbers take their places from Veld,
 * which is worked out anew from the widget's size and font at each call, so a resize leaves
 * nothing stale.
 */
#include "screens/scorekaart.h"

#include <QPainter>
#include <algorithm>

#include "uitslagen/overzicht.h"

namespace {
constexpr int Hoogste = 10;   // the best score of a round
}

Scorekaart::Scorekaart(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("kaart"));
    setAccessibleName(QStringLiteral("De laatste scores"));
}

// Expects the oldest score first and at most ScoresInKaart of them: the list is not cut here, and
// a longer one would run past the right edge of the field.
void Scorekaart::ZetScores(std::vector<int> scores) {
    scores_ = std::move(scores);
    QStringList tekst;
    for (int s : scores_) tekst << QString::number(s);
    // The bars are only pixels, so a screen reader gets the same scores as text, such as "3, 7,
    // 10".
    setAccessibleDescription(tekst.join(QStringLiteral(", ")));
    update();
}

QRectF Scorekaart::Veld() const {
    const QFontMetricsF maten(font());
    const double links = maten.horizontalAdvance(QStringLiteral("10")) + maten.height();
    // Below the axis a line for the scores' numbers, with room to breathe above the frame.
    return QRectF(rect()).adjusted(links, maten.height() * 1.6, -maten.height(), -maten.height() * 1.3);
}

QRectF Scorekaart::Staaf(int i) const {
    const QRectF veld = Veld();
    const double plaats = veld.width() / ScoresInKaart;
    // Only the bar's height is clamped: a 12 is drawn as high as a 10, while paintEvent still
    // writes 12 under it. An index outside the scores makes at() throw.
    const int score = std::clamp(scores_.at(static_cast<std::size_t>(i)), 0, Hoogste);
    const double hoog = veld.height() * score / Hoogste;
    // A bar fills the middle 60% of its place: with places 20 pixels wide, bar 2 starts 44 pixels
    // into the field and is 12 wide.
    return {veld.left() + plaats * (i + 0.2), veld.bottom() - hoog, plaats * 0.6, hoog};
}

QRectF Scorekaart::Getal(int i) const {
    const QRectF veld = Veld();
    const double plaats = veld.width() / ScoresInKaart;
    return {veld.left() + plaats * i, veld.bottom(), plaats, height() - veld.bottom()};
}

QFont Scorekaart::GetalLetter() const {
    // The chart's own letter, smaller where twenty places are too narrow for a "10".
    QFont letter = font();
    // The factor that makes a "10" fill 90% of a place: a place of 18 and a "10" of 20 pixels give
    // 0.81, so a 16-pixel letter becomes 12 after rounding down.
    const double past = Getal(0).width() * 0.9 / QFontMetricsF(letter).horizontalAdvance(QStringLiteral("10"));
    if (past >= 1) return letter;
    // A font set in points reports a pixel size of -1, so the size is scaled in the unit the font
    // was set in.
    if (letter.pixelSize() > 0)
        letter.setPixelSize(std::max(1, static_cast<int>(letter.pixelSize() * past)));
    else
        letter.setPointSizeF(std::max(1.0, letter.pointSizeF() * past));
    return letter;
}

void Scorekaart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xC0));
    p.setPen(QPen(QColor(0x5A, 0x5A, 0x5A), 1));
    // Half a pixel inward puts the one-pixel pen wholly inside the widget.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF veld = Veld();
    const QFontMetricsF maten(font());
    p.setPen(Qt::black);
    p.drawText(QRectF(veld.left(), 0, veld.width(), veld.top()), Qt::AlignLeft | Qt::AlignVCenter,
               scores_.empty()
                   ? QStringLiteral("Nog geen rondes")
                   : QStringLiteral("De laatste %1 scores (van 10), de nieuwste rechts").arg(scores_.size()));
    // Lines at 0, 5 and 10, with their numbers beside them.
    for (int lijn : {0, 5, 10}) {
        const double y = veld.bottom() - veld.height() * lijn / Hoogste;
        p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
        p.drawLine(QPointF(veld.left(), y), QPointF(veld.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y - maten.height() / 2, veld.left() - maten.height() / 2, maten.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(lijn));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(StaafKleur));
    for (int i = 0; i < static_cast<int>(scores_.size()); ++i) p.drawRect(Staaf(i));
    // Each score's number under its bar: a 0 reads as a score, not as a bar gone missing.
    p.setFont(GetalLetter());
    p.setPen(Qt::black);
    for (int i = 0; i < static_cast<int>(scores_.size()); ++i)
        p.drawText(Getal(i), Qt::AlignHCenter | Qt::AlignTop, QString::number(scores_[static_cast<std::size_t>(i)]));
}
