/*
 * Keeps choices in range both ways through the table: Geldig corrects a row after it is read and a
 * choice before it is written. Both database functions work on the caller's connection.
 */
#include "uitslagen/oefenkeuze.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

// The held end is clamped first, leaving room for the smallest range, and the other end is then
// fitted to it. With 9 to 9, holding van gives 8 to 10 and holding tot gives 7 to 9.
Oefenkeuze Geldig(Oefenkeuze keuze, Houd houd) {
    if (houd == Houd::Tot) {
        keuze.tot = std::clamp(keuze.tot, KleinsteBereik, HoogsteAantal);
        keuze.van = std::clamp(keuze.van, 1, keuze.tot - KleinsteBereik + 1);
        return keuze;
    }
    keuze.van = std::clamp(keuze.van, 1, HoogsteAantal - KleinsteBereik + 1);
    keuze.tot = std::clamp(keuze.tot, keuze.van + KleinsteBereik - 1, HoogsteAantal);
    return keuze;
}

bool LeesOefenkeuzes(const QSqlDatabase& db, std::map<QString, Oefenkeuze>& keuzes) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'oefenkeuze'")) ||
        !q.next())
        return false;
    if (q.value(0).toInt() == 0) return true;
    q.finish();
    if (!q.exec(QStringLiteral("SELECT naam, aanpassen, van, tot FROM oefenkeuze"))) return false;
    // Entries already in keuzes stay unless a row has the same name.
    while (q.next())
        keuzes[q.value(0).toString()] = Geldig({q.value(1).toInt() != 0, q.value(2).toInt(), q.value(3).toInt()});
    return true;
}

bool BewaarOefenkeuze(const QSqlDatabase& db, const QString& naam, const Oefenkeuze& keuze) {
    const Oefenkeuze geldig = Geldig(keuze);
    QSqlQuery q(db);
    // Compared after correction: 0 to 12 with aanpassen on becomes 1 to 10, the default, so its
    // row goes.
    if (geldig == Oefenkeuze{}) {
        q.prepare(QStringLiteral("DELETE FROM oefenkeuze WHERE naam = ?"));
        q.addBindValue(naam);
        return q.exec();
    }
    q.prepare(
        QStringLiteral("INSERT INTO oefenkeuze (naam, aanpassen, van, tot) VALUES (?, ?, ?, ?) ON CONFLICT (naam)"
                       " DO UPDATE SET aanpassen = excluded.aanpassen, van = excluded.van, tot = excluded.tot"));
    q.addBindValue(naam);
    q.addBindValue(geldig.aanpassen ? 1 : 0);
    q.addBindValue(geldig.van);
    q.addBindValue(geldig.tot);
    return q.exec();
}
