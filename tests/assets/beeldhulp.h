#pragma once
// What the checks of the shipped pictures share: where the pictures are, the scale they are
// written at, and how a colour stands out against another (WCAG contrast).
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>

namespace beeldhulp {

inline const QString kAssets = QStringLiteral(KD_ASSETS);

// The GIFs are written at twice the size they are drawn for, so that the game only scales
// them down, also on a 3840 x 2160 screen. Sizes and places below are in drawing units.
inline constexpr int S = 2;

inline QImage loadImage(const QString& relative) {
    return QImage(kAssets + QLatin1Char('/') + relative).convertToFormat(QImage::Format_ARGB32);
}

inline double channel(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline double luminance(QRgb c) {
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}   // namespace beeldhulp
