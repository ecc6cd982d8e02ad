#include "pictogram.h"

#include <QPainter>

Pictogram::Pictogram(const QString& naam, const QString& tooltip, QWidget* ouder)
    : QAbstractButton(ouder),
      klein_(QStringLiteral(":/ui/%1.png").arg(naam)),
      groot_(QStringLiteral(":/ui/%1@2x.png").arg(naam)) {
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void Pictogram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal pixels = width() * devicePixelRatioF();
    p.drawPixmap(rect(), pixels > klein_.width() && !groot_.isNull() ? groot_ : klein_);
    if (isDown()) p.fillRect(rect(), QColor(0, 0, 0, 40));   // pressed in
}
