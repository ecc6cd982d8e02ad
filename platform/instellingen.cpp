#include "instellingen.h"

#include <QSettings>

#include "tekstbestand.h"

namespace {

// A key of the settings file, or the built-in value when the file lacks it.
QString Waarde(const std::filesystem::path& ini, const char* sleutel) {
    const QString naam = QStringLiteral("Contact/") + QLatin1String(sleutel);
    const QString waarde =
        QSettings(QString::fromStdString(ini.string()), QSettings::IniFormat).value(naam).toString();
    if (!waarde.isEmpty()) return waarde;
    return QSettings(QStringLiteral(":/data/Instellingen.ini"), QSettings::IniFormat).value(naam).toString();
}

}  // namespace

Instellingen LeesInstellingen(const std::filesystem::path& programmaMap) {
    const auto data = programmaMap / "Data";
    Instellingen i;
    i.Mail = Waarde(data / "Instellingen.ini", "Mail");
    i.WebsiteGetoond = Waarde(data / "Instellingen.ini", "WebsiteGetoond");
    i.WebsiteAdres = Waarde(data / "Instellingen.ini", "WebsiteAdres");
    auto overeenkomst = LeesTekstbestand(data / "Overeenkomst.txt");
    if (!overeenkomst || overeenkomst->isEmpty()) overeenkomst = LeesTekstbestand(":/data/Overeenkomst.txt");
    i.Overeenkomst = overeenkomst.value_or(QString());
    return i;
}
