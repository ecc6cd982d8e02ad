/*
 * Names the application, then installs Qt's Dutch translation; a failed load costs only a warning,
 * since the start ignores the result.
 */
#include "screens/opzet.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/meldingen.h"

void ZetProgrammaKlaar(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("krimbodravel"));
    QApplication::setDesktopFileName(QStringLiteral("krimbodravel"));
    LaadQtTeksten(app);
}

bool LaadQtTeksten(QCoreApplication& app, const QString& map) {
    const QString waar = map.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : map;
    // The game speaks Dutch whatever the desktop's language: Debian's qt6-translations-l10n.
    auto* vertaling = new QTranslator(&app);
    // Load tries names from the locale, the most specific first: qtbase_nl_NL.qm, then shorter
    // ones such as qtbase_nl.qm.
    if (!vertaling->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"), QStringLiteral("_"),
                         waar)) {
        qCWarning(MeldingTekst, "Qt's own Dutch texts (qtbase_nl.qm) are not in %s; its dialogs speak English",
                  qPrintable(waar));
        // Its parent is the application, so without this the unused translator would stay until
        // the application is destroyed.
        delete vertaling;
        return false;
    }
    return QCoreApplication::installTranslator(vertaling);
}
