#include "screens/frmintro.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "game/frmkrimbodravel.h"
#include "screens/intro_indeling.h"
#include "platform/maximaalscherm.h"
#include "sound/muziek.h"
#include "platform/naamvraag.h"
#include "screens/programma.h"

namespace {
constexpr double Pixel = 1.0 / 15;   // the intro keeps its design size
}

frmIntro::frmIntro(Programma& programma)
    // No title bar and not in the task bar: the intro is a card, not a window to manage.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), programma_(programma) {
    setObjectName(QStringLiteral("frmIntro"));
    // A tool window would not end the program when it closes; an intro closed early must.
    setAttribute(Qt::WA_QuitOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(qRound(intro::Breedte * Pixel), qRound(intro::Hoogte * Pixel));
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setInterval(intro::Timer1);
    connect(Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    Timer1->start();
}

void frmIntro::Timer1_Timer() {
    // A modal prompt lets timer ticks through: the sequence must run once.
    Timer1->stop();
    if (bezig_) return;
    bezig_ = true;
    programma_.LaadMuziek();
    frmMuziek& muziek = programma_.Muziek();
    StartMuziek(muziek);
    MuziekAanUit(muziek);
    MuziekAanUit(muziek);
    frmKrimboDravel* spel = programma_.ToonSpel();
    const std::optional<QString> antwoord = programma_.diensten.naamVraag.Vraag(
        spel, QString::fromUtf8(intro::NaamVraag), QString::fromUtf8(intro::NaamTitel));
    programma_.Naam = antwoord && !antwoord->isEmpty() ? *antwoord : QString::fromUtf8(intro::GeenNaam);
    bezig_ = false;
    close();
}

void frmIntro::closeEvent(QCloseEvent* e) {
    // Not while the sequence is still asking the name: it would lose its screen under it.
    if (bezig_)
        e->ignore();
    else
        e->accept();
}

void frmIntro::paintEvent(QPaintEvent*) {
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

    const Viewport vp(Pixel, QPointF(intro::FrameIntro.x, intro::FrameIntro.y) * Pixel);
    const QPixmap logo(QStringLiteral(":/ui/logo.png"));
    p.drawPixmap(vp.NaarPixels(intro::imgQuoirx), logo, QRectF(logo.rect()));
    for (const VasteTekst& label : intro::Labels) TekenLabel(p, vp, label.label, QString::fromUtf8(label.tekst));

    if (!getoond_) {
        getoond_ = true;
        QTimer::singleShot(0, this, &frmIntro::Getoond);
    }
}
