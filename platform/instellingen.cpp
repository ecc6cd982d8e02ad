#include "platform/instellingen.h"

#include <QDir>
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

QString Naam(const std::filesystem::path& pad) { return QFile::decodeName(pad.c_str()); }

// The settings files as read, the last one counting most.
struct Laag {
    std::filesystem::path bestand;
    IniWaarden waarden;
};

std::vector<Laag> LeesLagen(const Instellingsplekken& plekken) {
    std::vector<Laag> lagen;
    for (const std::filesystem::path& bestand : plekken.Bestanden()) {
        const Instellingenbestand open(bestand);
        lagen.push_back({bestand, IniWaarden(open.Lees())});
    }
    return lagen;
}

// "1", "ja", "aan" or "0", "nee", "uit", in any case; a file with anything else is passed over.
bool JaNee(const std::vector<Laag>& lagen, const char* sleutel, bool standaard) {
    for (auto laag = lagen.rbegin(); laag != lagen.rend(); ++laag) {
        const QString waarde = laag->waarden.Waarde(u"Spel", QString::fromLatin1(sleutel)).toLower();
        if (waarde.isEmpty()) continue;
        for (const char* ja : {"1", "ja", "aan", "true"})
            if (waarde == QLatin1String(ja)) return true;
        for (const char* nee : {"0", "nee", "uit", "false"})
            if (waarde == QLatin1String(nee)) return false;
        qCWarning(MeldingInstellingen, "the %s in %s is neither 1 nor 0; the next file or the default counts", sleutel,
                  qPrintable(Naam(laag->bestand)));
    }
    return standaard;
}

}   // namespace

std::filesystem::path GebruikersInstellingenMap() {
    // The XDG rules: an unset, empty or relative XDG_CONFIG_HOME means ~/.config.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const std::filesystem::path basis =
        config.startsWith('/') ? std::filesystem::path(config.toStdString())
                               : std::filesystem::path(QFile::encodeName(QDir::homePath()).toStdString()) / ".config";
    return basis / "krimbodravel";
}

std::vector<std::filesystem::path> Instellingsplekken::Bestanden() const {
    return {programmaMap / "Data" / "Instellingen.ini", systeemMap / "Instellingen.ini",
            gebruikerMap / "Instellingen.ini"};
}

Spelkeuzes LeesSpelkeuzes(const Instellingsplekken& plekken) {
    const std::vector<Laag> lagen = LeesLagen(plekken);
    Spelkeuzes keuzes;
    keuzes.foutenTonen = JaNee(lagen, "FoutenTonen", keuzes.foutenTonen);
    keuzes.spraak = JaNee(lagen, "Spraak", keuzes.spraak);
    keuzes.aanpassen = JaNee(lagen, "Aanpassen", keuzes.aanpassen);
    return keuzes;
}

Instellingen LeesInstellingen(const Instellingsplekken& plekken) {
    const auto data = plekken.programmaMap / "Data";
    // Each file is read once, however many keys come from it.
    const std::vector<Laag> lagen = LeesLagen(plekken);
    QFile ingebouwdBestand(QStringLiteral(":/data/Instellingen.ini"));
    const IniWaarden ingebouwd(ingebouwdBestand.open(QIODevice::ReadOnly) ? ingebouwdBestand.readAll() : QByteArray());
    // A key of the last file that has it, or the built-in value when none has.
    auto waarde = [&](const char* sleutel) {
        const QString naam = QLatin1String(sleutel);
        for (auto laag = lagen.rbegin(); laag != lagen.rend(); ++laag) {
            QString gevonden = laag->waarden.Waarde(u"Contact", naam);
            if (gevonden.isEmpty()) continue;
            if (gevonden.size() > MaxWaarde) {
                qCWarning(MeldingInstellingen, "the %s in %s is far too long and is cut", sleutel,
                          qPrintable(Naam(laag->bestand)));
                gevonden.truncate(MaxWaarde);
            }
            return gevonden;
        }
        return ingebouwd.Waarde(u"Contact", naam);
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
