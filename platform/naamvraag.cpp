#include "platform/naamvraag.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

#include "platform/maximaalscherm.h"
#include "platform/twips.h"

namespace {

// Where the first `n` characters of `tekst` end, as a child counts them.
qsizetype EindNa(const QString& tekst, int n) {
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    qsizetype plek = 0;
    for (int i = 0; i < n && plek >= 0 && plek < tekst.size(); ++i) plek = grenzen.toNextBoundary();
    return plek < 0 ? tekst.size() : plek;
}

// A line break, a tab or another control character: nothing a name can hold.
bool BreektRegel(QChar c) {
    const auto soort = c.category();
    return soort == QChar::Other_Control || soort == QChar::Separator_Line || soort == QChar::Separator_Paragraph;
}

// Keeps the name field to one line of at most 15 characters while the child types or pastes:
// what is too much is cut off, never the whole paste refused.
class Naambewaker final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int& cursor) const override {
        const QString regel = Naamregel(tekst);
        if (regel != tekst) {
            cursor = static_cast<int>(std::min(Naamregel(tekst.left(cursor)).size(), regel.size()));
            tekst = regel;
        }
        return Acceptable;
    }
};

}   // namespace

int Tekens(const QString& tekst) {
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    int n = 0;
    while (grenzen.toNextBoundary() > 0) ++n;
    return n;
}

QString Naamregel(const QString& tekst) {
    QString regel;
    regel.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (!BreektRegel(tekst[i])) {
            regel.append(tekst[i]);
            continue;
        }
        regel.append(QLatin1Char(' '));
        if (tekst[i] == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) ++i;
    }
    regel.truncate(EindNa(regel, MaxNaamTekens));
    return regel;
}

QString AangenomenNaam(const QString& antwoord) { return Naamregel(antwoord).trimmed(); }

std::optional<QString> DialoogNaamVraag::Vraag(QWidget* boven, const QString& vraag, const QString& titel) {
    QInputDialog box(boven);
    box.setWindowTitle(titel);
    QString regels = vraag;
    box.setLabelText(regels.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString());
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annuleren"));
    if (auto* veld = box.findChild<QLineEdit*>()) veld->setValidator(new Naambewaker(veld));
    // Big enough for a child to read, and as large beside the game as the game is: the letters
    // and the room around them take the scale of the screen it stands over (12 points is 16
    // pixels at the design size). Plain text whatever the prompt holds.
    const Viewport vp(SchaalBoven(boven), {});
    box.setFont(Arial(12, false, vp));
    for (auto* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    if (QLayout* indeling = box.layout()) {
        const double maal = vp.Vergroting();
        const QMargins rand = indeling->contentsMargins();
        indeling->setContentsMargins(qRound(rand.left() * maal), qRound(rand.top() * maal), qRound(rand.right() * maal),
                                     qRound(rand.bottom() * maal));
        indeling->setSpacing(qRound(std::max(0, indeling->spacing()) * maal));
        for (auto* knop : box.findChildren<QPushButton*>()) knop->setIconSize(knop->iconSize() * maal);
    }
    // In the middle of the screen, and never larger than it: the game screen behind it may not
    // have its size yet.
    box.adjustSize();
    if (const QScreen* scherm = boven ? boven->screen() : QGuiApplication::primaryScreen()) {
        const QRect vrij = scherm->availableGeometry();
        box.setMaximumSize(vrij.size());
        box.move(vrij.center() - box.rect().center());
    }
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return AangenomenNaam(box.textValue());
}
