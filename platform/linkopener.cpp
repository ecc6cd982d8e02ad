/*
 * Turns an address from the settings into a link for the desktop, or into nothing and one warning
 * line by way of Weiger. Open does no check of its own, so an address has to pass through MailLink
 * or WebLink first.
 */
#include "platform/linkopener.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

#include "platform/meldingen.h"

void BureaubladLinkOpener::Open(const QString& link) { QDesktopServices::openUrl(QUrl(link)); }

namespace {
void Weiger(const char* wat, const QString& waarde) {
    // Control characters are shown, not obeyed: one refusal is one line.
    QString getoond;
    // A line feed, for one, comes out as \x0a.
    for (const QChar c : waarde)
        getoond += c.category() == QChar::Other_Control
                       ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                       : QString(c);
    qCWarning(MeldingLinks).noquote().nospace()
        << "the " << wat << " in Data/Instellingen.ini is refused: \"" << getoond << '"';
}
}   // namespace

std::optional<QString> MailLink(const QString& adres, const QString& achtervoegsel) {
    // One mailbox: letters, digits and the usual marks before and after a single @.
    static const QRegularExpression mailbox(
        QStringLiteral("^[A-Za-z0-9._+\\-]+@[A-Za-z0-9\\-]+(\\.[A-Za-z0-9\\-]+)+$"));
    if (!mailbox.match(adres).hasMatch()) {
        Weiger("mail address", adres);
        return std::nullopt;
    }
    // The suffix is added unchecked and unencoded, so it must already be in the form a URL takes.
    return QStringLiteral("mailto:") + adres + achtervoegsel;
}

std::optional<QString> WebLink(const QString& adres) {
    const QUrl url(adres, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) ||
        url.host().isEmpty() || adres.contains(QRegularExpression(QStringLiteral("\\s")))) {
        Weiger("website address", adres);
        return std::nullopt;
    }
    return adres;
}
