/*
 * Reads the class's rounds back from PostgreSQL for the teacher, and deletes them there by child
 * or by age. Klasverbinding opens a named connection through OpenKlas and asks MagKlasLezen for
 * the read right; the other functions work on the QSqlDatabase it gives out. The overview runs two
 * queries in one read-only transaction, while the round loop streams joined rows and builds rounds
 * from them. A failed query gives false or -1 and, except in TelKlasrondes, a reason from
 * KlasReden.
 */
#include "klas/klaslezer.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <map>

#include "klas/klaszender.h"

namespace {

std::atomic<int> lezers{0};

// One read of one moment: a round that comes in meanwhile is in all the numbers or in none.
constexpr const char* EenMoment = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";

// Each child with its number of rounds, mean, newest round and its last scores, newest first:
// the scores through the index on (naam, tijd), however many rounds the class holds.
constexpr const char* KinderenSql =
    "WITH k AS (SELECT naam, COUNT(*) AS rondes, AVG(score)::float8 AS gemiddelde, max(tijd) AS laatste"
    " FROM ronde GROUP BY naam)"
    " SELECT k.naam, k.rondes, k.gemiddelde, k.laatste, s.score FROM k CROSS JOIN LATERAL"
    " (SELECT score FROM ronde r WHERE r.naam = k.naam ORDER BY r.tijd DESC, r.computer DESC, r.lokaal DESC"
    " LIMIT ?) s";

// Per child and count: pictures seen, and of those dropped into a wrong bag.
constexpr const char* VerwarringSql =
    "SELECT r.naam, p.aantal, COUNT(*), COUNT(*) FILTER (WHERE p.zak IS NOT NULL AND NOT p.goed)"
    " FROM ronde r JOIN plaatje p ON p.computer = r.computer AND p.lokaal = r.lokaal GROUP BY r.naam, p.aantal";

// LoopKlasrondes needs this order: the picture rows of one round must stand together for it to see
// where a round ends.
constexpr const char* RondesSql =
    "SELECT r.computer, r.lokaal, r.naam, r.tijd, r.score, r.label1, r.label2, r.label3, p.nummer, p.aantal, p.zak,"
    " p.goed, p.tijd_ms FROM ronde r JOIN plaatje p ON p.computer = r.computer AND p.lokaal = r.lokaal"
    " %1 ORDER BY r.tijd, r.computer, r.lokaal, p.nummer";

bool Mislukt(const QSqlQuery& q, QString& fout) {
    fout = KlasReden(q.lastError());
    return false;
}

bool Terug(const QSqlDatabase& server) { return QSqlQuery(server).exec(QStringLiteral("ROLLBACK")); }

}   // namespace

// The counter gives each connection its own name, as Qt keeps connections by name for the whole
// process. When the server opens but the read right is missing, open_ stays true, leraar_ is false
// and fout_ says why.
Klasverbinding::Klasverbinding(const Klasinstellingen& klas) : naam_(QStringLiteral("klas-lezer-%1").arg(++lezers)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), naam_);
    open_ = OpenKlas(db, klas, fout_);
    leraar_ = open_ && MagKlasLezen(db, fout_);
}

// Qt wants no QSqlDatabase or query on this connection left when it is removed, so copies taken
// from database() must be gone before this object is.
Klasverbinding::~Klasverbinding() {
    database().close();
    QSqlDatabase::removeDatabase(naam_);
}

// The false keeps Qt from quietly reopening a connection that is closed.
QSqlDatabase Klasverbinding::database() const { return QSqlDatabase::database(naam_, false); }

bool MagKlasLezen(const QSqlDatabase& server, QString& fout) {
    QSqlQuery q(server);
    if (!q.exec(QStringLiteral("SELECT has_table_privilege(current_user, 'ronde', 'SELECT')")) || !q.next()) {
        fout = KlasReden(q.lastError());
        return false;
    }
    if (q.value(0).toBool()) return true;
    fout = QStringLiteral("deze computer mag de resultaten van de klas niet lezen; dat mag de leraar.");
    return false;
}

