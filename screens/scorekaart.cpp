#include "screens/scorekaart.h"

#include <QPainter>
#include <algorithm>

#include "uitslagen/overzicht.h"

namespace {
constexpr int Hoogste = 10;   // the best score of a round
}

Scorekaart::Scorekaart(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("picKaart"));
    setAccessibleName(QStringLiteral("De laatste scores"));
}

void Scorekaart::ZetScores(std::vector<int> scores) {
    scores_ = std::move(scores);
    QStringList tekst;
    for (int s : scores_) tekst << QString::number(s);
    setAccessibleDescription(tekst.join(QStringLiteral(", ")));
    update();
}

QRectF Scorekaart::Veld() const {
    const QFontMetricsF maten(font());
    const double links = maten.horizontalAdvance(QStringLiteral("10")) + maten.height();
    return QRectF(rect()).adjusted(links, maten.height() * 1.6, -maten.height(), -maten.height());
}

QRectF Scorekaart::Staaf(int i) const {
    const QRectF veld = Veld();
    const double plaats = veld.width() / ScoresInKaart;
    const int score = std::clamp(scores_.at(static_cast<std::size_t>(i)), 0, Hoogste);
    const double hoog = veld.height() * score / Hoogste;
    return {veld.left() + plaats * (i + 0.2), veld.bottom() - hoog, plaats * 0.6, hoog};
}

void Scorekaart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xC0));
    p.setPen(QPen(QColor(0x5A, 0x5A, 0x5A), 1));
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
}
