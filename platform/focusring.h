#pragma once
// The keyboard focus, plain to see for a child: a thick yellow ring with a dark edge on both
// sides, so it stands out on the light grey screen, on the pale panels and on the dark bags.
#include <QObject>
#include <QRectF>

class QPainter;
class QWidget;

// Where a ring of `dik` pixels around `rond` draws, for repainting just that.
QRect FocusRingVlak(const QRectF& rond, double dik);
void TekenFocusRing(QPainter& p, const QRectF& rond, double dik);

inline constexpr unsigned FocusGeel = 0xFFD400, FocusRand = 0x1A1A1A;

// The ring around one button that its parent draws: it asks the parent to repaint the ring
// whenever the button gains or loses the focus.
class FocusRing : public QObject {
public:
    explicit FocusRing(QWidget* knop);
    void ZetDikte(double dik) { dik_ = dik; }
    // Draws the ring with the parent's painter, when the button has the focus.
    void Teken(QPainter& p) const;

protected:
    bool eventFilter(QObject* knop, QEvent* e) override;

private:
    QWidget* knop_;
    double dik_ = 3;
};
