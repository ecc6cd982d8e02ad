#include "screens/helpvenster.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/focusring.h"
#include "platform/meldingen.h"
#include "platform/twips.h"
#include "screens/help_indeling.h"

Helpvenster::Helpvenster(std::filesystem::path programmaMap, QWidget* boven)
    // A small tool window with a title but no buttons on it: "Sluiten" closes it after the
    // first pass; a close from the window manager (Alt+F4) or Escape does so at any time.
    : QWidget(boven, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), programmaMap_(std::move(programmaMap)) {
    setObjectName(QStringLiteral("Helpvenster"));
    setWindowTitle(QString::fromUtf8(helpscherm::Titel));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Viewport vp;   // 15 twips to the pixel: the window keeps its design sizes

    knopSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    knopSluiten->setObjectName(QStringLiteral("knopSluiten"));
    knopSluiten->setAutoDefault(true);   // Enter closes the window once "Sluiten" shows
    knopSluiten->setFont(Arial(15.75, false, vp));
    knopSluiten->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #00ffff; color: black; border: 2px solid #5a5a5a; border-radius: 4px; }"
        "QPushButton:pressed { background-color: #00d0d0; }"
        "QPushButton:focus { border-color: #000080; }"));
    ring_ = new FocusRing(this);
    ring_->Volg(knopSluiten);
    connect(knopSluiten, &QPushButton::clicked, this, &QWidget::close);

    stapklok = new QTimer(this);
    connect(stapklok, &QTimer::timeout, this, &Helpvenster::Stap);
    BeginRol();
}

void Helpvenster::BeginRol() {
    Plaats(Viewport().NaarPixels(helpscherm::Plek.x, helpscherm::Plek.y).toPoint());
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

void Helpvenster::Plaats(QPoint linksboven) {
    const Viewport vp;
    const QSize ontwerp = vp.NaarPixels(helpscherm::Venster).size().toSize();
    // A window's place is that of its frame, which is known once the window exists.
    const QMargins rand = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect plek(linksboven, ontwerp.grownBy(rand));
    const QScreen* scherm = screen();
    const QRect buiten = help::Passend(plek, scherm ? scherm->availableGeometry() : QRect());
    setFixedSize(buiten.size().shrunkBy(rand));
    move(buiten.topLeft());
    // In a window smaller than its design "Sluiten" moves in, so that it stays whole.
    knopSluiten->setGeometry(help::Passend(vp.NaarPixels(helpscherm::KnopSluiten).toAlignedRect(), rect()));
}

void Helpvenster::TekenVerloop() {
    const qreal dpr = devicePixelRatioF();
    verloop_ = QPixmap(QSize(help::Breedte, help::Hoogte) * dpr);
    verloop_.setDevicePixelRatio(dpr);
    QPainter p(&verloop_);
    p.scale(1.0 / 15, 1.0 / 15);   // the bands are laid out in twips
    const TwipRect beeld = helpscherm::Rolvlak;
    for (const auto& [y, blauw] : help::Verloop(beeld.h))
        p.fillRect(QRect(-1, y - 1, beeld.b + 2, 7), QColor(0, 0, blauw));
}

void Helpvenster::Stap() {
    gestart_ = true;
    // The frame shows the text where it stands now; at the end of a pass the window starts
    // again from below, with "Sluiten" from then on.
    repaint(0, 0, help::Breedte, help::Hoogte);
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
    if (!gestart_) {
        p.fillRect(QRect(0, 0, help::Breedte, help::Hoogte), Qt::black);   // the picture before the first tick
        return;
    }
    p.drawPixmap(0, 0, verloop_);
    const QFont letter = Arial(help::Letterpunten, true, Viewport());
    p.setFont(letter);
    p.setClipRect(QRect(0, 0, help::Breedte, help::Hoogte));
    const QFontMetrics maten(letter);
    for (const help::Regelplek& r : rol_.Zichtbaar(maten.height())) {
        const QString& regel = rol_.Regels()[r.i - 1];
        const int x = help::Breedte / 2 - maten.horizontalAdvance(regel) / 2;
        p.setPen(Kleur(r.kleur));
        p.drawText(x, r.y + maten.ascent(), regel);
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
