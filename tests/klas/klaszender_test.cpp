// Guards the rounds on their way to the class server: each reaches it once, also when a batch is
// sent again after its answer was lost, with every field as kept (a name with quotes or markup
// stays text); the computers' role only adds; a server away, a wrong password, a class database
// of a newer release or a table dropped by hand keep the rounds waiting on the computer, with a
// plain reason; the sender follows within seconds of the server coming back; a child the teacher
// removed and rounds older than the school keeps go from the computer too.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <chrono>
#include <functional>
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
    // The book copied onto another machine, as a school's disk image does: an id of its own.
    const QString kopie = ComputerVan(boek, QStringLiteral("andere-machine"));
    EXPECT_NE(kopie, computer);
    EXPECT_EQ(ComputerVan(boek, QStringLiteral("andere-machine")), kopie);
    EXPECT_EQ(ComputerVan(boek, DezeMachine()), ComputerVan(boek)) << "one machine, one id";
    const QString terug = ComputerVan(boek);
    EXPECT_EQ(ZendPartij(boek, klas, terug, 5, fout), 5) << fout.toStdString();
    EXPECT_EQ(ZendPartij(boek, klas, terug, 100, fout), 7) << fout.toStdString();
    EXPECT_EQ(ZendPartij(boek, klas, terug, 100, fout), 0);
    EXPECT_EQ(Wachtend(boek), 0);
    // The answer of the last batches was lost: they go again, and nothing is doubled.
    ASSERT_TRUE(QSqlQuery(boek).exec(QStringLiteral("UPDATE ronde SET verzonden = NULL WHERE id > 3")));
    EXPECT_EQ(ZendPartij(boek, klas, terug, 100, fout), 9) << fout.toStdString();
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
    EXPECT_EQ(server.Psql("SELECT DISTINCT computer FROM ronde"), terug.toStdString());
}

// The children's computers add rounds and read nothing of them; the teacher reads and removes.
TEST_F(KlasTest, TheComputersRoleOnlyAddsAndTheTeachersReadsAndRemoves) {
    QSqlDatabase boek = Boek(2);
    QString fout;
    QSqlDatabase klas = Server(server.Instellingen(), fout);
    ASSERT_TRUE(klas.isOpen()) << fout.toStdString();
    ASSERT_EQ(ZendPartij(boek, klas, ComputerVan(boek), 10, fout), 2) << fout.toStdString();
    struct Geval {
        const char* sql;
        bool computer, leraar;   // allowed
    } const gevallen[] = {
        {"SELECT COUNT(*) FROM ronde", false, true},
        {"SELECT COUNT(*) FROM plaatje", false, true},
        {"DELETE FROM plaatje WHERE nummer = 5", false, true},
        {"UPDATE ronde SET score = 0", false, false},
        {"DROP TABLE verwijderd", false, false},
        {"SELECT COUNT(*) FROM verwijderd", true, true},
        {"TRUNCATE ronde CASCADE", false, false},
    };
    {
        QSqlDatabase leraar = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("leraar"));
        ASSERT_TRUE(OpenKlas(leraar, server.Instellingen(true), fout)) << fout.toStdString();
        for (const Geval& g : gevallen) {
            EXPECT_EQ(QSqlQuery(klas).exec(QString::fromUtf8(g.sql)), g.computer) << "computer: " << g.sql;
            EXPECT_EQ(QSqlQuery(leraar).exec(QString::fromUtf8(g.sql)), g.leraar) << "teacher: " << g.sql;
        }
        leraar.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("leraar"));
}

// What can go wrong on the server's side: the rounds stay on the computer, unsent, and the
// reason reads plainly.
TEST_F(KlasTest, AServerThatCannotTakeTheRoundsLeavesThemWaitingWithAPlainReason) {
    QSqlDatabase boek = Boek(4);
    const QString computer = ComputerVan(boek);
    struct Geval {
        const char* wat;
        std::function<void(Klasinstellingen&)> maak;
        const char* reden;   // part of the reason
        bool bijOpenen;      // refused when the connection opens
    } const gevallen[] = {
        {"a wrong password", [](Klasinstellingen& k) { k.wachtwoord = QStringLiteral("fout"); }, "wachtwoord", true},
        {"a database that is not there", [](Klasinstellingen& k) { k.database = QStringLiteral("andere"); },
         "bestaat niet", true},
        {"a newer class database", [this](Klasinstellingen&) { server.Psql("UPDATE klas_versie SET versie = 2"); },
         "nieuwere versie", true},
        {"a table dropped by hand",
         [this](Klasinstellingen&) { server.Psql("UPDATE klas_versie SET versie = 1; DROP TABLE plaatje"); },
         "niet volledig", false},
        {"the server away", [this](Klasinstellingen&) { server.Stop(); }, "niet te bereiken", true},
    };
    for (const Geval& g : gevallen) {
        Klasinstellingen klas = server.Instellingen();
        g.maak(klas);
        QString fout;
        {
            QSqlDatabase db = Server(klas, fout);
            if (g.bijOpenen) {
                EXPECT_FALSE(db.isOpen()) << g.wat;
            } else {
                ASSERT_TRUE(db.isOpen()) << g.wat << ": " << fout.toStdString();
                EXPECT_EQ(ZendPartij(boek, db, computer, 10, fout), -1) << g.wat;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("server"));
        EXPECT_TRUE(fout.contains(QString::fromUtf8(g.reden))) << g.wat << ": " << fout.toStdString();
        EXPECT_EQ(Wachtend(boek), 4) << g.wat << ": every round still waits";
    }
}

// A round the class database refuses (its file was changed by hand) stays on this computer with
// one line, and every other round goes on; it is not tried again.
TEST_F(KlasTest, ARoundTheServerRefusesStaysHereAndTheOthersGoOn) {
    QSqlDatabase boek = Boek(40);
    ASSERT_TRUE(QSqlQuery(boek).exec(QStringLiteral("UPDATE ronde SET score = 12 WHERE id = 23")));
    ASSERT_TRUE(QSqlQuery(boek).exec(QStringLiteral("UPDATE plaatje SET aantal = 11 WHERE ronde = 7 AND nummer = 2")));
    QString fout;
    QSqlDatabase klas = Server(server.Instellingen(), fout);
    ASSERT_TRUE(klas.isOpen()) << fout.toStdString();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZendAlles(boek, klas, ComputerVan(boek), 16, fout), 38) << fout.toStdString();
    const std::string meldingen = testing::internal::GetCapturedStderr();
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM ronde WHERE lokaal IN (7, 23)"), "0");
    EXPECT_EQ(server.Psql("SELECT COUNT(*), COUNT(DISTINCT lokaal) FROM ronde"), "38|38");
    QSqlQuery q(boek);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT group_concat(id) FROM ronde WHERE verzonden = -1")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("7,23"));
    EXPECT_EQ(std::count(meldingen.begin(), meldingen.end(), '\n'), 2) << meldingen;
    EXPECT_EQ(ZendAlles(boek, klas, ComputerVan(boek), 16, fout), 0) << "not tried again";
}

