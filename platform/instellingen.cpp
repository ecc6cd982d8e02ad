#include "platform/instellingen.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/inibestand.h"
#include "platform/meldingen.h"
#include "platform/tekstbestand.h"

namespace {

// No contact address comes near this; a longer value is cut, so that no screen stalls on it.
constexpr qsizetype MaxWaarde = 2048;
// No settings file of ours comes near this.
constexpr off_t MaxInstellingen = 64 * 1024 * 1024;

// The settings file, opened by the bytes of its name and only when it is a plain file of a
// sensible size: a pipe or a device in its place must never hold the game, whatever language
// the folder names are in.
class Instellingenbestand {
public:
    explicit Instellingenbestand(const std::filesystem::path& pad) {
        fd_ = ::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        struct stat status {};
        if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxInstellingen) {
            qCWarning(MeldingInstellingen,
                      "the settings %s are not a plain file of a sensible size; the built-in ones count",
                      qPrintable(QFile::decodeName(pad.c_str())));
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Instellingenbestand() {
        if (fd_ >= 0) ::close(fd_);
    }
    Instellingenbestand(const Instellingenbestand&) = delete;
    Instellingenbestand& operator=(const Instellingenbestand&) = delete;
    // What the file holds, or nothing.
    QByteArray Lees() const {
        QFile f;
        if (fd_ < 0 || !f.open(fd_, QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

private:
    int fd_ = -1;
};

IniWaarden LeesIni(const std::filesystem::path& programmaMap) {
    const Instellingenbestand open(programmaMap / "Data" / "Instellingen.ini");
    return IniWaarden(open.Lees());
}

// "1", "ja", "aan" or "0", "nee", "uit", in any case; anything else keeps the default.
bool JaNee(const IniWaarden& ini, const char* sleutel, bool standaard) {
    const QString waarde = ini.Waarde(u"Spel", QString::fromLatin1(sleutel)).toLower();
    if (waarde.isEmpty()) return standaard;
    for (const char* ja : {"1", "ja", "aan", "true"})
        if (waarde == QLatin1String(ja)) return true;
    for (const char* nee : {"0", "nee", "uit", "false"})
        if (waarde == QLatin1String(nee)) return false;
    qCWarning(MeldingInstellingen, "the %s in Data/Instellingen.ini is neither 1 nor 0; it stays %s", sleutel,
              standaard ? "1" : "0");
    return standaard;
}

}   // namespace

Spelkeuzes LeesSpelkeuzes(const std::filesystem::path& programmaMap) {
    const IniWaarden ini = LeesIni(programmaMap);
    Spelkeuzes keuzes;
    keuzes.foutenTonen = JaNee(ini, "FoutenTonen", keuzes.foutenTonen);
    keuzes.spraak = JaNee(ini, "Spraak", keuzes.spraak);
    return keuzes;
}

Instellingen LeesInstellingen(const std::filesystem::path& programmaMap) {
    const auto data = programmaMap / "Data";
    // Each file is read once, however many keys come from it.
    const IniWaarden bestand = LeesIni(programmaMap);
    QFile ingebouwdBestand(QStringLiteral(":/data/Instellingen.ini"));
    const IniWaarden ingebouwd(ingebouwdBestand.open(QIODevice::ReadOnly) ? ingebouwdBestand.readAll() : QByteArray());
    // A key of the settings file, or the built-in value when the file lacks it.
    auto waarde = [&](const char* sleutel) {
        const QString naam = QLatin1String(sleutel);
        QString gevonden = bestand.Waarde(u"Contact", naam);
        if (gevonden.size() > MaxWaarde) {
            qCWarning(MeldingInstellingen, "the %s in Data/Instellingen.ini is far too long and is cut", sleutel);
            gevonden.truncate(MaxWaarde);
        }
        return gevonden.isEmpty() ? ingebouwd.Waarde(u"Contact", naam) : gevonden;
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
