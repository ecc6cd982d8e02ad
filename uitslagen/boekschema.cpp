#include "uitslagen/boekschema.h"

#include <QSqlQuery>
#include <QVariant>

#include "uitslagen/uitslagenboek.h"

namespace {

// The sums and the triggers that keep them, by name: a book has them all or none.
constexpr const char* Onderdelen[] = {"kindtelling", "verwarring",   "ronde_telt",
                                      "ronde_weg",   "plaatje_telt", "plaatje_weg"};

constexpr const char* Opbouw[] = {
    "CREATE TABLE kindtelling (naam TEXT PRIMARY KEY, rondes INTEGER NOT NULL, punten INTEGER NOT NULL)",
    "CREATE TABLE verwarring (naam TEXT NOT NULL, aantal INTEGER NOT NULL, gezien INTEGER NOT NULL,"
    " fout INTEGER NOT NULL, PRIMARY KEY (naam, aantal))",
    // A picture that stayed in the column (no bag) is no confusion.
    "INSERT INTO kindtelling (naam, rondes, punten) SELECT naam, COUNT(*), SUM(score) FROM ronde GROUP BY naam",
    "INSERT INTO verwarring (naam, aantal, gezien, fout) SELECT r.naam, p.aantal, COUNT(*),"
    " SUM(p.zak IS NOT NULL AND p.goed = 0) FROM plaatje p JOIN ronde r ON r.id = p.ronde GROUP BY r.naam, p.aantal",
    "CREATE TRIGGER ronde_telt AFTER INSERT ON ronde BEGIN"
    " INSERT INTO kindtelling (naam, rondes, punten) VALUES (new.naam, 1, new.score)"
    " ON CONFLICT (naam) DO UPDATE SET rondes = rondes + 1, punten = punten + excluded.punten; END",
    // A child whose last round goes is gone from the sums altogether.
    "CREATE TRIGGER ronde_weg AFTER DELETE ON ronde BEGIN"
    " UPDATE kindtelling SET rondes = rondes - 1, punten = punten - old.score WHERE naam = old.naam;"
    " DELETE FROM kindtelling WHERE naam = old.naam AND rondes <= 0;"
    " DELETE FROM verwarring WHERE naam = old.naam AND NOT EXISTS (SELECT 1 FROM ronde WHERE naam = old.naam); END",
    "CREATE TRIGGER plaatje_telt AFTER INSERT ON plaatje BEGIN"
    " INSERT INTO verwarring (naam, aantal, gezien, fout) SELECT naam, new.aantal, 1,"
    " new.zak IS NOT NULL AND new.goed = 0 FROM ronde WHERE id = new.ronde"
    " ON CONFLICT (naam, aantal) DO UPDATE SET gezien = gezien + 1, fout = fout + excluded.fout; END",
    "CREATE TRIGGER plaatje_weg AFTER DELETE ON plaatje BEGIN"
    " UPDATE verwarring SET gezien = gezien - 1, fout = fout - (old.zak IS NOT NULL AND old.goed = 0)"
    " WHERE aantal = old.aantal AND naam = (SELECT naam FROM ronde WHERE id = old.ronde); END",
};

int Tel(QSqlQuery& q, const QString& vraag) {
    if (!q.exec(vraag) || !q.next()) return -1;
    const int n = q.value(0).toInt();
    q.finish();
    return n;
}

int Aanwezig(QSqlQuery& q) {
    QStringList namen;
    for (const char* naam : Onderdelen) namen << QStringLiteral("'%1'").arg(QLatin1String(naam));
    return Tel(q, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN (%1)").arg(namen.join(u',')));
}

}   // namespace

bool HeeftSommen(const QSqlDatabase& db) {
    QSqlQuery q(db);
    return Aanwezig(q) == static_cast<int>(std::size(Onderdelen));
}

bool HoudSommenBij(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (Aanwezig(q) == static_cast<int>(std::size(Onderdelen))) return true;
    // A book of another version is not ours to add to: a newer one has its own way.
    if (Tel(q, QStringLiteral("PRAGMA user_version")) != BoekVersie) return false;
    // A new book gets its rounds first; the sums follow at its next opening.
    if (Tel(q, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('ronde', 'plaatje')")) != 2)
        return false;
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
    // Another copy of the game may have added them while this one waited.
    bool gelukt = Aanwezig(q) == static_cast<int>(std::size(Onderdelen));
    if (!gelukt) {
        q.exec(QStringLiteral("DROP TABLE IF EXISTS kindtelling"));   // half a set from elsewhere: made anew
        q.exec(QStringLiteral("DROP TABLE IF EXISTS verwarring"));
        for (const char* trigger : {"ronde_telt", "ronde_weg", "plaatje_telt", "plaatje_weg"})
            q.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(trigger)));
        gelukt = true;
        for (const char* opdracht : Opbouw) gelukt = gelukt && q.exec(QString::fromUtf8(opdracht));
    }
    if (gelukt && q.exec(QStringLiteral("COMMIT"))) return true;
    q.exec(QStringLiteral("ROLLBACK"));
    return false;
}
