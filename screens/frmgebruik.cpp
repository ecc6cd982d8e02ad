/*
 * Shows the usage agreement with a mail and a web address that can be clicked, and reports
 * agreement when it closes. The constructor reads the settings and builds the text box and
 * buttons; Plaats gives them their places and fonts from the viewport. The addresses are painted
 * labels, not widgets, so the mouse handlers ask LinkOnder which one lies under the pointer and
 * open it themselves. However the screen is closed, the way out leads through closeEvent.
 */
#include "screens/frmgebruik.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

#include "platform/focusring.h"
#include "platform/linkopener.h"
#include "screens/gebruik_indeling.h"

namespace {

// A button whose caption wraps onto more lines when it is wider than the button.
class TerugloopKnop final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button with an empty caption, since it would not wrap the text; the
    // caption then goes on top, wrapped within a small margin.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton optie;
        initStyleOption(&optie);
        optie.text.clear();
        p.drawControl(QStyle::CE_PushButton, optie);
        p.drawItemText(rect().adjusted(6, 2, -6, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                       palette(), isEnabled(), text(), QPalette::ButtonText);
    }
};

}   // namespace

// Joins the lines of each paragraph with blanks so that the text box can wrap them to its own
// width, and keeps every empty line: "a", "b", "", "c" becomes "a b", "", "c".
QString LatenDoorlopen(const QString& tekst) {
    QStringList regels;
    QString alinea;
    for (QString regel : tekst.split(QLatin1Char('\n'))) {
        regel = regel.trimmed();   // also the carriage return of a line that ends in CR LF
        if (!regel.isEmpty()) {
            alinea += (alinea.isEmpty() ? QString() : QStringLiteral(" ")) + regel;
            continue;
        }
        // The exchange also empties alinea; otherwise the next paragraph would start with this
        // one.
        if (!alinea.isEmpty()) regels.append(std::exchange(alinea, QString()));
        regels.append(QString());
    }
    // The last paragraph may have no empty line after it to flush it.
    if (!alinea.isEmpty()) regels.append(alinea);
    return regels.join(QLatin1Char('\n'));
}

frmGebruik::frmGebruik(const std::filesystem::path& programmaMap, LinkOpener& links)
    : MaximaalScherm(QStringLiteral("frmGebruik"), gebruik::Ontwerp),
      instellingen_(LeesInstellingen(programmaMap)),
      links_(links) {
    setWindowTitle(QString::fromUtf8(gebruik::Caption));
    // Without tracking, Qt reports mouse moves only while a button is down, and the cursor would
    // not change on hovering.
    setMouseTracking(true);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);   // it scrolls and can be selected, never changed
    Text2->setPlainText(LatenDoorlopen(instellingen_.Overeenkomst));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ffffc0; color: black; }"));

    cmdSluit = new TerugloopKnop(QString::fromUtf8(gebruik::cmdSluitTekst), this);
    cmdSluit->setObjectName(QStringLiteral("cmdSluit"));
    // Lets Enter press the button while it has the focus, as Space does.
    cmdSluit->setAutoDefault(true);
    cmdSluit->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #e0e0e0; color: black; border: 2px solid #5a5a5a;"
        " border-radius: 6px; border-bottom-width: 4px; border-right-width: 3px; }"
        "QPushButton:pressed { background-color: #c8c8c8; border-bottom-width: 2px; border-right-width: 2px; }"
        "QPushButton:focus { border-color: #000080; }"));
    connect(cmdSluit, &QPushButton::clicked, this, &QWidget::close);
    ring_ = new FocusRing(this);
    ring_->Volg(cmdSluit);
    MaakResultatenKnop();
}

// Needs cmdSluit for the tab order and ring_ to follow the new button, so the constructor calls it
// after making both.
void frmGebruik::MaakResultatenKnop() {
    cmdResultaten = MaakKnop(QString::fromUtf8(gebruik::cmdResultatenTekst), "#e0e0e0", "#c8c8c8", this);
    cmdResultaten->setObjectName(QStringLiteral("cmdResultaten"));
    connect(cmdResultaten, &QPushButton::clicked, this, &frmGebruik::ResultatenGevraagd);
    setTabOrder(cmdSluit, cmdResultaten);
    ring_->Volg(cmdResultaten);
}

