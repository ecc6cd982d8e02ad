#include "game/pictogram.h"

#include <QKeyEvent>
#include <QPainter>

Pictogram::Pictogram(const QString& naam, const QString& tooltip, QWidget* ouder)
    : QAbstractButton(ouder),
      klein_(QStringLiteral(":/ui/%1.png").arg(naam)),
      groot_(QStringLiteral(":/ui/%1@2x.png").arg(naam)) {
    setObjectName(naam);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFocusPolicy(Qt::TabFocus);   // a click does not take the focus; Tab does
    setCursor(Qt::PointingHandCursor);
}

void Pictogram::ZetDoorgestreept(bool ja) {
    if (ja == doorgestreept_) return;
    doorgestreept_ = ja;
    update();
}

void Pictogram::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void Pictogram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) p.setOpacity(0.4);
    const qreal pixels = width() * devicePixelRatioF();
    p.drawPixmap(rect(), pixels > klein_.width() && !groot_.isNull() ? groot_ : klein_);
    if (isDown()) p.fillRect(rect(), QColor(0, 0, 0, 40));   // pressed in
    if (doorgestreept_) {
        // A red stroke from corner to corner with a white edge, plain on every icon colour.
        const QRectF r = QRectF(rect()).adjusted(width() * 0.15, height() * 0.15, -width() * 0.15, -height() * 0.15);
        p.setPen(QPen(Qt::white, width() * 0.16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.setPen(QPen(QColor(220, 0, 0), width() * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft(), r.bottomRight());
    }
}
