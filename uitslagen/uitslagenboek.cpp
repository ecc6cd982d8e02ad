#include "uitslagen/uitslagenboek.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/meldingen.h"
#include "uitslagen/bewaarplaats.h"
#include "uitslagen/boekschema.h"
#include "uitslagen/opzijzetten.h"
#include "uitslagen/overzicht.h"
#include "uitslagen/rondesleutel.h"
#include "uitslagen/schrijfreden.h"

namespace {

// SQLite's own result codes, as the driver hands them on.
constexpr int Bezet = 5, AlleenLezen = 8, Invoerfout = 10, Beschadigd = 11, Vol = 13, NietTeOpenen = 14,
              GeenDatabase = 26;

int Code(const QSqlError& fout) {
    bool getal = false;
    const int code = fout.nativeErrorCode().toInt(&getal);
    return getal ? code & 0xFF : -1;
}

QString Reden(const QSqlError& fout, const std::filesystem::path& bestand) {
    const int code = Code(fout);
    // A write that fails on a full or read-only disk is said as the disk says it.
    if (code == Vol || code == AlleenLezen || code == Invoerfout || code == NietTeOpenen) {
        const QString schijf = WaaromNietTeSchrijven(bestand);
        if (!schijf.isEmpty()) return schijf;
    }
    switch (code) {
        case Vol:
            return QStringLiteral("de schijf is vol.");
        case AlleenLezen:
            return QStringLiteral("het bestand of zijn map mag niet beschreven worden.");
        case NietTeOpenen:
            return QStringLiteral("het bestand kan niet geopend worden.");
        case Bezet:
            return QStringLiteral("een ander programma houdt het bestand te lang bezet.");
        case Invoerfout:
            return QStringLiteral("de schijf gaf een fout bij het schrijven.");
        default:
            return QStringLiteral("het bestand kan niet beschreven worden (%1).").arg(fout.databaseText());
    }
}

std::atomic<int> verbindingen{0};

// Brings an older book up to this version, step by step, in the transaction that read its
// version: every round stays as it was.
bool Migreer(QSqlQuery& q, int van) {
    for (int versie = van; versie < BoekVersie; ++versie) {
        switch (versie) {
            case 1:
                // The counts on the bags and each drop's time, empty in the rounds already there;
                // what an adult chose for a child's rounds; and which rounds a class server has
                // (none yet), with what this computer is known by there.
                for (const char* opdracht :
                     {"ALTER TABLE ronde ADD COLUMN label1 INTEGER", "ALTER TABLE ronde ADD COLUMN label2 INTEGER",
                      "ALTER TABLE ronde ADD COLUMN label3 INTEGER", "ALTER TABLE plaatje ADD COLUMN tijd_ms INTEGER",
                      "CREATE TABLE IF NOT EXISTS oefenkeuze (naam TEXT PRIMARY KEY, aanpassen INTEGER NOT NULL,"
                      " van INTEGER NOT NULL, tot INTEGER NOT NULL)",
                      "ALTER TABLE ronde ADD COLUMN verzonden INTEGER",
                      "CREATE INDEX IF NOT EXISTS ronde_onverzonden ON ronde (id) WHERE verzonden IS NULL",
                      "CREATE TABLE IF NOT EXISTS klasplek (sleutel TEXT PRIMARY KEY, waarde TEXT NOT NULL)"})
                    if (!q.exec(QString::fromUtf8(opdracht))) return false;
                break;
            default:
                return false;
        }
    }
    // A book of this version is left as it is: opening it writes nothing.
    return van == BoekVersie || q.exec(QStringLiteral("PRAGMA user_version = %1").arg(BoekVersie));
}

// The results speak of children: no other account on the computer may read them. The group's
// and others' rights go from the folder (only one of this user's own, never a shared one such
// as /tmp) and from the file and its companions; the file is made 0600 before SQLite opens it,
// and SQLite gives its -wal and -shm the file's own rights. Rights are only taken away: a file
// the user made unreadable stays so.
void AlleenVoorDezeGebruiker(const std::filesystem::path& bestand) {
    namespace fs = std::filesystem;
    constexpr fs::perms Anderen = fs::perms::group_all | fs::perms::others_all;
    std::error_code fout;
    struct stat map {};
    if (::stat(bestand.parent_path().c_str(), &map) == 0 && S_ISDIR(map.st_mode) && map.st_uid == ::geteuid() &&
        (map.st_mode & S_ISVTX) == 0)
        fs::permissions(bestand.parent_path(), Anderen, fs::perm_options::remove, fout);
    const int nieuw = ::open(bestand.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (nieuw >= 0) ::close(nieuw);
    for (const char* bij : {"", "-wal", "-shm"}) {
        fs::path pad = bestand;
        pad += bij;
        if (fs::is_regular_file(fs::symlink_status(pad, fout)))
            fs::permissions(pad, Anderen, fs::perm_options::remove | fs::perm_options::nofollow, fout);
    }
}

}   // namespace

Uitslagenboek::Uitslagenboek(const std::filesystem::path& bestand, const QDateTime& nu, bool herstel,
                             std::chrono::milliseconds geduld)
    : bestand_(bestand),
      verbinding_(QStringLiteral("uitslagen-%1").arg(++verbindingen)),
      herstel_(herstel),
      geduld_(geduld) {
    open_ = Open(nu);
}

Uitslagenboek::~Uitslagenboek() {
    {
        QSqlDatabase db = database();
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(verbinding_);
}

bool Uitslagenboek::Heropen(const QDateTime& nu) {
    if (schrijfbaar_) return true;
    database().close();
    open_ = Open(nu);
    return schrijfbaar_;
}

bool Uitslagenboek::Open(const QDateTime& nu) {
    namespace fs = std::filesystem;
    schrijfbaar_ = false;
    std::error_code fout;
    fs::create_directories(bestand_.parent_path(), fout);
    if (fout) {
        KanNietSchrijven(QStringLiteral("de map %1 kan niet gemaakt worden.").arg(Pad(bestand_.parent_path())));
        return false;
    }
    AlleenVoorDezeGebruiker(bestand_);
    const fs::file_status status = fs::status(bestand_, fout);
    bool beschadigd = fs::exists(status) && !fs::is_regular_file(status);
    if (!beschadigd) {
        const Opening opening = Begin();
        // SQLite opens a file it may not write for reading without a word: the disk tells.
        const QString nietTeSchrijven = opening == Opening::Gelukt ? WaaromNietTeSchrijven(bestand_) : QString();
        if (!nietTeSchrijven.isEmpty()) {
            KanNietSchrijven(nietTeSchrijven);
            return true;
        }
        if (opening == Opening::Gelukt) {
            schrijfbaar_ = true;
            // Writable again after a lock or a full disk: the rounds are kept again.
            if (!toestand_.bewaard) toestand_ = {true, {}, toestand_.opzijGezet};
            return true;
        }
        if (opening == Opening::Nieuwer) return false;
        // A sound file that cannot be written is no damaged file: its rounds are still shown.
        if (LeesAlleen()) {
            const QString reden = WaaromNietTeSchrijven(bestand_);
            if (!reden.isEmpty()) KanNietSchrijven(reden);
            if (toestand_.bewaard)
                KanNietSchrijven(QStringLiteral("het bestand %1 kan niet beschreven worden.").arg(Pad(bestand_)));
            return true;
        }
        if (opening == Opening::Mislukt) return false;
        beschadigd = true;
    }
    database().close();
    if (!herstel_) {
        toestand_ = {false, QStringLiteral("het bestand %1 kan niet gelezen worden.").arg(Pad(bestand_)), {}};
        return false;
    }
    const std::optional<fs::path> opzij = ZetOpzij(bestand_, nu);
    if (!opzij) {
        KanNietSchrijven(QStringLiteral("het beschadigde bestand %1 kan niet opzij gezet worden.").arg(Pad(bestand_)));
        return false;
    }
    toestand_ = {true, {}, Pad(*opzij)};
    qCWarning(MeldingUitslagen).noquote().nospace()
        << "the results " << Pad(bestand_) << " could not be read; they were put aside as " << Pad(*opzij)
        << " and a new file was begun";
    AlleenVoorDezeGebruiker(bestand_);
    const Opening opening = Begin();
    if (opening == Opening::Kapot) KanNietSchrijven(QStringLiteral("een nieuw bestand kan niet gemaakt worden."));
    schrijfbaar_ = opening == Opening::Gelukt;
    return schrijfbaar_;
}

// Connects and brings the schema to this version; a file that cannot be written leaves its
// reason for the adult.
Uitslagenboek::Opening Uitslagenboek::Begin() {
    QSqlDatabase db = database();
    if (!db.isValid()) db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding_);
    db.setDatabaseName(Pad(bestand_));
    // Another copy of the game may be writing its round just now: wait for it, briefly.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(geduld_.count()));
    const auto mislukt = [this](const QSqlError& fout) {
        const int code = Code(fout);
        // A file that is there but does not open is as lost as one that is no database.
        if (code == Beschadigd || code == GeenDatabase || (code == NietTeOpenen && std::filesystem::exists(bestand_)))
            return Opening::Kapot;
        KanNietSchrijven(Reden(fout, bestand_));
        return Opening::Mislukt;
    };
    if (!db.open()) return mislukt(db.lastError());
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) return mislukt(q.lastError());
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));   // a killed process still loses nothing
    // A file cut short opens well; its pages tell.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) return mislukt(q.lastError());
    if (q.value(0).toString() != QStringLiteral("ok")) return Opening::Kapot;
    q.finish();
    HoudSommenBij(db);   // what the results screen reads at once; a book it cannot write is read slowly
    // A book of this version opens without a write, so that it can be read also where it
    // cannot be written.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return mislukt(q.lastError());
    if (q.value(0).toInt() == BoekVersie && Migreer(q, BoekVersie) && HeeftRondesleutel(q)) return Opening::Gelukt;
    q.finish();
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return mislukt(q.lastError());
    const auto terug = [&q, &mislukt] {
        const QSqlError fout = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        return mislukt(fout);
    };
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return terug();
    const int versie = q.value(0).toInt();
    q.finish();
    if (versie > BoekVersie) {
        q.exec(QStringLiteral("ROLLBACK"));
        KanNietSchrijven(
            QStringLiteral("het bestand %1 komt van een nieuwere versie van het spel.").arg(Pad(bestand_)));
        return Opening::Nieuwer;
    }
    if (versie == 0) {
        // A new book is begun as the first release began it, and brought up to date from there.
        for (const char* opdracht :
             {"CREATE TABLE IF NOT EXISTS ronde (id INTEGER PRIMARY KEY, naam TEXT NOT NULL, tijd TEXT NOT NULL,"
              " score INTEGER NOT NULL)",
              "CREATE TABLE IF NOT EXISTS plaatje (ronde INTEGER NOT NULL REFERENCES ronde(id), nummer INTEGER NOT "
              "NULL, aantal INTEGER NOT NULL, zak INTEGER, goed INTEGER NOT NULL, PRIMARY KEY (ronde, nummer))",
              "CREATE INDEX IF NOT EXISTS ronde_naam ON ronde (naam, id)"})
            if (!q.exec(QString::fromUtf8(opdracht))) return terug();
    }
    if (!Migreer(q, std::max(versie, 1))) return terug();
    if (!GeefRondesleutel(q)) return terug();
    if (!q.exec(QStringLiteral("COMMIT"))) return terug();
    // A book of an older version gets its sums now that it is of this one; a new one at its
    // next opening, as ever.
    if (versie > 0) HoudSommenBij(db);
    return Opening::Gelukt;
}

