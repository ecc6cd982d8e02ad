#include "screens/introscherm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "platform/maximaalscherm.h"
#include "screens/intro_indeling.h"

namespace {
constexpr double Pixel = 1.0 / 15;   // the intro keeps its design size
}

Introscherm::Introscherm()
    // No title bar and not in the task bar: the intro is a card, not a window to manage.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Introscherm"));
    // A tool window would not end the program when it closes; an intro closed early must.
    setAttribute(Qt::WA_QuitOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(qRound(intro::Breedte * Pixel), qRound(intro::Hoogte * Pixel));
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());

    wachttijd = new QTimer(this);
    wachttijd->setInterval(intro::Wachttijd);
    connect(wachttijd, &QTimer::timeout, this, &Introscherm::WachttijdTik);
    wachttijd->start();
}

void Introscherm::WachttijdTik() {
    // A modal prompt lets timer ticks through: the game must start once.
    wachttijd->stop();
    if (om_) return;
    om_ = true;
    emit WachttijdOm();
}

void Introscherm::closeEvent(QCloseEvent* e) {
    if (vast_)
        e->ignore();
    else
        e->accept();
}

void Introscherm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), Kleur(Schermgrijs));
    // A raised dialog border.
    const QRect r = rect();
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));

    const Viewport vp(Pixel, QPointF(intro::Kader.x, intro::Kader.y) * Pixel);
    const QPixmap logo(QStringLiteral(":/ui/logo.png"));
    p.drawPixmap(vp.NaarPixels(intro::Logo), logo, QRectF(logo.rect()));
    for (const VasteTekst& label : intro::Labels) TekenLabel(p, vp, label.label, QString::fromUtf8(label.tekst));

    if (!getoond_) {
        getoond_ = true;
        QTimer::singleShot(0, this, &Introscherm::Getoond);
    }
}
