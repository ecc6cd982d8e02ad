/*
 * Passes rounds from the local SQLite book to the class's PostgreSQL server on a background
 * thread. Werk owns both connections and repeats one pass: settle this computer's id, connect,
 * follow the teacher's removals, drop old rounds, then send batches through ZendAlles and
 * ZendPartij. The book's `verzonden` column carries the progress: NULL is waiting, 1 is sent, -1
 * is refused. Its `klasplek` table keeps the computer id, the machine and the last removal
 * followed. Other threads touch only the flags and stand_, which slot_ guards, and the atomic
 * stop_.
 */
#include "klas/klaszender.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/meldingen.h"
#include "uitslagen/uitslagenboek.h"

namespace {

// Numbers the connection names, so that two senders in one process never take over each other's
// connection.
std::atomic<int> verbindingen{0};

QString Waarde(const QSqlDatabase& boek, const QString& sleutel) {
    QSqlQuery q(boek);
    q.prepare(QStringLiteral("SELECT waarde FROM klasplek WHERE sleutel = ?"));
    q.addBindValue(sleutel);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// Inserts the key or overwrites its value in one statement, so a caller need not know whether it
// was there.
bool ZetWaarde(const QSqlDatabase& boek, const QString& sleutel, const QString& waarde) {
    QSqlQuery q(boek);
    q.prepare(
        QStringLiteral("INSERT INTO klasplek (sleutel, waarde) VALUES (?, ?)"
                       " ON CONFLICT (sleutel) DO UPDATE SET waarde = excluded.waarde"));
    q.addBindValue(sleutel);
    q.addBindValue(waarde);
    return q.exec();
}

}   // namespace

// Looks for known pieces of the English messages, in both the server's and the driver's text. The
// order counts: a missing database must be caught before the general "does not exist", which is
// left for things such as a missing table. A message that matches nothing is shown whole.
QString KlasReden(const QSqlError& fout) {
    const QString tekst = fout.databaseText() + u' ' + fout.driverText();
    if (tekst.contains(QLatin1String("password authentication failed")))
        return QStringLiteral("de server weigert het wachtwoord.");
    if (tekst.contains(QLatin1String("does not exist")) && tekst.contains(QLatin1String("database")))
        return QStringLiteral("de klasdatabase bestaat niet op de server.");
    if (tekst.contains(QLatin1String("permission denied")))
        return QStringLiteral("de server staat deze gebruiker dat niet toe.");
    if (tekst.contains(QLatin1String("does not exist")))
        // The server's first line only: the rest quotes the SQL.
        return QStringLiteral("de klasdatabase is niet volledig (%1).")
            .arg(fout.databaseText().section(u'\n', 0, 0).simplified());
    if (tekst.contains(QLatin1String("could not connect")) || tekst.contains(QLatin1String("Connection refused")) ||
        tekst.contains(QLatin1String("timeout")) || tekst.contains(QLatin1String("could not translate host")) ||
        tekst.contains(QLatin1String("server closed the connection")) ||
        tekst.contains(QLatin1String("terminating connection")) ||
        tekst.contains(QLatin1String("no connection to the server")))
        return QStringLiteral("de klasserver is niet te bereiken.");
    return QStringLiteral("de klasserver gaf een fout: %1").arg(tekst.simplified());
}

QString DezeMachine() {
    QFile bestand(QStringLiteral("/etc/machine-id"));
    return bestand.open(QIODevice::ReadOnly) ? QString::fromLatin1(bestand.read(64)).trimmed() : QString();
}

QString ComputerVan(const QSqlDatabase& boek, const QString& machine) {
    QString computer = Waarde(boek, QStringLiteral("computer"));
    // A new id is made when the stored one is no UUID, or when the book was last used on another
    // machine.
    if (QUuid::fromString(computer).isNull() || Waarde(boek, QStringLiteral("machine")) != machine) {
        computer = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The id goes in before the machine. If a copied book gets only the first write, the
        // machine still differs and the next call makes a fresh id; the empty result tells Werk to
        // send nothing yet.
        if (!ZetWaarde(boek, QStringLiteral("computer"), computer) ||
            !ZetWaarde(boek, QStringLiteral("machine"), machine))
            return {};
    }
    return computer;
}

// Each failure after open() closes the connection again, so that isOpen() in Werk means connected
// and of the right version.
bool OpenKlas(QSqlDatabase& server, const Klasinstellingen& klas, QString& fout) {
    server.setHostName(klas.server);
    server.setPort(klas.poort);
    server.setDatabaseName(klas.database);
    server.setUserName(klas.gebruiker);
    server.setPassword(klas.wachtwoord);
    server.setConnectOptions(Verbindingsopties(klas));
    if (!server.open()) {
        fout = KlasReden(server.lastError());
        return false;
    }
    QSqlQuery q(server);
    // A class database of a later release is not written to: its rounds may mean something else.
    if (!q.exec(QStringLiteral("SELECT max(versie) FROM klas_versie")) || !q.next()) {
        fout = KlasReden(q.lastError());
        server.close();
        return false;
    }
    // An empty version table gives one row with NULL, which reads as 0 and so counts as not of
    // this game. With KlasVersie 1, a 2 is a newer release.
    if (q.value(0).toInt() != KlasVersie) {
        fout = q.value(0).toInt() > KlasVersie
                   ? QStringLiteral("de klasdatabase komt van een nieuwere versie van het spel.")
                   : QStringLiteral("de klasdatabase is niet van dit spel.");
        server.close();
        return false;
    }
    return true;
}

int ZendPartij(const QSqlDatabase& boek, const QSqlDatabase& server, const QString& computer, int hoeveel,
               QString& fout) {
    struct Te {
        qint64 id;
        QVariantList ronde, plaatjes;
    };
    // The rounds are read in full before the server is spoken to, and the block ends the query on
    // the book, so no read stays open there during the network traffic.
    std::vector<Te> rondes;
    {
        QSqlQuery q(boek);
        q.setForwardOnly(true);
        // The LIMIT stands inside the subquery so that it counts rounds; outside it would count
        // picture rows and could cut a round in half.
        q.prepare(
            QStringLiteral("SELECT r.id, r.naam, r.tijd, r.score, r.label1, r.label2, r.label3, p.nummer, p.aantal,"
                           " p.zak, p.goed, p.tijd_ms FROM (SELECT * FROM ronde WHERE verzonden IS NULL ORDER BY id"
                           " LIMIT ?) r JOIN plaatje p ON p.ronde = r.id ORDER BY r.id, p.nummer"));
        q.addBindValue(hoeveel);
        if (!q.exec()) {
            fout = QStringLiteral("de rondes op deze computer konden niet gelezen worden.");
            return -1;
        }
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            // Rows come ordered by round id, so a changed id starts a new round and the rows that
            // follow add their pictures to the last one.
            if (rondes.empty() || rondes.back().id != id)
                rondes.push_back(
                    {id, {computer, id, q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)}, {}});
            // Seven values per picture, in the column order of the INSERT below. SQLite gives
            // `goed` as a number; the comparison makes it the boolean the server is sent.
            rondes.back().plaatjes << computer << id << q.value(7) << q.value(8) << q.value(9)
                                   << (q.value(10).toInt() != 0) << q.value(11);
        }
    }
    if (rondes.empty()) return 0;
    // One statement for the rounds and one for their pictures; a round the server has already
    // (its answer was lost) is passed over, and so are its pictures.
    QStringList rijRonde, rijPlaatje;
    QVariantList waardenRonde, waardenPlaatje;
    for (const Te& r : rondes) {
        rijRonde << QStringLiteral("(?::uuid, ?, ?, ?::timestamptz, ?, ?, ?, ?)");
        waardenRonde << r.ronde;
        // A round with 21 picture values gets 21 / 7 = 3 groups of placeholders. The groups and
        // the values must keep the same order, as binding goes by position.
        for (int p = 0; p < r.plaatjes.size() / 7; ++p) rijPlaatje << QStringLiteral("(?::uuid, ?, ?, ?, ?, ?, ?)");
        waardenPlaatje << r.plaatjes;
    }
    QSqlQuery q(server);
    // Rolls back and sorts the failure: Geweigerd for bad values, which ZendAlles answers with a
    // smaller batch, and -1 for the rest, which ends the sending for now.
    const auto mislukt = [&] {
        const QSqlError fout_ = q.lastError();
        fout = KlasReden(fout_);
        QSqlQuery(server).exec(QStringLiteral("ROLLBACK"));
        // A value the class database does not take (SQLSTATE classes 22 and 23): sent again, it
        // is refused again.
        const QString staat = fout_.nativeErrorCode();
        return staat.startsWith(QLatin1String("22")) || staat.startsWith(QLatin1String("23")) ? Geweigerd : -1;
    };
    if (!q.exec(QStringLiteral("BEGIN"))) return mislukt();
    for (const auto& [sql, waarden] :
         {std::pair{QStringLiteral("INSERT INTO ronde (computer, lokaal, naam, tijd, score, label1, label2, label3)"
                                   " VALUES %1 ON CONFLICT DO NOTHING")
                        .arg(rijRonde.join(u',')),
                    &waardenRonde},
          std::pair{QStringLiteral("INSERT INTO plaatje (computer, lokaal, nummer, aantal, zak, goed, tijd_ms)"
                                   " VALUES %1 ON CONFLICT DO NOTHING")
                        .arg(rijPlaatje.join(u',')),
                    &waardenPlaatje}}) {
        if (!q.prepare(sql)) return mislukt();
        for (const QVariant& waarde : *waarden) q.addBindValue(waarde);
        if (!q.exec()) return mislukt();
    }
    if (!q.exec(QStringLiteral("COMMIT"))) return mislukt();
    // Only now, once the server has them: a game killed before this sends them again, harmlessly.
    QSqlQuery gezonden(boek);
    // An id between the first and last may belong to a round refused earlier; the NULL test keeps
    // its -1 from turning into 1.
    gezonden.prepare(QStringLiteral("UPDATE ronde SET verzonden = 1 WHERE id BETWEEN ? AND ? AND verzonden IS NULL"));
    gezonden.addBindValue(rondes.front().id);
    gezonden.addBindValue(rondes.back().id);
    if (!gezonden.exec()) {
        fout = QStringLiteral("de rondes op deze computer konden niet als verzonden gemerkt worden.");
        return -1;
    }
    // Counts the rounds offered, including those the server already had.
    return static_cast<int>(rondes.size());
}