bool LeesKlasoverzicht(const QSqlDatabase& server, std::vector<Kindoverzicht>& kinderen, QString& fout) {
    kinderen.clear();
    QSqlQuery q(server);
    q.setForwardOnly(true);
    Plekken plek;
    // The reason is read before finish(), which resets the error of an active query.
    const auto mislukt = [&] {
        fout = KlasReden(q.lastError());
        q.finish();
        Terug(server);
        kinderen.clear();
        return false;
    };
    if (!q.exec(QString::fromLatin1(EenMoment))) return mislukt();
    if (!q.prepare(QString::fromLatin1(KinderenSql))) return mislukt();
    q.addBindValue(ScoresInKaart);
    if (!q.exec()) return mislukt();
    while (q.next()) {
        const QString naam = q.value(0).toString();
        // A child comes back once per score, with the same totals on each row: three scores give
        // three rows, of which the first makes the entry and all three add a score. `plek` keeps
        // positions, not pointers, so a growing vector does no harm.
        auto [waar, nieuw] = plek.try_emplace(naam, kinderen.size());
        if (nieuw) {
            Kindoverzicht kind;
            kind.naam = naam;
            kind.rondes = q.value(1).toInt();
            kind.gemiddelde = q.value(2).toDouble();
            kind.laatste = q.value(3).toDateTime();
            kind.laatsteRonde = kind.laatste.toMSecsSinceEpoch();
            kinderen.push_back(std::move(kind));
        }
        kinderen[waar->second].laatsteScores.push_back(q.value(4).toInt());
    }
    // next() is false both after the last row and on an error; only lastError tells them apart.
    if (q.lastError().isValid()) return mislukt();
    // The chart wants them oldest first.
    for (Kindoverzicht& kind : kinderen) std::reverse(kind.laatsteScores.begin(), kind.laatsteScores.end());
    if (!q.exec(QString::fromLatin1(VerwarringSql))) return mislukt();
    ZetVerwarring(q, kinderen, plek);
    if (q.lastError().isValid()) return mislukt();
    q.finish();
    Terug(server);   // only read: nothing to keep
    // Sorting comes last, since it moves the children away from the positions in `plek`.
    SorteerKinderen(kinderen);
    return true;
}

bool LoopKlasrondes(const QSqlDatabase& server, const std::function<bool(const Uitslag&)>& elk, QString& fout,
                    const QString& naam) {
    QSqlQuery q(server);
    q.setForwardOnly(true);   // one row at a time, never the whole class in memory
    const bool eenKind = !naam.isEmpty();
    if (!q.prepare(QString::fromLatin1(RondesSql).arg(eenKind ? QStringLiteral("WHERE r.naam = ?") : QString())))
        return Mislukt(q, fout);
    if (eenKind) q.addBindValue(naam);
    if (!q.exec()) return Mislukt(q, fout);
    QString vorigeComputer;
    qint64 vorige = -1;
    Uitslag ronde;
    while (q.next()) {
        const QString computer = q.value(0).toString();
        const qint64 lokaal = q.value(1).toLongLong();
        // A round is known by computer and number together: after round 7 of one computer, round 7
        // of another is a new one. A change hands over the round gathered so far; -1 means there
        // is none yet.
        if (lokaal != vorige || computer != vorigeComputer) {
            // Stopping at the caller's wish is no failure, hence true.
            if (vorige >= 0 && !elk(ronde)) return true;
            // A label the round did not keep stays 0, as in an older round of the book.
            ronde = {q.value(2).toString(),
                     q.value(3).toDateTime(),
                     q.value(4).toInt(),
                     {},
                     {q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt()}};
            vorige = lokaal;
            vorigeComputer = computer;
        }
        // Numbers count from 1, so picture 1 goes to index 0; one outside the range is passed
        // over. A NULL bag reads as 0 and a NULL time as -1.
        const int nummer = q.value(8).toInt();
        const QVariant tijd = q.value(12);
        if (nummer >= 1 && nummer <= PlaatjesPerRonde)
            ronde.plaatjes[static_cast<std::size_t>(nummer - 1)] = {
                q.value(9).toInt(), q.value(10).toInt(), q.value(11).toBool(), tijd.isNull() ? -1 : tijd.toInt()};
    }
    // After an error the last round may lack pictures, so it is not handed over.
    if (q.lastError().isValid()) return Mislukt(q, fout);
    if (vorige >= 0) elk(ronde);
    return true;
}

qint64 TelKlasrondes(const QSqlDatabase& server) {
    QSqlQuery q(server);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ronde")) || !q.next()) return -1;
    return q.value(0).toLongLong();
}

bool VerwijderUitKlas(const QSqlDatabase& server, const QString& naam, QString& fout) {
    QSqlQuery q(server);
    // The pictures of the rounds go with them.
    bool gelukt = q.exec(QStringLiteral("BEGIN"));
    for (const char* opdracht : {"DELETE FROM ronde WHERE naam = ?", "INSERT INTO verwijderd (naam) VALUES (?)"}) {
        gelukt = gelukt && q.prepare(QString::fromLatin1(opdracht));
        q.addBindValue(naam);
        gelukt = gelukt && q.exec();
    }
    // COMMIT is tried only when every step worked: in a failed transaction PostgreSQL answers it
    // with a rollback and no error.
    if (gelukt && q.exec(QStringLiteral("COMMIT"))) return true;
    fout = KlasReden(q.lastError());
    Terug(server);
    return false;
}

// With 30 days and `nu` at noon UTC on 31 March the limit is noon on 1 March; a round of exactly
// that moment stays. The single DELETE needs no transaction around it.
qint64 RuimKlasOp(const QSqlDatabase& server, int dagen, const QDateTime& nu, QString& fout) {
    if (dagen <= 0) return 0;
    QSqlQuery q(server);
    q.prepare(QStringLiteral("DELETE FROM ronde WHERE tijd < ?::timestamptz"));
    q.addBindValue(nu.toUTC().addDays(-dagen).toString(Qt::ISODateWithMs));
    if (!q.exec()) {
        fout = KlasReden(q.lastError());
        return -1;
    }
    return q.numRowsAffected();
}
