#pragma once
// The whole class read back from the school's class server, for the teacher: per child the
// same overview as this computer's book gives (rounds, last time, mean, last scores, what went
// into a wrong bag), summed on the server; every round one at a time, oldest first, for what
// each child counts and for the CSV; a child removed from the class in one go; rounds older than
// the school keeps dropped. Only the teacher's role may read the class: a child's computer only
// adds rounds. Every name travels as a bound value, never as part of the SQL.
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

#include "klas/klasinstellingen.h"
#include "uitslagen/overzicht.h"

class QSqlError;

// A connection of its own to the class server, for the thread that uses it: opened with the
// school's settings and checked (the schema this game speaks, and whether it is the teacher's).
class Klasverbinding {
public:
    explicit Klasverbinding(const Klasinstellingen& klas);
    ~Klasverbinding();
    Klasverbinding(const Klasverbinding&) = delete;
    Klasverbinding& operator=(const Klasverbinding&) = delete;
    // Open and of this game's class database.
    bool open() const { return open_; }
    // Open, and its user may read the rounds of the whole class.
    bool leraar() const { return leraar_; }
    // Why it is not open, or not the teacher's, in plain Dutch; empty when it is.
    const QString& fout() const { return fout_; }
    QSqlDatabase database() const;

private:
    QString naam_;
    bool open_ = false, leraar_ = false;
    QString fout_;
};

// Whether the user of `server` may read the rounds of the class; false too when it cannot say.
bool MagKlasLezen(const QSqlDatabase& server, QString& fout);
// Every child of the class, in the order of LeesOverzicht; `laatsteRonde` orders by the time
// of the child's newest round. False (and `fout`) when the server did not answer.
bool LeesKlasoverzicht(const QSqlDatabase& server, std::vector<Kindoverzicht>& kinderen, QString& fout);
// Hands every round of the class to `elk` (of one child, when `naam` is given) in the order they
// were played, one at a time; stops when `elk` says false. False (and `fout`) when reading failed.
bool LoopKlasrondes(const QSqlDatabase& server, const std::function<bool(const Uitslag&)>& elk, QString& fout,
                    const QString& naam = {});
// How many rounds the class holds; -1 when it cannot be read.
qint64 TelKlasrondes(const QSqlDatabase& server);
// Removes every round of `naam` from the class, and notes the child as removed so that every
// computer drops its own rounds of it at its next contact: both or neither.
bool VerwijderUitKlas(const QSqlDatabase& server, const QString& naam, QString& fout);
// Drops the class's rounds older than `dagen` days before `nu`; how many went, or -1 (and
// `fout`). Nothing goes when `dagen` is 0.
qint64 RuimKlasOp(const QSqlDatabase& server, int dagen, const QDateTime& nu, QString& fout);
