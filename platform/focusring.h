#pragma once
// The keyboard focus, plain to see for a child: a thick yellow ring with a dark edge on both
// sides, so it stands out on the light grey screen, on the pale panels and on the dark bags.
// A screen draws it itself, around whichever of the widgets it follows has the focus, and is
// asked to repaint just the ring whenever that focus comes or goes.
#include <QObject>
#include <QRect>
#include <vector>

class QPainter;
class QWidget;

inline constexpr unsigned FocusGeel = 0xFFD400, FocusRand = 0x1A1A1A;

class FocusRing : public QObject {
public:
    // `scherm` draws the ring; the widgets it follows are its children.
    explicit FocusRing(QWidget* scherm);
    void Volg(QWidget* w);
    void ZetDikte(double dik) { dik_ = dik; }
    double dikte() const { return dik_; }
    // Where the ring around `w` draws, or nothing when `w` is not followed or not shown.
    QRect Vlak(const QWidget* w) const;
    // Draws the ring with the screen's painter, around the followed widget with the focus.
    void Teken(QPainter& p) const;

protected:
    bool eventFilter(QObject* w, QEvent* e) override;

private:
    QWidget* scherm_;
    std::vector<QWidget*> gevolgd_;
    double dik_ = 3;
};
