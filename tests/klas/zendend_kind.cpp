// One computer of the class, as a process that a test can kill: it keeps rounds in its own book
// as the game does, one every few milliseconds for `schrijfMs`, while the game's own sender passes
// them to the class server, until the moment `tot` (milliseconds on the machine's steady clock,
// the same in every process); then it only sends, until it is killed.
// Usage: zendend_kind <book> <port> <password> <tot>
#include <QCoreApplication>
#include <QFile>
#include <QTimeZone>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "klas/klaszender.h"
#include "uitslagen/uitslagenboek.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5) return 2;
    const std::filesystem::path bestand = QFile::encodeName(QString::fromLocal8Bit(argv[1])).toStdString();
    Klasinstellingen klas;
    klas.server = QStringLiteral("127.0.0.1");
    klas.poort = std::atoi(argv[2]);
    klas.gebruiker = QStringLiteral("krimbodravel_computer");
    klas.wachtwoord = QString::fromLocal8Bit(argv[3]);
    klas.sslmode = QStringLiteral("disable");
    const std::chrono::steady_clock::time_point einde{std::chrono::milliseconds(std::atoll(argv[4]))};
    const QDateTime moment(QDate(2026, 12, 16), QTime(13, 20), QTimeZone::utc());
    {
        Uitslagenboek boek(bestand, moment);
        if (!boek.toestand().bewaard) return 3;
        Klaszender zender(bestand, klas, std::chrono::milliseconds(100));
        for (int n = 0; std::chrono::steady_clock::now() < einde; ++n) {
            Uitslag u{QStringLiteral("kind %1").arg(n % 7), moment.addSecs(n), 2 * (n % 6), {}, {1, 4, 7}};
            for (int i = 0; i < PlaatjesPerRonde; ++i)
                u.plaatjes[static_cast<std::size_t>(i)] = {1 + 3 * (i % 3), 1 + i % 3, true, 500 * (i + 1)};
            if (!boek.Schrijf(u)) return 4;
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}
