/*
 * Lets the user pick a tune, keeps the pick in the shared Achtergrondmuziek and starts it when the
 * panel closes. Clicks and arrow keys both end in Kies, because the event filter turns an arrow
 * into a click on the neighbouring option; Enter becomes a click on "O.K.". Plaats has to run
 * before the panel is shown and again when the viewport changes, since geometry and fonts are set
 * there.
 */
#include "game/muziekpaneel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "game/indeling.h"
#include "platform/focusring.h"
#include "platform/maximaalscherm.h"
#include "platform/toetsen.h"
#include "sound/muziek.h"

using namespace indeling;

MuziekPaneel::MuziekPaneel(Achtergrondmuziek& muziek, QWidget* ouder) : QWidget(ouder), muziek_(muziek) {
    hide();
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (std::size_t i = 0; i < opties.size(); ++i) {
        QString opschrift;
        for (const Deuntje& d : Deuntjes)
            if (d.optie == static_cast<int>(i))
                opschrift = QString::fromUtf8(d.opschrift.data(), static_cast<qsizetype>(d.opschrift.size()));
        opties[i] = new QRadioButton(opschrift, this);
        opties[i]->installEventFilter(this);
        // Kies calls setChecked, which does not emit clicked, so this connection cannot call
        // itself again.
        connect(opties[i], &QRadioButton::clicked, this, [this, i] { Kies(static_cast<int>(i)); });
    }
    ok = MaximaalScherm::MaakKnop(QStringLiteral("O.K."), "#e0e0e0", "#c8c8c8", this);
    connect(ok, &QPushButton::clicked, this, &MuziekPaneel::Ok);
    ring_ = new FocusRing(this);
    ring_->Volg(ok);
}

void MuziekPaneel::Open() {
    show();
    raise();
    // With no tune chosen yet the first option gets the focus, but stays unchecked.
    QRadioButton* gekozen = opties[0];
    for (QRadioButton* optie : opties)
        if (optie->isChecked()) gekozen = optie;
    gekozen->setFocus(Qt::OtherFocusReason);
}

void MuziekPaneel::Kies(int optie) {
    opties[static_cast<std::size_t>(optie)]->setChecked(true);
    // Only notes the choice; the sound changes in Ok.
    muziek_.keuze = DeuntjeVanOptie(optie);
}

void MuziekPaneel::Ok() {
    hide();
    // The music goes on if it was off, then plays the choice.
    MuziekAanUit(muziek_);
    SpeelKeuze(muziek_);
    emit Gesloten();
}

void MuziekPaneel::Plaats(const Viewport& vp) {
    const QRectF vlak = vp.NaarPixels(MuziekVlak);
    setGeometry(vlak.toAlignedRect());
    const double k = vp.K();
    // Children are placed relative to the panel, so these rectangles are only scaled; the
    // viewport's own offset is already in the panel's geometry.
    auto binnen = [k](const TwipRect& r) { return QRectF(r.x * k, r.y * k, r.b * k, r.h * k).toAlignedRect(); };
    kop_ = Arial(MuziekKopPunten, true, vp);
    QFont letter = Arial(MuziekOptiePunten, false, vp);
    // The indicator follows the letter: a 20 pixel font gives a 15 pixel circle and 5 pixels of
    // spacing.
    const int bolletje = std::max(8, letter.pixelSize() * 3 / 4);
    for (std::size_t i = 0; i < opties.size(); ++i) {
        opties[i]->setGeometry(binnen(MuziekOpties[i]));
        opties[i]->setFont(letter);
        opties[i]->setStyleSheet(
            QStringLiteral("QRadioButton { background-color: #ffffc0; color: black; spacing: %1px; padding: 0px; }"
                           "QRadioButton::indicator { width: %2px; height: %2px; }"
                           // The option with the focus stands out as a dark band, plain on the pale panel.
                           "QRadioButton:focus { background-color: #1a1a1a; color: #ffd400; }")
                .arg(std::max(2, bolletje / 3))
                .arg(bolletje));
    }
    ok->setGeometry(binnen(MuziekOk));
    ring_->ZetDikte(vp.Pixels(3));
    ok->setFont(letter);
    update();
}

bool MuziekPaneel::eventFilter(QObject* optie, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int toets = static_cast<QKeyEvent*>(e)->key();
    const int stap = toets == Qt::Key_Down || toets == Qt::Key_Right ? 1
                     : toets == Qt::Key_Up || toets == Qt::Key_Left  ? -1
                                                                     : 0;
    if (stap == 0) return false;
    // An arrow key chooses the next tune, as a click on it would, even when none was chosen yet.
    const auto hier = std::find(opties.begin(), opties.end(), optie) - opties.begin();
    // The ends do not wrap: Down on the last option, 6, gives 7 and is held at 6, which is then
    // clicked again.
    const auto daar = std::clamp<std::ptrdiff_t>(hier + stap, 0, static_cast<std::ptrdiff_t>(opties.size()) - 1);
    QRadioButton* volgende = opties[static_cast<std::size_t>(daar)];
    volgende->setFocus(Qt::TabFocusReason);
    volgende->click();
    // Swallows the key, or the radio button would handle the same arrow as well.
    return true;
}

// The repeats of a held Enter go to the base class, so they do not press "O.K.".
void MuziekPaneel::keyPressEvent(QKeyEvent* e) {
    // The options leave Enter to the panel.
    if (IsEnter(e->key()) && !e->isAutoRepeat())
        ok->click();
    else
        QWidget::keyPressEvent(e);
}

void MuziekPaneel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An etched frame that opens for its caption, as frames on our screens always look. The
    // pale yellow stays inside the frame: above its top line lies the grey of the screen.
    const QFontMetrics maten(kop_);
    const int midden = maten.height() / 2;
    // The top line runs through the middle of the caption: with a caption 20 pixels high it lies
    // at 10.
    const QRect lijst = rect().adjusted(0, midden, -1, -1);
    p.fillRect(rect(), Kleur(Schermgrijs));
    p.fillRect(lijst, Kleur(BleekGeel));
    p.setPen(QColor(128, 128, 128));
    // Qt draws an outline one pixel larger than the rectangle's size, so both are taken in; the
    // white one, a pixel further down and right, ends on the panel's last pixel.
    p.drawRect(lijst.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(lijst.adjusted(1, 1, 0, 0));
    const QString opschrift = QStringLiteral(" Kies de muziek :");
    const int links = std::max(4, maten.height() / 3);
    const QRect kopVlak(links, 0, maten.horizontalAdvance(opschrift) + 2, maten.height());
    // Wipes the top line behind the caption, so it must come after both outlines and before the
    // text.
    p.fillRect(kopVlak, Kleur(BleekGeel));
    p.setFont(kop_);
    p.setPen(Kleur(DonkerBlauw));
    p.drawText(kopVlak, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opschrift);
    ring_->Teken(p);
}
