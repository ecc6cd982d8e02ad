/*
 * Fits a design into a window at one scale and derives line widths and font sizes from that scale.
 */
#include "platform/twips.h"

#include <algorithm>
#include <cmath>

Viewport Viewport::Passend(QSize venster, const TwipRect& ontwerp) {
    const double w = venster.width(), h = venster.height();
    // The smaller ratio wins: 1042 x 800 pixels for 15630 x 10905 twips gives k = 1/15 and a top
    // margin of floor(36.5) = 36.
    const double k = std::min(w / ontwerp.b, h / ontwerp.h);
    const QPointF rest(std::floor((w - ontwerp.b * k) / 2), std::floor((h - ontwerp.h * k) / 2));
    return Viewport(k, rest - QPointF(ontwerp.x, ontwerp.y) * k);
}

double Viewport::Pixels(double n) const { return std::max(1.0, n * 15 * k_); }

// At k = 1/15, 20.25 points become 27 pixels.
int Viewport::Lettergrootte(double punten) const {
    // Pixel sizes keep text the same size as the layout around it, whatever dpi the
    // platform reports.
    return std::max(1, static_cast<int>(std::lround(punten * 20 * k_)));
}

QFont Arial(double punten, bool vet, const Viewport& vp, bool onderstreept) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(vp.Lettergrootte(punten));
    f.setBold(vet);
    f.setUnderline(onderstreept);
    return f;
}
