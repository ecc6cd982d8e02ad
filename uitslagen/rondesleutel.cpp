#include "uitslagen/rondesleutel.h"

#include <QVariant>

bool HeeftRondesleutel(QSqlQuery& q) {
    if (!q.exec(QStringLiteral("PRAGMA table_info(ronde)"))) return false;
    bool gevonden = false;
    while (q.next())
        if (q.value(1).toString() == QStringLiteral("sleutel")) gevonden = true;
    q.finish();
    return gevonden;
}

bool GeefRondesleutel(QSqlQuery& q) {
    if (HeeftRondesleutel(q)) return true;
    // A column added at the end, empty in the rounds already there: older copies of the game
    // go on reading and writing the book as before.
    return q.exec(QStringLiteral("ALTER TABLE ronde ADD COLUMN sleutel TEXT")) &&
           q.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ronde_sleutel ON ronde (sleutel)"));
}
