#include "game/pictogram.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/toetsen.h"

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

void Pictogram::ZetGeenGeluid(bool ja) {
    if (ja == geenGeluid_) return;
    geenGeluid_ = ja;
    update();
}

void Pictogram::keyPressEvent(QKeyEvent* e) {
    if (IsEnter(e->key()) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void Pictogram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled() || geenGeluid_) p.setOpacity(0.4);
    const qreal pixels = width() * devicePixelRatioF();
    p.drawPixmap(rect(), pixels > klein_.width() && !groot_.isNull() ? groot_ : klein_);
    p.setOpacity(isEnabled() ? 1.0 : 0.4);
    if (isDown()) p.fillRect(rect(), QColor(0, 0, 0, 40));   // pressed in
    if (doorgestreept_) {
        // A red stroke from corner to corner with a white edge, plain on every icon colour.
        const QRectF r = QRectF(rect()).adjusted(width() * 0.15, height() * 0.15, -width() * 0.15, -height() * 0.15);
        p.setPen(QPen(Qt::white, width() * 0.16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.setPen(QPen(QColor(220, 0, 0), width() * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft(), r.bottomRight());
    }
    if (geenGeluid_) {
        // A grey round sign with a white cross in the corner: no sound here, whatever the
        // music's switch says. Its shape, not only its colour, tells it from the red stroke.
        const qreal d = width() * 0.46;
        const QRectF teken(width() - d - width() * 0.02, height() - d - height() * 0.02, d, d);
        p.setPen(QPen(Qt::white, width() * 0.05));
        p.setBrush(QColor(80, 80, 80));
        p.drawEllipse(teken);
        const QRectF kruis = teken.adjusted(d * 0.3, d * 0.3, -d * 0.3, -d * 0.3);
        p.setPen(QPen(Qt::white, width() * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(kruis.topLeft(), kruis.bottomRight());
        p.drawLine(kruis.topRight(), kruis.bottomLeft());
    }
}