bool Uitslagenboek::LeesAlleen() {
    QSqlDatabase db = database();
    // First as it is, with its journal; where even the journal's shared memory cannot be made
    // (a read-only folder, a full disk), as a file that nobody changes while it is read.
    const QString onveranderlijk =
        QUrl::fromLocalFile(Pad(bestand_)).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
    for (const QString& naam : {Pad(bestand_), onveranderlijk}) {
        db.close();
        db.setDatabaseName(naam);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(geduld_.count()));
        if (!db.open()) continue;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() && q.value(0).toString() == QStringLiteral("ok")) {
            q.finish();
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next() && q.value(0).toInt() <= BoekVersie)
                return true;
        }
    }
    db.close();
    return false;
}

void Uitslagenboek::KanNietSchrijven(const QString& reden) {
    // One line when keeping stops, not one a round.
    if (toestand_.bewaard || toestand_.reden != reden)
        qCWarning(MeldingUitslagen).noquote().nospace()
            << "the results are not kept in " << Pad(bestand_) << ": " << reden;
    toestand_.bewaard = false;
    toestand_.reden = reden;
}

bool Uitslagenboek::Schrijf(const Uitslag& uitslag, const QString& sleutel) {
    if (!schrijfbaar_) return false;
    QSqlQuery q(database());
    const auto mislukt = [this, &q] {
        const QSqlError fout = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        KanNietSchrijven(Reden(fout, bestand_));
        return false;
    };
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return mislukt();
    if (!sleutel.isEmpty()) {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM ronde WHERE sleutel = ?"));
        q.addBindValue(sleutel);
        if (!q.exec() || !q.next()) return mislukt();
        const bool alGeschreven = q.value(0).toInt() > 0;
        q.finish();
        if (alGeschreven) return q.exec(QStringLiteral("COMMIT")) || mislukt();
    }
    const QVariant geen(QMetaType::fromType<int>());
    q.prepare(QStringLiteral(
        "INSERT INTO ronde (naam, tijd, score, sleutel, label1, label2, label3) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(uitslag.naam);
    q.addBindValue(uitslag.tijd.toUTC().toString(Qt::ISODateWithMs));
    q.addBindValue(uitslag.score);
    q.addBindValue(sleutel.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(sleutel));
    for (const int label : uitslag.labels) q.addBindValue(label > 0 ? QVariant(label) : geen);
    if (!q.exec()) return mislukt();
    const QVariant ronde = q.lastInsertId();
    q.prepare(
        QStringLiteral("INSERT INTO plaatje (ronde, nummer, aantal, zak, goed, tijd_ms) VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < PlaatjesPerRonde; ++i) {
        const Plaatsing& p = uitslag.plaatjes[static_cast<std::size_t>(i)];
        q.addBindValue(ronde);
        q.addBindValue(i + 1);
        q.addBindValue(p.aantal);
        q.addBindValue(p.zak > 0 ? QVariant(p.zak) : geen);
        q.addBindValue(p.goed ? 1 : 0);
        q.addBindValue(p.zak > 0 && p.tijdMs >= 0 ? QVariant(p.tijdMs) : geen);
        if (!q.exec()) return mislukt();
    }
    if (!q.exec(QStringLiteral("COMMIT"))) return mislukt();
    // Room again on the disk: the rounds are kept again.
    if (!toestand_.bewaard) toestand_ = {true, {}, toestand_.opzijGezet};
    return true;
}

bool VerwijderRondes(QSqlQuery& q, const QString& waar, const QVariantList& waarden) {
    for (const QString& opdracht :
         {QStringLiteral("DELETE FROM plaatje WHERE ronde IN (SELECT id FROM ronde WHERE %1)"),
          QStringLiteral("DELETE FROM ronde WHERE %1")}) {
        if (!q.prepare(opdracht.arg(waar))) return false;
        for (const QVariant& waarde : waarden) q.addBindValue(waarde);
        if (!q.exec()) return false;
    }
    return true;
}

bool Uitslagenboek::Verwijder(const QString& naam) {
    if (!schrijfbaar_) return false;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
    bool gelukt = VerwijderRondes(q, QStringLiteral("naam = ?"), {naam});
    // What an adult chose for the child goes with its rounds.
    q.prepare(QStringLiteral("DELETE FROM oefenkeuze WHERE naam = ?"));
    q.addBindValue(naam);
    gelukt = gelukt && q.exec() && q.exec(QStringLiteral("COMMIT"));
    if (!gelukt) q.exec(QStringLiteral("ROLLBACK"));
    return gelukt;
}

std::vector<Uitslag> Uitslagenboek::Rondes(const QString& naam) const {
    std::vector<Uitslag> rondes;
    if (open_)
        LoopRondes(
            database(),
            [&rondes](const Uitslag& ronde) {
                rondes.push_back(ronde);
                return true;
            },
            naam);
    return rondes;
}

void Uitslagenboek::BeperkRuimte() {
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next()) {
        const int paginas = q.value(0).toInt();
        q.finish();
        q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas));
    }
}