// The sender on its thread: rounds kept while the server is away reach it within seconds of its
// coming back, each once.
TEST_F(KlasTest, TheSenderFollowsWithinSecondsOfTheServerComingBack) {
    Boek(3);
    Klaszender zender(bestand, server.Instellingen(), 100ms);
    const auto opServer = [this] { return server.Psql("SELECT COUNT(*) FROM ronde"); };
    const auto wacht = [](const std::function<bool()>& klaar, std::chrono::seconds hoeLang) {
        const auto einde = std::chrono::steady_clock::now() + hoeLang;
        while (!klaar() && std::chrono::steady_clock::now() < einde) std::this_thread::sleep_for(50ms);
        return klaar();
    };
    ASSERT_TRUE(wacht([&] { return opServer() == "3"; }, 10s)) << opServer();
    ASSERT_TRUE(server.Stop());
    {
        Uitslagenboek boek(bestand, Moment());
        for (int r = 0; r < 5; ++r) ASSERT_TRUE(boek.Schrijf(Voorbeeld("Cas", 2, 50 + r)));
    }
    EXPECT_TRUE(wacht([&] { return zender.stand().fout.contains(QStringLiteral("niet te bereiken")); }, 10s))
        << zender.stand().fout.toStdString();
    ASSERT_TRUE(server.Start());
    const auto terug = std::chrono::steady_clock::now();
    EXPECT_TRUE(wacht([&] { return opServer() == "8"; }, 20s)) << opServer();
    EXPECT_LT(std::chrono::steady_clock::now() - terug, 5s) << "within seconds of the server coming back";
    EXPECT_TRUE(wacht([&] { return zender.stand().fout.isEmpty(); }, 5s));
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM plaatje"), "40");
}

// The teacher removed Ada: this computer drops its rounds of Ada up to then, unsent ones too, and
// keeps those played after; rounds older than the school keeps go as well.
TEST_F(KlasTest, ARemovedChildAndOldRoundsGoFromTheComputer) {
    QSqlDatabase boek = Boek(9);   // Ada, Bram and Zoë in turn, a minute apart from 13:20
    QString fout;
    QSqlDatabase klas = Server(server.Instellingen(), fout);
    ASSERT_TRUE(klas.isOpen()) << fout.toStdString();
    server.Psql("INSERT INTO verwijderd (naam, tot) VALUES ('Ada', '2026-12-16 13:24:00+00')");
    ASSERT_TRUE(VolgVerwijderingen(boek, klas, fout)) << fout.toStdString();
    const auto namen = [&boek] {
        QSqlQuery q(boek);
        q.exec(
            QStringLiteral("SELECT group_concat(substr(naam, 1, 3) || strftime('%M', tijd), ' ') FROM"
                           " (SELECT naam, tijd FROM ronde ORDER BY id)"));
        return q.next() ? q.value(0).toString().toStdString() : std::string();
    };
    EXPECT_EQ(namen(), "Bra21 Zoë22 Bra24 Zoë25 Ada26 Bra27 Zoë28");
    // Seen once: a second contact removes nothing more.
    ASSERT_TRUE(VolgVerwijderingen(boek, klas, fout));
    EXPECT_EQ(namen(), "Bra21 Zoë22 Bra24 Zoë25 Ada26 Bra27 Zoë28");
    ASSERT_TRUE(RuimOp(boek, 2, Moment(5).addDays(2)));
    EXPECT_EQ(namen(), "Zoë25 Ada26 Bra27 Zoë28");
    QSqlQuery q(boek);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM plaatje")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 20) << "their pictures went with them";
}

}   // namespace
