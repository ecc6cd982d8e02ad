#include "platform/instellingen.h"

#include <QFile>
#include <QSettings>

#include "platform/tekstbestand.h"

Instellingen LeesInstellingen(const std::filesystem::path& programmaMap) {
    const auto data = programmaMap / "Data";
    // Each file is read once, however many keys come from it.
    const QSettings bestand(QFile::decodeName((data / "Instellingen.ini").c_str()), QSettings::IniFormat);
    const QSettings ingebouwd(QStringLiteral(":/data/Instellingen.ini"), QSettings::IniFormat);
    // A key of the settings file, or the built-in value when the file lacks it.
    auto waarde = [&](const char* sleutel) {
        const QString naam = QStringLiteral("Contact/") + QLatin1String(sleutel);
        const QString gevonden = bestand.value(naam).toString();
        return gevonden.isEmpty() ? ingebouwd.value(naam).toString() : gevonden;
    };
    Instellingen i;
    i.Mail = waarde("Mail");
    i.WebsiteGetoond = waarde("WebsiteGetoond");
    i.WebsiteAdres = waarde("WebsiteAdres");
    auto overeenkomst = LeesTekstbestand(data / "Overeenkomst.txt");
    if (!overeenkomst || overeenkomst->isEmpty()) overeenkomst = LeesTekstbestand(":/data/Overeenkomst.txt");
    i.Overeenkomst = overeenkomst.value_or(QString());
    return i;
}
