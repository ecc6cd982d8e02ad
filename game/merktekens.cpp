/*
 * Works out in twips where the check's marks go beside a slot, and paints each mark in the pixel
 * rectangle the caller passes. The placing functions share one sign size, so tick, cross and count
 * disc line up in the same strip. The painting functions save and restore the painter, so the
 * caller's pen, brush and hints survive them.
 */
#include "game/merktekens.h"

#include <QPainter>
#include <array>

#include "game/indeling.h"

namespace {

constexpr int Merkmaat = 360;   // a sign's width and height

}   // namespace

TwipRect Merkstrook(const TwipRect& vakje) { return {vakje.x + vakje.b, vakje.y, Merkmaat, vakje.h}; }

TwipRect Vinkvlak(const TwipRect& vakje) {
    return {vakje.x + vakje.b, vakje.y + (vakje.h - Merkmaat) / 2, Merkmaat, Merkmaat};
}

TwipRect Kruisvlak(const TwipRect& vakje) {
    // What two signs leave of the height is split into three equal gaps. A slot 900 high gives 60:
    // the cross starts at 60, the disc at 480 and ends at 840. Both signs fit only from a height
    // of 720.
    const int marge = (vakje.h - 2 * Merkmaat) / 3;
    return {vakje.x + vakje.b, vakje.y + marge, Merkmaat, Merkmaat};
}

TwipRect Bordvlak(const TwipRect& vakje) {
    const int marge = (vakje.h - 2 * Merkmaat) / 3;
    return {vakje.x + vakje.b, vakje.y + 2 * marge + Merkmaat, Merkmaat, Merkmaat};
}

void TekenOordeel(QPainter& p, const QRectF& r, bool goed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = r.width();
    p.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), d * 0.06));
    p.setBrush(Qt::white);
    // Half of the 0.06 pen falls outside the outline, so an inset of 0.04 keeps the rim within r.
    p.drawEllipse(r.adjusted(d * 0.04, d * 0.04, -d * 0.04, -d * 0.04));
    const auto punt = [&](qreal x, qreal y) { return QPointF(r.x() + x * d, r.y() + y * d); };
    if (goed) {
        p.setPen(QPen(QColor(VinkjeGroen), d * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(std::array{punt(0.26, 0.52), punt(0.43, 0.69), punt(0.75, 0.32)}.data(), 3);
    } else {
        p.setPen(QPen(QColor(KruisRood), d * 0.14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(punt(0.31, 0.31), punt(0.69, 0.69));
        p.drawLine(punt(0.69, 0.31), punt(0.31, 0.69));
    }
    p.restore();
}

void TekenKaart(QPainter& p, const QRectF& r, double straal) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Kaartkleur));
    p.drawRoundedRect(r, straal, straal);
    p.restore();
}

void TekenBord(QPainter& p, const Viewport& vp, const QRectF& r, unsigned kleur, int aantal) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = r.width();
    p.setPen(QPen(Qt::white, d * 0.08));
    p.setBrush(QColor(kleur));
    p.drawEllipse(r.adjusted(d * 0.05, d * 0.05, -d * 0.05, -d * 0.05));
    // "10" must fit the disc as well as "7": the letters follow the disc, not the points.
    QFont letter = Arial(10, true, vp);
    // This replaces the size Arial set and keeps the rest of the font. Qt refuses a pixel size of
    // zero, hence the minimum of 1.
    letter.setPixelSize(std::max(1, static_cast<int>(d * (aantal >= 10 ? 0.42 : 0.52))));
    p.setFont(letter);
    p.setPen(QColor(indeling::Geel));
    p.drawText(r, Qt::AlignCenter, QString::number(aantal));
    p.restore();
}

void TekenLaten(QPainter& p, const QRectF& r, double dikte) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(KruisRood), dikte, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this a brush left by the caller would fill the frame and cover the picture.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, dikte * 3, dikte * 3);
    p.restore();
}
