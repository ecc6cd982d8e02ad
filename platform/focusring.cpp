#include "platform/focusring.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "platform/twips.h"

namespace {
// The ring stands just clear of what it surrounds.
constexpr double Speling = 1.5;
}  // namespace

QRect FocusRingVlak(const QRectF& rond, double dik) {
    const double uit = Speling + dik + 2;   // and a pixel or two of smoothing
    return rond.adjusted(-uit, -uit, uit, uit).toAlignedRect();
}

void TekenFocusRing(QPainter& p, const QRectF& rond, double dik) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const double midden = Speling + dik / 2;
    const QRectF lijn = rond.adjusted(-midden, -midden, midden, midden);
    const double straal = dik;
    p.setPen(QPen(Kleur(FocusRand), dik, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRoundedRect(lijn, straal, straal);
    p.setPen(QPen(Kleur(FocusGeel), dik * 0.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRoundedRect(lijn, straal, straal);
    p.restore();
}

FocusRing::FocusRing(QWidget* knop) : QObject(knop), knop_(knop) { knop->installEventFilter(this); }

void FocusRing::Teken(QPainter& p) const {
    if (knop_->hasFocus() && knop_->isVisible()) TekenFocusRing(p, knop_->geometry(), dik_);
}

bool FocusRing::eventFilter(QObject*, QEvent* e) {
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut || e->type() == QEvent::Hide) &&
        knop_->parentWidget())
        knop_->parentWidget()->update(FocusRingVlak(knop_->geometry(), dik_));
    return false;
}
