#include "platform/focusring.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/twips.h"

namespace {
// The ring stands just clear of what it surrounds.
constexpr double Speling = 1.5;
}   // namespace

FocusRing::FocusRing(QWidget* scherm) : QObject(scherm), scherm_(scherm) {}

void FocusRing::Volg(QWidget* w) {
    gevolgd_.push_back(w);
    w->installEventFilter(this);
}

QRect FocusRing::Vlak(const QWidget* w) const {
    if (!w || !w->isVisible() || std::find(gevolgd_.begin(), gevolgd_.end(), w) == gevolgd_.end()) return {};
    const double uit = Speling + dik_ + 2;   // and a pixel or two of smoothing
    return QRectF(w->geometry()).adjusted(-uit, -uit, uit, uit).toAlignedRect();
}

void FocusRing::Teken(QPainter& p) const {
    const auto metFocus = std::find_if(gevolgd_.begin(), gevolgd_.end(),
                                       [](const QWidget* w) { return w->hasFocus() && w->isVisible(); });
    if (metFocus == gevolgd_.end()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const double midden = Speling + dik_ / 2;
    const QRectF lijn = QRectF((*metFocus)->geometry()).adjusted(-midden, -midden, midden, midden);
    p.setPen(QPen(Kleur(FocusRand), dik_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRoundedRect(lijn, dik_, dik_);
    p.setPen(QPen(Kleur(FocusGeel), dik_ * 0.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRoundedRect(lijn, dik_, dik_);
    p.restore();
}

bool FocusRing::eventFilter(QObject* object, QEvent* e) {
    const auto soort = e->type();
    const auto* w = static_cast<QWidget*>(object);
    // A widget that goes away takes its ring along only if it had one.
    if (soort == QEvent::FocusIn || soort == QEvent::FocusOut || (soort == QEvent::Hide && w->hasFocus())) {
        // Hidden already or not: the ring's place around it.
        const double uit = Speling + dik_ + 2;
        scherm_->update(QRectF(w->geometry()).adjusted(-uit, -uit, uit, uit).toAlignedRect());
    }
    return false;
}
