/*
 * Writes the given rounds straight through Qt's SQLite driver, without the game's own book code,
 * so that the result does not change along with that code. The tables have no place for bag counts
 * or drop times, so those of a given round are not kept.
 */
#pragma once
// A fixture: the results file of the first release, made as that game made it, to show that a
// later game keeps every round of it.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <filesystem>
#include <vector>

#include "uitslagen/uitslag.h"

// A book as the first release wrote it: its rounds and pictures, no sums.
inline void SchrijfVersie1(const std::filesystem::path& pad, const std::vector<Uitslag>& rondes) {
    {
        // The connection has a name of its own, apart from the default one. The inner block
        // destroys `db` and `q` before removeDatabase, which must not be called while either still
        // uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("versie1"));
        db.setDatabaseName(QFile::decodeName(pad.c_str()));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The order matters: SQLite cannot switch to WAL inside a transaction, so BEGIN comes
        // last. Every insert below then belongs to one transaction, closed by the COMMIT.
        for (const char* opdracht :
             {"PRAGMA journal_mode = WAL",
              "CREATE TABLE ronde (id INTEGER PRIMARY KEY, naam TEXT NOT NULL, tijd TEXT NOT NULL, score INTEGER NOT "
              "NULL)",
              "CREATE TABLE plaatje (ronde INTEGER NOT NULL REFERENCES ronde(id), nummer INTEGER NOT NULL, aantal "
              "INTEGER NOT NULL, zak INTEGER, goed INTEGER NOT NULL, PRIMARY KEY (ronde, nummer))",
              "CREATE INDEX ronde_naam ON ronde (naam, id)", "PRAGMA user_version = 1", "BEGIN"})
            ASSERT_TRUE(q.exec(QString::fromUtf8(opdracht))) << opdracht;
        for (const Uitslag& u : rondes) {
            q.prepare(QStringLiteral("INSERT INTO ronde (naam, tijd, score) VALUES (?, ?, ?)"));
            q.addBindValue(u.naam);
            q.addBindValue(u.tijd.toUTC().toString(Qt::ISODateWithMs));
            q.addBindValue(u.score);
            ASSERT_TRUE(q.exec());
            // Read before the query is prepared again, as the pictures refer to their round by
            // this id.
            const QVariant id = q.lastInsertId();
            for (int i = 0; i < PlaatjesPerRonde; ++i) {
                const Plaatsing& p = u.plaatjes[static_cast<std::size_t>(i)];
                q.prepare(QStringLiteral("INSERT INTO plaatje VALUES (?, ?, ?, ?, ?)"));
                // Pictures are numbered from 1, and a `zak` of 0 is stored as NULL.
                for (const QVariant& v :
                     {id, QVariant(i + 1), QVariant(p.aantal),
                      p.zak ? QVariant(p.zak) : QVariant(QMetaType::fromType<int>()), QVariant(p.goed ? 1 : 0)})
                    q.addBindValue(v);
                ASSERT_TRUE(q.exec());
            }
        }
        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("versie1"));
}
