// Writes rounds into a book as the game does and says the number of each round on stdout as
// soon as its transaction is committed, so that the process that watches it knows what must
// survive. Usage: schrijvend_kind <file> <name> <first number> <how many, 0 for endless>
#include <QCoreApplication>
#include <QFile>
#include <QTimeZone>
#include <cstdio>
#include <cstdlib>

#include "uitslagen/uitslagenboek.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5) return 2;
    const std::filesystem::path bestand = QFile::encodeName(QString::fromLocal8Bit(argv[1])).toStdString();
    const QString naam = QString::fromLocal8Bit(argv[2]);
    const long eerste = std::atol(argv[3]);
    const long aantal = std::atol(argv[4]);
    const QDateTime moment(QDate(2026, 12, 16), QTime(13, 20), QTimeZone::utc());
    Uitslagenboek boek(bestand, moment);
    if (!boek.toestand().bewaard) return 3;
    for (long n = eerste; aantal == 0 || n < eerste + aantal; ++n) {
        Uitslag u{QStringLiteral("%1 %2").arg(naam).arg(n), moment.addSecs(n), static_cast<int>(n % 6) * 2, {}};
        for (int i = 0; i < PlaatjesPerRonde; ++i)
            u.plaatjes[static_cast<std::size_t>(i)] = {i + 1, 1 + i % 3, i % 2 == 0};
        if (!boek.Schrijf(u)) return 4;
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
    return 0;
}
