#pragma once
// Where a school's class server is, if it has one: section [Klas] of Klas.ini in the user's own
// settings folder ($XDG_CONFIG_HOME/krimbodravel, ~/.config/krimbodravel). Without a server there
// the game opens no network connection at all. The file holds a password, so the game takes it
// only when no one but its owner may read it; else it says why, once, and stays off.
#include <QString>
#include <filesystem>
#include <optional>

struct Klasinstellingen {
    QString server;     // Server: host name or address
    int poort = 5432;   // Poort
    QString database = QStringLiteral("krimbodravel");
    QString gebruiker;                            // Gebruiker: krimbodravel_computer or _leraar
    QString wachtwoord;                           // Wachtwoord
    QString sslmode = QStringLiteral("prefer");   // SslMode: disable, prefer, require, verify-ca, verify-full
    int bewaardagen = 0;                          // Bewaardagen: rounds older than this go; 0 keeps all
};

// The class settings in `bestand`; none when there is no server or the file may not be used, which
// is said once on stderr (under krimbodravel.klas).
std::optional<Klasinstellingen> LeesKlasinstellingen(const std::filesystem::path& bestand);
// Klas.ini in the user's own settings folder.
std::filesystem::path KlasinstellingenBestand();
// The connection options for Qt's PostgreSQL driver: a short wait to connect and for a lost
// network, and the school's sslmode.
QString Verbindingsopties(const Klasinstellingen& klas);
