#include "screens/helpvenster.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "platform/focusring.h"
#include "platform/maximaalscherm.h"
#include "platform/meldingen.h"

Helpvenster::Helpvenster(std::filesystem::path programmaMap, QWidget* boven)
    // A small tool window with a title but no buttons on it: "Sluiten" closes it after the
    // first pass; a close from the window manager (Alt+F4) or Escape does so at any time.
    : QWidget(boven, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      programmaMap_(std::move(programmaMap)),
      vp_(SchaalBoven(boven), {}) {
    setObjectName(QStringLiteral("Helpvenster"));
    setWindowTitle(QString::fromUtf8(helpscherm::Titel));
    setAttribute(Qt::WA_OpaquePaintEvent);

    knopSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    knopSluiten->setObjectName(QStringLiteral("knopSluiten"));
    knopSluiten->setAutoDefault(true);   // Enter closes the window once "Sluiten" shows
    knopSluiten->setFont(Arial(15.75, false, vp_));
    knopSluiten->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #00ffff; color: black; border: %1px solid #5a5a5a;"
                       " border-radius: %2px; }"
                       "QPushButton:pressed { background-color: #00d0d0; }"
                       "QPushButton:focus { border-color: #000080; }")
            .arg(qRound(vp_.Pixels(2)))
            .arg(qRound(vp_.Pixels(4))));
    ring_ = new FocusRing(this);
    ring_->ZetDikte(vp_.Pixels(3));
    ring_->Volg(knopSluiten);
    connect(knopSluiten, &QPushButton::clicked, this, &QWidget::close);

    stapklok = new QTimer(this);
    connect(stapklok, &QTimer::timeout, this, &Helpvenster::Stap);
    BeginRol();
}

void Helpvenster::BeginRol() {
    // Its place is counted from the corner of the screen the game stands on.
    const QScreen* scherm = Scherm();
    const QPoint hoek = scherm ? scherm->geometry().topLeft() : QPoint();
    Plaats(hoek + vp_.NaarPixels(helpscherm::Plek.x, helpscherm::Plek.y).toPoint());
    const auto regels = help::LeesHelp(programmaMap_);
    if (!regels)
        qCWarning(MeldingTekst).noquote().nospace()
            << "the help text " << QFile::decodeName((programmaMap_ / "Data" / "Help.txt").c_str())
            << " cannot be read";
    rol_.Laad(regels.value_or(QStringList()));
    // A window that a child cannot close would be a trap: without text "Sluiten" shows at once.
    leesbaar_ = rol_.AantalRegels() > 0;
    TekenVerloop();
    stapklok->start(100);
    knopSluiten->setVisible(!leesbaar_);
    if (!leesbaar_) knopSluiten->setFocus(Qt::OtherFocusReason);
}

const QScreen* Helpvenster::Scherm() const { return parentWidget() ? parentWidget()->screen() : screen(); }

void Helpvenster::Plaats(QPoint linksboven) {
    const QSize ontwerp = vp_.NaarPixels(helpscherm::Venster).toAlignedRect().size();
    // A window's place is that of its frame, which is known once the window exists.
    const QMargins rand = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect plek(linksboven, ontwerp.grownBy(rand));
    const QScreen* scherm = Scherm();
    const QRect buiten = help::Passend(plek, scherm ? scherm->availableGeometry() : QRect());
    setFixedSize(buiten.size().shrunkBy(rand));
    move(buiten.topLeft());
    // In a window smaller than its design "Sluiten" moves in, so that it stays whole.
    knopSluiten->setGeometry(help::Passend(vp_.NaarPixels(helpscherm::KnopSluiten).toAlignedRect(), rect()));
}

void Helpvenster::TekenVerloop() {
    const qreal dpr = devicePixelRatioF();
    verloop_ = QPixmap(Beeld().size() * dpr);
    verloop_.setDevicePixelRatio(dpr);
    QPainter p(&verloop_);
    p.scale(vp_.K(), vp_.K());   // the bands are laid out in twips
    const TwipRect beeld = helpscherm::Rolvlak;
    for (const auto& [y, blauw] : help::Verloop(beeld.h))
        p.fillRect(QRect(-1, y - 1, beeld.b + 2, 7), QColor(0, 0, blauw));
}

void Helpvenster::Stap() {
    gestart_ = true;
    // The frame shows the text where it stands now; at the end of a pass the window starts
    // again from below, with "Sluiten" from then on.
    repaint(Beeld());
    if (rol_.EindeRonde()) {
        stapklok->stop();
        BeginRol();
        knopSluiten->show();
        knopSluiten->setFocus(Qt::OtherFocusReason);
    }
    --rol_.Verschuiving;
}

void Helpvenster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Kleur(helpscherm::Achtergrond));
    ring_->Teken(p);
    const QRect beeld = Beeld();
    if (!gestart_) {
        p.fillRect(beeld, Qt::black);   // the picture before the first tick
        return;
    }
    p.drawPixmap(beeld.topLeft(), verloop_);
    const QFont letter = Arial(help::Letterpunten, true, vp_);
    p.setFont(letter);
    p.setClipRect(beeld);
    const QFontMetrics maten(letter);
    // The lines stand and rise in design pixels, drawn as many times larger as the window is.
    const double maal = vp_.Vergroting();
    const int hoogte = static_cast<int>(std::ceil(maten.height() / maal));
    for (const help::Regelplek& r : rol_.Zichtbaar(hoogte)) {
        const QString& regel = rol_.Regels()[r.i - 1];
        const int x = beeld.width() / 2 - maten.horizontalAdvance(regel) / 2;
        p.setPen(Kleur(r.kleur));
        p.drawText(x, static_cast<int>(std::lround(r.y * maal)) + maten.ascent(), regel);
    }
}

void Helpvenster::closeEvent(QCloseEvent* e) {
    // Any close is welcome, also in the first pass: a child who wants out is let out.
    stapklok->stop();
    e->accept();
}

void Helpvenster::keyPressEvent(QKeyEvent* e) {
    // Escape is the key a child tries to get away with; "Sluiten" passes it on to here.
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

void Helpvenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Now with its frame and on the screen it shows on; a window the child moved stays put
    // as long as it fits.
    if (!e->spontaneous()) Plaats(pos());
}