// `stop` is looked at between batches only, so a batch under way is finished first. It may be
// null, and then the loop runs until nothing waits.
long long ZendAlles(const QSqlDatabase& boek, const QSqlDatabase& server, const QString& computer, int partij,
                    QString& fout, const std::atomic<bool>* stop) {
    long long samen = 0;
    int hoeveel = partij;
    while (!stop || !*stop) {
        const int gezonden = ZendPartij(boek, server, computer, hoeveel, fout);
        if (gezonden == Geweigerd && hoeveel > 1) {
            // From 250 a batch that keeps being refused shrinks to 125, 62, 31, 15, 7, 3 and 1. As
            // soon as a smaller one is taken, the size goes back to `partij` for the rounds after
            // it.
            hoeveel = std::max(1, hoeveel / 2);
            continue;
        }
        if (gezonden == Geweigerd) {
            // This one round: it stays here, and the rounds after it go on.
            QSqlQuery q(boek);
            // A batch of one holds the waiting round with the lowest id, so this marks the one
            // just refused. The -1 takes it out of the selection in ZendPartij; without it the
            // loop would meet the same round forever.
            if (!q.exec(QStringLiteral("UPDATE ronde SET verzonden = -1 WHERE id = (SELECT MIN(id) FROM ronde WHERE"
                                       " verzonden IS NULL)")))
                return -1;
            qCWarning(MeldingKlas).noquote()
                << "a round on this computer is refused by the class server and stays here:" << fout;
            hoeveel = partij;
            continue;
        }
        if (gezonden < 0) return -1;
        if (gezonden == 0) break;
        samen += gezonden;
        hoeveel = partij;
    }
    return samen;
}