// Every size here follows from the current viewport, so a change of scale needs another call.
// toAlignedRect rounds outwards to whole pixels, so no widget becomes smaller than its design
// place.
void frmGebruik::Plaats() {
    const Viewport& vp = viewport();
    Text2->setGeometry(vp.NaarPixels(gebruik::Text2).toAlignedRect());
    QFont tekst(QStringLiteral("Liberation Sans"));
    tekst.setPixelSize(vp.Lettergrootte(gebruik::Text2Punten));
    Text2->setFont(tekst);
    cmdSluit->setGeometry(vp.NaarPixels(gebruik::cmdSluit).toAlignedRect());
    cmdSluit->setFont(Arial(gebruik::cmdSluitPunten, true, vp));
    cmdResultaten->setGeometry(vp.NaarPixels(gebruik::cmdResultaten).toAlignedRect());
    cmdResultaten->setFont(Arial(gebruik::cmdSluitPunten, true, vp));
    ring_->ZetDikte(vp.Pixels(4));
}

void frmGebruik::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    TekenBeeld(p, ":/ui/logo.png", gebruik::imgQuorix);
    for (const VasteTekst* label : {&gebruik::lblEmail, &gebruik::lblWebsite, &gebruik::lblGebruik})
        TekenLabel(p, vp, label->label, QString::fromUtf8(label->tekst));
    TekenLabel(p, vp, gebruik::lblMail, instellingen_.Mail + QLatin1Char(' '));
    TekenLabel(p, vp, gebruik::lblURL, instellingen_.WebsiteGetoond);
    // Drawn last, so that no label paints over the ring.
    ring_->Teken(p);
}

// When MailLink yields no link, the click does nothing.
void frmGebruik::lblMail_Click() {
    if (const auto link = MailLink(instellingen_.Mail, QString::fromUtf8(gebruik::Onderwerp))) links_.Open(*link);
}

// Opens WebsiteAdres, while the label shows WebsiteGetoond: the two are separate settings.
void frmGebruik::lblURL_Click() {
    if (const auto link = WebLink(instellingen_.WebsiteAdres)) links_.Open(*link);
}

// Gives 1 for the mail address, 2 for the website and 0 for neither. The whole label rectangle
// counts, not just the letters in it.
int frmGebruik::LinkOnder(QPointF pixels) const {
    const Viewport& vp = viewport();
    if (vp.NaarPixels(gebruik::lblMail.plaats).contains(pixels)) return 1;
    if (vp.NaarPixels(gebruik::lblURL.plaats).contains(pixels)) return 2;
    return 0;
}

void frmGebruik::mouseMoveEvent(QMouseEvent* e) {
    // The hand tells that the addresses can be clicked.
    setCursor(LinkOnder(e->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Remembers where a left press began; any other button clears it.
void frmGebruik::mousePressEvent(QMouseEvent* e) {
    ingedrukt_ = e->button() == Qt::LeftButton ? LinkOnder(e->position()) : 0;
}

void frmGebruik::mouseReleaseEvent(QMouseEvent* e) {
    const int link = LinkOnder(e->position());
    // A click counts only when press and release fall on the same address, so sliding off cancels
    // it. The test for 0 matters because a press and release beside both addresses are equal too.
    if (e->button() == Qt::LeftButton && link != 0 && link == ingedrukt_) {
        if (link == 1)
            lblMail_Click();
        else
            lblURL_Click();
    }
    ingedrukt_ = 0;
}

void frmGebruik::closeEvent(QCloseEvent* e) {
    // The agree button and the window manager's close both bring the game back first.
    if (!akkoord_) {
        // Set before the signal, so that a receiver that closes this screen again during the emit
        // does not cause a second Akkoord.
        akkoord_ = true;
        emit Akkoord();
    }
    e->accept();
}
