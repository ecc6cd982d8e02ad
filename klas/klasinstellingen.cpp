#include "klas/klasinstellingen.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/inibestand.h"
#include "platform/instellingen.h"
#include "platform/meldingen.h"

namespace {

// A settings file is a few lines; anything far larger is none of ours.
constexpr qint64 GrootsteBestand = 64 * 1024;

QString Naam(const std::filesystem::path& bestand) { return QFile::decodeName(bestand.c_str()); }

}   // namespace

std::filesystem::path KlasinstellingenBestand() { return GebruikersInstellingenMap() / "Klas.ini"; }

std::optional<Klasinstellingen> LeesKlasinstellingen(const std::filesystem::path& bestand) {
    // Opened once, and judged by what was opened: a file swapped in between counts as itself.
    const int fd = ::open(bestand.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return std::nullopt;   // no file: no class server, as on most computers
    struct stat status {};
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > GrootsteBestand ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        qCWarning(MeldingKlas).noquote() << "the class settings in" << Naam(bestand) << "cannot be read";
        return std::nullopt;
    }
    const IniWaarden waarden(file.readAll());
    Klasinstellingen klas;
    klas.server = waarden.Waarde(u"Klas", u"Server").trimmed();
    if (klas.server.isEmpty()) return std::nullopt;
    klas.wachtwoord = waarden.Waarde(u"Klas", u"Wachtwoord");
    // A password others may read is a password given away: the game will not use it.
    if (!klas.wachtwoord.isEmpty() && ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 || status.st_uid != ::geteuid())) {
        qCWarning(MeldingKlas).noquote().nospace()
            << "the class password in " << Naam(bestand)
            << " can be read by others, so the class server is not used; make the file its owner's alone: chmod 600 "
            << Naam(bestand);
        return std::nullopt;
    }
    bool getal = false;
    if (const int poort = waarden.Waarde(u"Klas", u"Poort").toInt(&getal); getal && poort > 0 && poort < 65536)
        klas.poort = poort;
    if (const QString database = waarden.Waarde(u"Klas", u"Database").trimmed(); !database.isEmpty())
        klas.database = database;
    klas.gebruiker = waarden.Waarde(u"Klas", u"Gebruiker").trimmed();
    const QString ssl = waarden.Waarde(u"Klas", u"SslMode").trimmed().toLower();
    if (ssl == QLatin1String("disable") || ssl == QLatin1String("allow") || ssl == QLatin1String("prefer") ||
        ssl == QLatin1String("require") || ssl == QLatin1String("verify-ca") || ssl == QLatin1String("verify-full"))
        klas.sslmode = ssl;
    else if (!ssl.isEmpty())
        qCWarning(MeldingKlas).noquote().nospace()
            << "the SslMode " << ssl << " in " << Naam(bestand) << " is unknown; prefer is used";
    if (const int dagen = waarden.Waarde(u"Klas", u"Bewaardagen").toInt(&getal); getal && dagen > 0)
        klas.bewaardagen = dagen;
    return klas;
}

QString Verbindingsopties(const Klasinstellingen& klas) {
    // Waits that end: a server away is found out in seconds, and play never waits for it.
    return QStringLiteral(
               "connect_timeout=3;sslmode=%1;keepalives=1;keepalives_idle=5;keepalives_interval=2;"
               "keepalives_count=2;tcp_user_timeout=6000;application_name=krimbodravel")
        .arg(klas.sslmode);
}
