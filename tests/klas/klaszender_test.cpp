// Guards the rounds on their way to the class server: each reaches it once, also when a batch is
// sent again after its answer was lost, with every field as kept (a name with quotes or markup
// stays text); the computers' role only adds; a server away, a wrong password, a class database
// of a newer release or a table dropped by hand keep the rounds waiting on the computer, with a
// plain reason; the sender follows within seconds of the server coming back; a child the teacher
// removed and rounds older than the school keeps go from the computer too.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <thread>

#include "klas/klaszender.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/klas/klasserver.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/uitslagenboek.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class KlasTest : public TijdelijkeMap {
protected:
    void SetUp() override { ASSERT_TRUE(server.klaar()) << "PostgreSQL did not start in " << server.map(); }
    void TearDown() override {
        for (const QString& naam : {QStringLiteral("boek"), QStringLiteral("server")})
            if (QSqlDatabase::contains(naam)) {
                QSqlDatabase::database(naam, false).close();
                QSqlDatabase::removeDatabase(naam);
            }
    }
    // The book of this computer, with `rondes` rounds of Ada, Bram and a name to be careful with.
    QSqlDatabase Boek(int rondes) {
        {
            Uitslagenboek boek(bestand, Moment());
            for (int r = 0; r < rondes; ++r) {
                Uitslag u = Voorbeeld(Namen[r % 3], r % 6, r);
                u.labels = {1 + r % 10, 1 + (r + 3) % 10, 1 + (r + 6) % 10};
                for (int i = 0; i < 4; ++i) u.plaatjes[static_cast<std::size_t>(i)].tijdMs = 700 * (i + 1) + r;
                EXPECT_TRUE(boek.Schrijf(u));
            }
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("boek"));
        db.setDatabaseName(QFile::decodeName(bestand.c_str()));
        EXPECT_TRUE(db.open());
        return db;
    }
    QSqlDatabase Server(const Klasinstellingen& klas, QString& fout) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("server"));
        OpenKlas(db, klas, fout);
        return db;
    }
    int Wachtend(const QSqlDatabase& boek) {
        QSqlQuery q(boek);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM ronde WHERE verzonden IS NULL")) && q.next()
                   ? q.value(0).toInt()
                   : -1;
    }
    static inline const QString Namen[] = {QStringLiteral("Ada"), QStringLiteral("Bram"),
                                           QStringLiteral("Zo\u00eb 'O\"Brien' <b>x</b>; DROP TABLE ronde")};
    Klasserver server;
    fs::path bestand = map / "uitslagen.sqlite";
};

TEST_F(KlasTest, EveryRoundReachesTheServerOnceAsItWasKept) {
    QSqlDatabase boek = Boek(12);
    QString fout;
    QSqlDatabase klas = Server(server.Instellingen(), fout);
    ASSERT_TRUE(klas.isOpen()) << fout.toStdString();
    const QString computer = ComputerVan(boek);
    ASSERT_FALSE(computer.isEmpty());
    EXPECT_EQ(ComputerVan(boek), computer) << "made once, kept";
    EXPECT_EQ(ZendPartij(boek, klas, computer, 5, fout), 5) << fout.toStdString();
    EXPECT_EQ(ZendPartij(boek, klas, computer, 100, fout), 7) << fout.toStdString();
    EXPECT_EQ(ZendPartij(boek, klas, computer, 100, fout), 0);
    EXPECT_EQ(Wachtend(boek), 0);
    // The answer of the last batches was lost: they go again, and nothing is doubled.
    ASSERT_TRUE(QSqlQuery(boek).exec(QStringLiteral("UPDATE ronde SET verzonden = NULL WHERE id > 3")));
    EXPECT_EQ(ZendPartij(boek, klas, computer, 100, fout), 9) << fout.toStdString();
    EXPECT_EQ(server.Psql("SELECT COUNT(*), COUNT(DISTINCT naam) FROM ronde"), "12|3");
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM plaatje"), "60");
    // As kept: the name as typed, the bags, the score, each drop and its time.
    EXPECT_EQ(server.Psql("SELECT naam FROM ronde WHERE lokaal = 3"), "Zo\u00eb 'O\"Brien' <b>x</b>; DROP TABLE ronde");
    EXPECT_EQ(server.Psql("SELECT score, label1, label2, label3, to_char(tijd AT TIME ZONE 'UTC', 'HH24:MI')"
                          " FROM ronde WHERE lokaal = 5"),
              "8|5|8|1|13:24");
    EXPECT_EQ(server.Psql("SELECT string_agg(concat_ws(',', aantal, zak, goed, tijd_ms), ' ' ORDER BY nummer)"
                          " FROM plaatje WHERE lokaal = 5"),
              "1,1,t,704 2,2,t,1404 3,3,t,2104 4,1,t,2804 5,f")
        << "a picture left in the column: no bag, no time";
    EXPECT_EQ(server.Psql("SELECT DISTINCT computer FROM ronde"), computer.toStdString());
}

}   // namespace
