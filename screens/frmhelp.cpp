#include "screens/frmhelp.h"

#include <QCloseEvent>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "platform/focusring.h"
#include "platform/meldingen.h"
#include "platform/twips.h"
#include "screens/help_indeling.h"

frmHelp::frmHelp(std::filesystem::path programmaMap, QWidget* boven)
    // A small tool window with a title but no buttons on it: "Sluiten" closes it.
    : QWidget(boven, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), programmaMap_(std::move(programmaMap)) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QString::fromUtf8(helpscherm::Caption));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Viewport vp;   // 15 twips to the pixel: the window keeps its design size
    setFixedSize(vp.NaarPixels(helpscherm::Venster).size().toSize());

    cmdEinde = new QPushButton(QStringLiteral("Sluiten"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setAutoDefault(true);   // Enter closes the window once "Sluiten" shows
    cmdEinde->setGeometry(vp.NaarPixels(helpscherm::cmdEinde).toAlignedRect());
    cmdEinde->setFont(Arial(15.75, false, vp));
    cmdEinde->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #00ffff; color: black; border: 2px solid #5a5a5a; border-radius: 4px; }"
        "QPushButton:pressed { background-color: #00d0d0; }"
        "QPushButton:focus { border-color: #000080; }"));
    ring_ = new FocusRing(this);
    ring_->Volg(cmdEinde);
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        tmrVeld->stop();
        close();
    });

    tmrVeld = new QTimer(this);
    connect(tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);
    Form_Load();
}

void frmHelp::Form_Load() {
    move(Viewport().NaarPixels(helpscherm::Plek.x, helpscherm::Plek.y).toPoint());
    const auto regels = help::LeesHelp(programmaMap_);
    if (!regels)
        qCWarning(MeldingTekst).noquote().nospace()
            << "the help text " << QFile::decodeName((programmaMap_ / "Data" / "Help.txt").c_str())
            << " cannot be read";
    rol_.Laad(regels.value_or(QStringList()));
    // A window that a child cannot close would be a trap: without text "Sluiten" shows at once.
    leesbaar_ = rol_.AantalRegels() > 0;
    TekenVerloop();
    tmrVeld->start(100);
    cmdEinde->setVisible(!leesbaar_);
    if (!leesbaar_) cmdEinde->setFocus(Qt::OtherFocusReason);
}

void frmHelp::TekenVerloop() {
    const qreal dpr = devicePixelRatioF();
    verloop_ = QPixmap(QSize(help::Breedte, help::Hoogte) * dpr);
    verloop_.setDevicePixelRatio(dpr);
    QPainter p(&verloop_);
    p.scale(1.0 / 15, 1.0 / 15);   // the bands are laid out in twips
    const TwipRect beeld = helpscherm::picEinde;
    for (const auto& [y, blauw] : help::Verloop(beeld.h))
        p.fillRect(QRect(-1, y - 1, beeld.b + 2, 7), QColor(0, 0, blauw));
}

void frmHelp::tmrVeld_Timer() {
    gestart_ = true;
    // The frame shows the text where it stands now; at the end of a pass the window starts
    // again from below, with "Sluiten" from then on.
    repaint(0, 0, help::Breedte, help::Hoogte);
    if (rol_.EindeRonde()) {
        tmrVeld->stop();
        Form_Load();
        cmdEinde->show();
        cmdEinde->setFocus(Qt::OtherFocusReason);
    }
    --rol_.Verschuiving;
}

void frmHelp::paintEvent(QPaintEvent*) {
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

void frmHelp::closeEvent(QCloseEvent* e) {
    // Only "Sluiten" closes a help window, once it shows.
    if (cmdEinde->isVisible()) {
        tmrVeld->stop();
        e->accept();
    } else {
        e->ignore();
    }
}
