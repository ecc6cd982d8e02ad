#pragma once
// Design places and sizes are in twips (15 to a pixel at 96 dpi). A screen keeps its table
// of places as these rectangles and maps them through one Viewport.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <cstdint>

struct TwipRect {
    int x, y, b, h;   // left, top, width, height
    constexpr bool Bevat(double px, double py) const { return px >= x && px < x + b && py >= y && py < y + h; }
};

// A uniform scale factor k (pixels per twip) and an offset: design point (x, y) shows at
// offset + (x, y) * k.
class Viewport {
public:
    Viewport() = default;
    Viewport(double k, QPointF oorsprong) : k_(k), oorsprong_(oorsprong) {}

    // The largest uniform scale at which `ontwerp` (in twips) fits `venster` (in pixels),
    // centred in it.
    static Viewport Passend(QSize venster, const TwipRect& ontwerp);

    double K() const { return k_; }
    // How many times its design size (15 twips to a pixel) the design shows.
    double Vergroting() const { return k_ * 15; }
    QPointF NaarPixels(double x, double y) const { return oorsprong_ + QPointF(x, y) * k_; }
    QRectF NaarPixels(const TwipRect& r) const { return QRectF(NaarPixels(r.x, r.y), QSizeF(r.b * k_, r.h * k_)); }
    QPointF NaarTwips(QPointF p) const { return (p - oorsprong_) / k_; }
    // A length of n design pixels (15 twips each), never thinner than one real pixel.
    double Pixels(double n) const;
    // The pixel size of a font of this many points: a point is 20 twips.
    int Lettergrootte(double punten) const;

private:
    double k_ = 1.0 / 15;
    QPointF oorsprong_;
};

// A design colour written #RRGGBB.
constexpr QColor Kleur(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// Arial (metric-compatible Liberation Sans) at a size in points, scaled with the screen.
QFont Arial(double punten, bool vet, const Viewport& vp, bool onderstreept = false);
