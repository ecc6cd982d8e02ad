#include "game/juichen.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/twips.h"

namespace {

// Each star: where it starts (twips), when it sets off, how big it is. They rise where the
// pictures stood, a column that a round of 10 op 10 has emptied, so no star ever hides one of
// the things counted in the bags.
struct Start {
    int x;
    double vertrek;
    int straal;
};
constexpr std::array<Start, 10> Starts{{{700, 0.00, 260},
                                        {1500, 0.12, 200},
                                        {2300, 0.05, 300},
                                        {1000, 0.30, 220},
                                        {1900, 0.22, 280},
                                        {600, 0.42, 200},
                                        {2500, 0.36, 240},
                                        {1300, 0.50, 300},
                                        {2100, 0.58, 200},
                                        {900, 0.64, 260}}};
constexpr int Van = 7000, Tot = 300;   // the stars rise from the icons to the top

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
        const double x = s.x + 150 * std::sin(eigen * 2 * std::numbers::pi);    // a gentle sway
        const double dekking = eigen < 0.6 ? 1.0 : (1 - eigen) / 0.4;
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
