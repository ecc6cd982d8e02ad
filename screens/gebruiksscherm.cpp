/*
 * Shows the agreement text with two buttons and paints the logo, the captions and the two
 * addresses itself. The addresses are not widgets, so the mouse handlers find them through
 * LinkOnder, which uses the same layout rectangles as Teken. The screen starts nothing on its own:
 * it hands links to the LinkOpener and tells the rest by signals. Each way of closing runs through
 * closeEvent, which emits Akkoord once.
 */
#include "screens/gebruiksscherm.h"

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
    // The style first draws the button without its caption, then the caption is drawn over it with
    // word wrap, which a plain push button does not do. TextShowMnemonic makes the "&" an
    // underline instead of a visible character.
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

// Collects lines in alinea until an empty one ends the paragraph. "Een\r\ntwee\r\n\r\ndrie"
// becomes "Een twee", an empty line and "drie". Lines with only spaces count as empty, and several
// empty lines in a row are all kept.
QString LatenDoorlopen(const QString& tekst) {
    QStringList regels;
    QString alinea;
    for (QString regel : tekst.split(QLatin1Char('\n'))) {
        regel = regel.trimmed();   // also the carriage return of a line that ends in CR LF
        if (!regel.isEmpty()) {
            alinea += (alinea.isEmpty() ? QString() : QStringLiteral(" ")) + regel;
            continue;
        }
        // Hands over the paragraph and empties alinea in one step, ready for the next one. At a
        // second empty line there is nothing to hand over.
        if (!alinea.isEmpty()) regels.append(std::exchange(alinea, QString()));
        regels.append(QString());
    }
    // A text that does not end in an empty line still has its last paragraph waiting here.
    if (!alinea.isEmpty()) regels.append(alinea);
    return regels.join(QLatin1Char('\n'));
}

// The settings are read once and kept as a member, but links is held by reference and must outlive
// this screen.
Gebruiksscherm::Gebruiksscherm(const std::filesystem::path& programmaMap, LinkOpener& links)
    : MaximaalScherm(QStringLiteral("Gebruiksscherm"), gebruik::Ontwerp),
      instellingen_(LeesInstellingen(programmaMap)),
      links_(links) {
    setWindowTitle(QString::fromUtf8(gebruik::Titel));
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change over an address.
    setMouseTracking(true);

    overeenkomst = new QPlainTextEdit(this);
    overeenkomst->setObjectName(QStringLiteral("overeenkomst"));
    overeenkomst->setReadOnly(true);   // it scrolls and can be selected, never changed
    overeenkomst->setPlainText(LatenDoorlopen(instellingen_.Overeenkomst));
    overeenkomst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    overeenkomst->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ffffc0; color: black; }"));

    knopAkkoord = new TerugloopKnop(QString::fromUtf8(gebruik::KnopAkkoordTekst), this);
    knopAkkoord->setObjectName(QStringLiteral("knopAkkoord"));
    knopAkkoord->setAutoDefault(true);
    knopAkkoord->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #e0e0e0; color: black; border: 2px solid #5a5a5a;"
        " border-radius: 6px; border-bottom-width: 4px; border-right-width: 3px; }"
        "QPushButton:pressed { background-color: #c8c8c8; border-bottom-width: 2px; border-right-width: 2px; }"
        "QPushButton:focus { border-color: #000080; }"));
    // The button only closes; closeEvent does the rest, so it takes the same path as the window
    // manager.
    connect(knopAkkoord, &QPushButton::clicked, this, &QWidget::close);
    ring_ = new FocusRing(this);
    ring_->Volg(knopAkkoord);
    MaakResultatenKnop();
}

// Needs knopAkkoord for the tab order and ring_ for the focus ring, so it runs last in the
// constructor.
void Gebruiksscherm::MaakResultatenKnop() {
    knopResultaten = MaakKnop(QString::fromUtf8(gebruik::KnopResultatenTekst), "#e0e0e0", "#c8c8c8", this);
    knopResultaten->setObjectName(QStringLiteral("knopResultaten"));
    // Passes the click straight on as a signal; this screen stays open unless the receiver closes
    // it.
    connect(knopResultaten, &QPushButton::clicked, this, &Gebruiksscherm::ResultatenGevraagd);
    setTabOrder(knopAkkoord, knopResultaten);
    ring_->Volg(knopResultaten);
}

