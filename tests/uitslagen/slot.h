#pragma once
// Another program that holds the book of results, as a backup tool or an adult browsing it with
// sqlite3 does: a connection of its own that takes the write lock and keeps it until Los.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <filesystem>

#include <QFile>

class Slot {
public:
    explicit Slot(const std::filesystem::path& bestand) : naam_(QStringLiteral("slot-%1").arg(++teller_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam_);
        db.setDatabaseName(QFile::decodeName(bestand.c_str()));
        QSqlQuery q(db);
        vast_ = db.open() && q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) &&
                q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~Slot() {
        Los();
        QSqlDatabase::removeDatabase(naam_);
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    bool vast() const { return vast_; }
    void Los() {
        QSqlDatabase db = QSqlDatabase::database(naam_, false);
        if (!db.isOpen()) return;
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
        vast_ = false;
    }

private:
    static inline int teller_ = 0;
    QString naam_;
    bool vast_ = false;
};