bool VolgVerwijderingen(const QSqlDatabase& boek, const QSqlDatabase& server, QString& fout) {
    // A book that never followed a removal gives 0 here and goes through the list from the start.
    const qint64 gezien = Waarde(boek, QStringLiteral("verwijderd")).toLongLong();
    QSqlQuery q(server);
    // The time is written as UTC text with milliseconds and a Z, the same form RuimOp makes for
    // its limit. Rounds played after `tot` stay, so a child who plays again after being removed
    // keeps the new ones.
    q.prepare(
        QStringLiteral("SELECT id, naam, to_char(tot AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')"
                       " FROM verwijderd WHERE id > ? ORDER BY id"));
    q.addBindValue(gezien);
    if (!q.exec()) {
        fout = KlasReden(q.lastError());
        return false;
    }
    while (q.next()) {
        const QString naam = q.value(1).toString(), tot = q.value(2).toString();
        QSqlQuery weg(boek);
        // IMMEDIATE takes SQLite's write lock at the start, so waiting for another writer happens
        // here and not halfway through the deletes.
        if (!weg.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
            !VerwijderRondes(weg, QStringLiteral("naam = ? AND tijd <= ?"), {naam, tot}) ||
            !weg.exec(QStringLiteral("COMMIT"))) {
            weg.exec(QStringLiteral("ROLLBACK"));
            fout = QStringLiteral("de rondes van een verwijderd kind konden hier niet verwijderd worden.");
            return false;
        }
        // Moved on after each child and only after the commit: a stop in between repeats one
        // removal, which then finds nothing more to delete.
        ZetWaarde(boek, QStringLiteral("verwijderd"), q.value(0).toString());
    }
    return true;
}

// Zero or fewer days keeps everything and counts as success. The limit itself is not older than
// the limit, so a round of exactly that moment stays.
bool RuimOp(const QSqlDatabase& boek, int dagen, const QDateTime& nu) {
    if (dagen <= 0) return true;
    const QString grens = nu.toUTC().addDays(-dagen).toString(Qt::ISODateWithMs);
    QSqlQuery q(boek);
    if (q.exec(QStringLiteral("BEGIN IMMEDIATE")) && VerwijderRondes(q, QStringLiteral("tijd < ?"), {grens}) &&
        q.exec(QStringLiteral("COMMIT")))
        return true;
    q.exec(QStringLiteral("ROLLBACK"));
    return false;
}

