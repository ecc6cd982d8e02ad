#include "platform/instellingen.h"

#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/meldingen.h"
#include "platform/tekstbestand.h"

namespace {

// No contact address comes near this; a longer value is cut, so that no screen stalls on it.
constexpr qsizetype MaxWaarde = 2048;
// No settings file of ours comes near this.
constexpr off_t MaxInstellingen = 64 * 1024 * 1024;

// The settings file, opened by the bytes of its name and only when it is a plain file of a
// sensible size: a pipe or a device in its place must never hold the game. QSettings reads it
// through the open file, whatever language the folder names are in.
class Instellingenbestand {
public:
    explicit Instellingenbestand(const std::filesystem::path& pad) {
        fd_ = ::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        struct stat status {};
        if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxInstellingen) {
            qCWarning(MeldingLinks, "the settings %s are not a plain file of a sensible size; the built-in ones count",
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
    // A name QSettings can open: the open file itself, or nothing.
    QString Naam() const { return fd_ < 0 ? QString() : QStringLiteral("/proc/self/fd/%1").arg(fd_); }

private:
    int fd_ = -1;
};

}   // namespace

Instellingen LeesInstellingen(const std::filesystem::path& programmaMap) {
    const auto data = programmaMap / "Data";
    // Each file is read once, however many keys come from it.
    const Instellingenbestand open(data / "Instellingen.ini");
    const QSettings bestand(open.Naam(), QSettings::IniFormat);
    const QSettings ingebouwd(QStringLiteral(":/data/Instellingen.ini"), QSettings::IniFormat);
    // A key of the settings file, or the built-in value when the file lacks it.
    auto waarde = [&](const char* sleutel) {
        const QString naam = QStringLiteral("Contact/") + QLatin1String(sleutel);
        QString gevonden = bestand.value(naam).toString();
        if (gevonden.size() > MaxWaarde) {
            qCWarning(MeldingLinks, "the %s in Data/Instellingen.ini is far too long and is cut", sleutel);
            gevonden.truncate(MaxWaarde);
        }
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