void Gebruiksscherm::Plaats() {
    const Viewport& vp = viewport();
    overeenkomst->setGeometry(vp.NaarPixels(gebruik::Overeenkomst).toAlignedRect());
    QFont tekst(QStringLiteral("Liberation Sans"));
    tekst.setPixelSize(vp.Lettergrootte(gebruik::OvereenkomstPunten));
    overeenkomst->setFont(tekst);
    knopAkkoord->setGeometry(vp.NaarPixels(gebruik::KnopAkkoord).toAlignedRect());
    knopAkkoord->setFont(Arial(gebruik::KnopPunten, true, vp));
    knopResultaten->setGeometry(vp.NaarPixels(gebruik::KnopResultaten).toAlignedRect());
    knopResultaten->setFont(Arial(gebruik::KnopPunten, true, vp));
    // The ring is scaled along with the buttons it surrounds.
    ring_->ZetDikte(vp.Pixels(4));
}

void Gebruiksscherm::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    TekenBeeld(p, ":/ui/logo.png", gebruik::Logo);
    for (const VasteTekst* label : {&gebruik::MailKop, &gebruik::WebsiteKop, &gebruik::OvereenkomstKop})
        TekenLabel(p, vp, label->label, QString::fromUtf8(label->tekst));
    TekenLabel(p, vp, gebruik::Mail, instellingen_.Mail + QLatin1Char(' '));
    TekenLabel(p, vp, gebruik::Website, instellingen_.WebsiteGetoond);
    ring_->Teken(p);
}

// When MailLink gives no link for the configured address, the click does nothing. OpenWebsite
// works the same way.
void Gebruiksscherm::OpenMail() {
    if (const auto link = MailLink(instellingen_.Mail, QString::fromUtf8(gebruik::Onderwerp))) links_.Open(*link);
}

void Gebruiksscherm::OpenWebsite() {
    // Opens WebsiteAdres, while Teken shows WebsiteGetoond: the address and its shown text are
    // separate settings.
    if (const auto link = WebLink(instellingen_.WebsiteAdres)) links_.Open(*link);
}

// The rectangles are worked out anew from the current viewport, so they follow a change of size.
// The whole label area counts, also where a short address leaves it blank.
int Gebruiksscherm::LinkOnder(QPointF pixels) const {
    const Viewport& vp = viewport();
    if (vp.NaarPixels(gebruik::Mail.plaats).contains(pixels)) return 1;
    if (vp.NaarPixels(gebruik::Website.plaats).contains(pixels)) return 2;
    return 0;
}

void Gebruiksscherm::mouseMoveEvent(QMouseEvent* e) {
    // The hand tells that the addresses can be clicked.
    setCursor(LinkOnder(e->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Remembers which address the left button went down on; a press of another button clears it.
void Gebruiksscherm::mousePressEvent(QMouseEvent* e) {
    ingedrukt_ = e->button() == Qt::LeftButton ? LinkOnder(e->position()) : 0;
}

void Gebruiksscherm::mouseReleaseEvent(QMouseEvent* e) {
    const int link = LinkOnder(e->position());
    // A click counts only when press and release are on the same address. Pressing on the mail
    // address and letting go over the website opens neither, so a user can still back out by
    // moving away.
    if (e->button() == Qt::LeftButton && link != 0 && link == ingedrukt_) {
        if (link == 1)
            OpenMail();
        else
            OpenWebsite();
    }
    ingedrukt_ = 0;
}

void Gebruiksscherm::closeEvent(QCloseEvent* e) {
    // The agree button and the window manager's close both bring the game back first.
    if (!akkoord_) {
        // Set before the signal goes out: if a receiver closes this window again, the signal is
        // not sent a second time.
        akkoord_ = true;
        emit Akkoord();
    }
    e->accept();
}
