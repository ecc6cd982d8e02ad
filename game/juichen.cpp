#include "game/juichen.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/twips.h"

namespace {

// Each star: where it starts (twips), when it sets off, how big it is. They are spread over the
// whole width, from the column over the three bags to the right edge, big enough to be seen from
// across the room.
struct Start {
    int x;
    double vertrek;
    int straal;
};
constexpr std::array<Start, 14> Starts{{{1500, 0.00, 520},
                                        {4600, 0.04, 620},
                                        {7600, 0.08, 560},
                                        {10600, 0.02, 600},
                                        {3000, 0.16, 480},
                                        {6100, 0.20, 640},
                                        {9100, 0.14, 500},
                                        {11300, 0.26, 440},
                                        {800, 0.30, 460},
                                        {4000, 0.36, 560},
                                        {7000, 0.32, 480},
                                        {9900, 0.42, 620},
                                        {2300, 0.48, 580},
                                        {5500, 0.52, 500}}};
// The stars rise from just above the score and the buttons to the top, so the score stays in sight.
constexpr int Van = 6600, Tot = 200;

QPainterPath Vijfpunt(const Ster& s) {
    QPainterPath pad;
    for (int i = 0; i < 10; ++i) {
        const double hoek = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? s.straal * 0.45 : s.straal;
        const QPointF punt = s.midden + QPointF(r * std::cos(hoek), r * std::sin(hoek));
        if (i == 0)
            pad.moveTo(punt);
        else
            pad.lineTo(punt);
    }
    pad.closeSubpath();
    return pad;
}

}   // namespace

std::vector<Ster> Sterren(double t, const Viewport& vp) {
    std::vector<Ster> sterren;
    for (const Start& s : Starts) {
        const double eigen = (t - s.vertrek) / (1.0 - s.vertrek);   // this star's own 0..1
        if (eigen <= 0 || eigen >= 1) continue;
        const double y = Van + (Tot - Van) * (1 - (1 - eigen) * (1 - eigen));   // slowing as it rises
        const double x = s.x + 250 * std::sin(eigen * 2 * std::numbers::pi);    // a gentle sway
        const double dekking = eigen < 0.1 ? eigen / 0.1 : eigen < 0.6 ? 1.0 : (1 - eigen) / 0.4;
        sterren.push_back({vp.NaarPixels(x, y), s.straal * vp.K(), dekking});
    }
    return sterren;
}

namespace {

QRect SterRect(const Ster& s) {
    const double r = s.straal * 1.2 + 2;
    return QRectF(s.midden - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect();
}

}   // namespace

void TekenSterren(QPainter& p, const std::vector<Ster>& sterren) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Only the stars where the screen is being repainted: each costs its whole shape.
    const QRect klem = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : QRect();
    for (const Ster& s : sterren) {
        if (klem.isValid() && !klem.intersects(SterRect(s))) continue;
        p.setOpacity(s.dekking);
        p.setPen(
            QPen(QColor(0xB0, 0x6A, 0x00), std::max(1.0, s.straal * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(SterGoud));
        p.drawPath(Vijfpunt(s));
    }
    p.restore();
}

QRegion SterVlak(const std::vector<Ster>& sterren) {
    QRegion vlak;
    for (const Ster& s : sterren) vlak += SterRect(s);
    return vlak;
}