// draad_ is the last member of the class, so the paths, lock and flags that Werk uses exist before
// the thread starts.
Klaszender::Klaszender(std::filesystem::path boek, Klasinstellingen klas, std::chrono::milliseconds rust)
    : boek_(std::move(boek)), klas_(std::move(klas)), rust_(rust), draad_([this] { Werk(); }) {}

Klaszender::~Klaszender() {
    {
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep. stop_ then ends a running ZendAlles, which does not take the lock.
        std::lock_guard slot(slot_);
        stoppen_ = true;
    }
    stop_ = true;
    wacht_.notify_all();
    draad_.join();
}

void Klaszender::Wek() {
    {
        std::lock_guard slot(slot_);
        gewekt_ = true;
    }
    wacht_.notify_all();
}

Klaszender::Stand Klaszender::stand() const {
    std::lock_guard slot(slot_);
    return stand_;
}

// Sleeps until the time is up, Wek is called or the sender stops; false means stop. A Wek during a
// pass is remembered in gewekt_ and ends the next wait at once, and several of them make one new
// pass.
bool Klaszender::Wacht(std::chrono::milliseconds hoeLang) {
    std::unique_lock slot(slot_);
    wacht_.wait_for(slot, hoeLang, [this] { return stoppen_ || gewekt_; });
    gewekt_ = false;
    return !stoppen_;
}

// Both connections are made, used and closed on this thread, because Qt ties a connection to the
// thread that made it.
void Klaszender::Werk() {
    const int nummer = ++verbindingen;
    const QString boeknaam = QStringLiteral("klas-boek-%1").arg(nummer),
                  servernaam = QStringLiteral("klas-%1").arg(nummer);
    {
        QSqlDatabase boek = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), boeknaam);
        QSqlDatabase server = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), servernaam);
        boek.setDatabaseName(QFile::decodeName(boek_.c_str()));
        // Waits up to 2000 ms for a lock held by another user of the book, such as the game's
        // writer, before a statement fails.
        boek.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        QString gemeld;
        std::chrono::milliseconds pauze = rust_;
        // Records the state for stand() and logs only a change. The lock covers just the record,
        // not the logging.
        const auto meld = [&](const QString& fout) {
            {
                std::lock_guard slot(slot_);
                stand_.fout = fout;
                stand_.verbonden = server.isOpen();
            }
            // One line when sending stops or its reason changes, not one a try.
            if (!fout.isEmpty() && fout != gemeld)
                qCWarning(MeldingKlas).noquote().nospace()
                    << "the rounds wait for the class server " << klas_.server << ": " << fout;
            if (fout.isEmpty() && !gemeld.isEmpty())
                qCInfo(MeldingKlas).noquote() << "the class server" << klas_.server << "takes the rounds again";
            gemeld = fout;
        };
        // A `continue` in this loop still runs Wacht(pauze) in the condition, so every failed try
        // pauses and notices a stop.
        do {
            QString fout;
            // The book is made by the game's writer; until it is there, there is nothing to send.
            if (!boek.isOpen() && (!std::filesystem::exists(boek_) || !boek.open())) continue;
            const QString computer = ComputerVan(boek);
            if (computer.isEmpty()) continue;
            if (!server.isOpen() && !OpenKlas(server, klas_, fout)) {
                meld(fout);
                // With the default rest of 2000 ms the first failure gives 4000, which is also the
                // ceiling.
                pauze = std::min(pauze * 2, LangstePauze);
                continue;
            }
            long long gezonden = 0;
            // Removals and old rounds go first, so that rounds due to disappear are not sent to
            // the server. The first step that fails skips the rest.
            const bool gelukt = VolgVerwijderingen(boek, server, fout) &&
                                RuimOp(boek, klas_.bewaardagen, QDateTime::currentDateTimeUtc()) &&
                                (gezonden = ZendAlles(boek, server, computer, Partij, fout, &stop_)) >= 0;
            if (gezonden > 0) {
                std::lock_guard slot(slot_);
                stand_.verzonden += gezonden;
            }
            if (!gelukt) {
                // Closed before meld, which reads isOpen() and so reports the server as not
                // connected.
                server.close();   // the next try connects afresh
                meld(fout);
                pauze = std::min(pauze * 2, LangstePauze);
                continue;
            }
            meld({});
            pauze = rust_;
        } while (Wacht(pauze));
        boek.close();
        server.close();
    }
    // Removed only after the block has ended and its QSqlDatabase objects are gone; Qt warns when
    // a connection is removed while still in use.
    QSqlDatabase::removeDatabase(boeknaam);
    QSqlDatabase::removeDatabase(servernaam);
}
