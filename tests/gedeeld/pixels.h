#pragma once
// Counting the pixels of one colour, or of any other colour, in a part of a screen picture.
#include <QColor>
#include <QImage>
#include <QRect>

inline int Telling(const QImage& beeld, const QRect& gebied, QColor kleur, bool gelijk = true) {
    int n = 0;
    const QRect binnen = gebied.intersected(beeld.rect());
    for (int y = binnen.top(); y <= binnen.bottom(); ++y)
        for (int x = binnen.left(); x <= binnen.right(); ++x)
            if ((beeld.pixelColor(x, y) == kleur) == gelijk) ++n;
    return n;
}

inline int TellingAnders(const QImage& beeld, const QRect& gebied, QColor kleur) {
    return Telling(beeld, gebied, kleur, false);
}
