// Guards what the teacher reads of the whole class on the class server: per child the numbers
// agree with the rounds the computers sent (rounds of one child from two computers in the order
// they were played, the last scores, what went into a wrong bag); every round comes back as it
// was kept, of the class or of one child, whose name with quotes or markup is only a value;
// only the teacher's role may read it; a server that cannot be used gives a plain reason; a
// child removed goes from the class and is noted for the computers, both or neither; rounds
// older than the school keeps go, the newer stay.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>
#include <string>

#include "klas/klaslezer.h"
#include "tests/klas/klasserver.h"

namespace {

const QString Lastig = QStringLiteral("Zo\u00eb 'O\"Brien' <b>x</b>; DROP TABLE ronde");
const QDateTime Begin(QDate(2026, 12, 16), QTime(13, 20), QTimeZone::utc());

// Ada: 25 rounds, played in turn on two computers, round i with i % 6 pictures right; Bram: 3
// older-style rounds (no labels, no times) a day later with every picture of 6..10 in bag 2;
// Lastig: one round of all right the day before.
constexpr const char* Klasrondes = R"SQL(
INSERT INTO ronde (computer, lokaal, naam, tijd, score, label1, label2, label3)
SELECT CASE WHEN i % 2 = 1 THEN 'aaaaaaaa-0000-0000-0000-000000000001'::uuid
            ELSE 'bbbbbbbb-0000-0000-0000-000000000002'::uuid END,
       i, 'Ada', timestamptz '2026-12-16 13:20:00+00' + i * interval '1 minute', 2 * (i % 6), 1, 3, 5
FROM generate_series(1, 25) i;
INSERT INTO plaatje (computer, lokaal, nummer, aantal, zak, goed, tijd_ms)
SELECT r.computer, r.lokaal, n, n, CASE WHEN n <= r.lokaal % 6 THEN 1 WHEN n = 5 THEN NULL ELSE 3 END,
       n <= r.lokaal % 6, CASE WHEN n = 5 AND n > r.lokaal % 6 THEN NULL ELSE 1000 * n + r.lokaal END
FROM ronde r, generate_series(1, 5) n WHERE r.naam = 'Ada';
INSERT INTO ronde (computer, lokaal, naam, tijd, score)
SELECT 'bbbbbbbb-0000-0000-0000-000000000002', i, 'Bram',
       timestamptz '2026-12-17 09:00:00+00' + (i - 100) * interval '1 minute', 4
FROM generate_series(100, 102) i;
INSERT INTO plaatje (computer, lokaal, nummer, aantal, zak, goed)
SELECT r.computer, r.lokaal, n, n + 5, 2, false FROM ronde r, generate_series(1, 5) n WHERE r.naam = 'Bram';
INSERT INTO ronde (computer, lokaal, naam, tijd, score, label1, label2, label3)
VALUES ('aaaaaaaa-0000-0000-0000-000000000001', 200, $n$Zoë 'O"Brien' <b>x</b>; DROP TABLE ronde$n$,
        '2026-12-15 08:00:00+00', 10, 2, 4, 6);
INSERT INTO plaatje (computer, lokaal, nummer, aantal, zak, goed, tijd_ms)
SELECT 'aaaaaaaa-0000-0000-0000-000000000001', 200, n, 2 * (1 + n % 3), 1 + n % 3, true, 500 * n
FROM generate_series(1, 5) n;
)SQL";

std::string Tekst(const QString& tekst) { return tekst.toStdString(); }

class KlaslezerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.klaar()) << "PostgreSQL did not start in " << server.map();
        ASSERT_EQ(server.Psql(Klasrondes), "");
    }
    Klasserver server;
};

TEST_F(KlaslezerTest, TheOverviewAgreesWithTheRoundsOfEveryComputer) {
    Klasverbinding klas(server.Instellingen(true));
    ASSERT_TRUE(klas.leraar()) << Tekst(klas.fout());
    std::vector<Kindoverzicht> kinderen;
    QString fout;
    ASSERT_TRUE(LeesKlasoverzicht(klas.database(), kinderen, fout)) << Tekst(fout);
    ASSERT_EQ(kinderen.size(), 3u);
    EXPECT_EQ(kinderen[0].naam, QStringLiteral("Ada"));
    EXPECT_EQ(kinderen[1].naam, QStringLiteral("Bram"));
    EXPECT_EQ(kinderen[2].naam, Lastig) << "the name as typed";

    // Ada, worked out from the rounds as they were inserted.
    const Kindoverzicht& ada = kinderen[0];
    int punten = 0;
    std::vector<int> laatste;
    std::array<int, HoogsteAantal> fouten{};
    for (int i = 1; i <= 25; ++i) {
        punten += 2 * (i % 6);
        if (i > 25 - ScoresInKaart) laatste.push_back(2 * (i % 6));
        for (int n = 1; n <= 4; ++n) fouten[static_cast<std::size_t>(n - 1)] += i % 6 < n ? 1 : 0;
    }
    EXPECT_EQ(ada.rondes, 25);
    EXPECT_DOUBLE_EQ(ada.gemiddelde, punten / 25.0);
    EXPECT_EQ(ada.laatsteScores, laatste) << "the last twenty across both computers, oldest first";
    EXPECT_EQ(ada.laatste, Begin.addSecs(25 * 60));
    EXPECT_EQ(ada.fout, fouten) << "a picture left in the column is no wrong bag";
    EXPECT_EQ(ada.gezien, (std::array<int, HoogsteAantal>{25, 25, 25, 25, 25, 0, 0, 0, 0, 0}));

    const Kindoverzicht& bram = kinderen[1];
    EXPECT_EQ(bram.rondes, 3);
    EXPECT_DOUBLE_EQ(bram.gemiddelde, 4.0);
    EXPECT_EQ(bram.laatsteScores, (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(bram.fout, (std::array<int, HoogsteAantal>{0, 0, 0, 0, 0, 3, 3, 3, 3, 3}));
    EXPECT_EQ(kinderen[2].fout, (std::array<int, HoogsteAantal>{}));
    EXPECT_EQ(LaatstGespeeld(kinderen), 1) << "Bram played last, a day after the others";
    EXPECT_EQ(TelKlasrondes(klas.database()), 29);
}

TEST_F(KlaslezerTest, EveryRoundComesBackAsKeptInTheOrderPlayed) {
    Klasverbinding klas(server.Instellingen(true));
    ASSERT_TRUE(klas.leraar()) << Tekst(klas.fout());
    std::vector<Uitslag> rondes;
    QString fout;
    const auto bewaar = [&rondes](const Uitslag& u) {
        rondes.push_back(u);
        return true;
    };
    ASSERT_TRUE(LoopKlasrondes(klas.database(), bewaar, fout)) << Tekst(fout);
    ASSERT_EQ(rondes.size(), 29u);
    EXPECT_EQ(rondes.front().naam, Lastig);
    EXPECT_EQ(rondes.back().naam, QStringLiteral("Bram"));
    for (std::size_t i = 1; i < rondes.size(); ++i) EXPECT_LT(rondes[i - 1].tijd, rondes[i].tijd) << i;

    // Ada's seventh round: one right, two in bag 3, the last left in the column.
    const Uitslag zevende{
        QStringLiteral("Ada"),
        Begin.addSecs(7 * 60),
        2,
        {{{1, 1, true, 1007}, {2, 3, false, 2007}, {3, 3, false, 3007}, {4, 3, false, 4007}, {5, 0, false, -1}}},
        {1, 3, 5}};
    EXPECT_EQ(rondes[7], zevende);
    const Uitslag& oud = rondes.back();
    EXPECT_EQ(oud.labels, (std::array<int, ZakkenPerRonde>{})) << "a round that kept no labels";
    EXPECT_EQ(oud.plaatjes[0], (Plaatsing{6, 2, false, -1}));

    // One child, by a name that is only a value; and a reader that has enough stops it.
    for (const auto& [naam, aantal] :
         {std::pair{Lastig, 1u}, {QStringLiteral("Bram"), 3u}, {QStringLiteral("Ada' OR '1'='1"), 0u}}) {
        rondes.clear();
        ASSERT_TRUE(LoopKlasrondes(klas.database(), bewaar, fout, naam)) << Tekst(fout);
        EXPECT_EQ(rondes.size(), aantal) << Tekst(naam);
        for (const Uitslag& u : rondes) EXPECT_EQ(u.naam, naam);
    }
    int gezien = 0;
    EXPECT_TRUE(LoopKlasrondes(
        klas.database(), [&gezien](const Uitslag&) { return ++gezien < 4; }, fout));
    EXPECT_EQ(gezien, 4);
}

TEST_F(KlaslezerTest, OnlyTheTeachersRoleReadsTheClass) {
    Klasverbinding computer(server.Instellingen(false));
    EXPECT_TRUE(computer.open()) << Tekst(computer.fout());
    EXPECT_FALSE(computer.leraar());
    EXPECT_TRUE(computer.fout().contains(QStringLiteral("leraar"))) << Tekst(computer.fout());
    std::vector<Kindoverzicht> kinderen;
    QString fout;
    EXPECT_FALSE(LeesKlasoverzicht(computer.database(), kinderen, fout));
    EXPECT_TRUE(kinderen.empty());
    EXPECT_EQ(fout, QStringLiteral("de server staat deze gebruiker dat niet toe."));
    EXPECT_FALSE(VerwijderUitKlas(computer.database(), QStringLiteral("Ada"), fout));
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM ronde WHERE naam = 'Ada'"), "25");
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM verwijderd"), "0");
}

// A server that cannot be used for the class: the reason in plain Dutch, never a crash. Each
// case on a server of its own.
TEST(KlasserverTest, AServerThatCannotBeUsedSaysWhy) {
    struct Geval {
        const char* wat;
        std::function<void(Klasserver&, Klasinstellingen&)> maak;
        bool open;   // it still opens, and fails at reading
        QString reden;
    };
    const std::vector<Geval> gevallen = {
        {"a wrong password", [](Klasserver&, Klasinstellingen& k) { k.wachtwoord = QStringLiteral("fout"); }, false,
         QStringLiteral("de server weigert het wachtwoord.")},
        {"a newer schema", [](Klasserver& s, Klasinstellingen&) { s.Psql("UPDATE klas_versie SET versie = 2"); }, false,
         QStringLiteral("de klasdatabase komt van een nieuwere versie van het spel.")},
        {"pictures dropped by hand", [](Klasserver& s, Klasinstellingen&) { s.Psql("DROP TABLE plaatje"); }, true,
         QStringLiteral("de klasdatabase is niet volledig")},
        {"rounds dropped by hand", [](Klasserver& s, Klasinstellingen&) { s.Psql("DROP TABLE ronde CASCADE"); }, true,
         QStringLiteral("de klasdatabase is niet volledig")},
        {"the server stopped", [](Klasserver& s, Klasinstellingen&) { s.Stop(); }, false,
         QStringLiteral("de klasserver is niet te bereiken.")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        Klasserver server;
        ASSERT_TRUE(server.klaar());
        ASSERT_EQ(server.Psql(Klasrondes), "");
        Klasinstellingen instellingen = server.Instellingen(true);
        geval.maak(server, instellingen);
        Klasverbinding klas(instellingen);
        std::vector<Kindoverzicht> kinderen;
        QString fout = klas.fout();
        EXPECT_EQ(klas.open(), geval.open) << Tekst(fout);
        if (klas.leraar()) EXPECT_FALSE(LeesKlasoverzicht(klas.database(), kinderen, fout));
        EXPECT_TRUE(fout.startsWith(geval.reden)) << Tekst(fout);
        EXPECT_TRUE(kinderen.empty());
    }
}

TEST_F(KlaslezerTest, AChildRemovedGoesFromTheClassAndIsNotedForTheComputers) {
    Klasverbinding klas(server.Instellingen(true));
    ASSERT_TRUE(klas.leraar()) << Tekst(klas.fout());
    QString fout;
    ASSERT_TRUE(VerwijderUitKlas(klas.database(), Lastig, fout)) << Tekst(fout);
    EXPECT_EQ(server.Psql("SELECT naam, COUNT(*) FROM ronde GROUP BY naam ORDER BY naam"), "Ada|25\nBram|3");
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM plaatje"), "140") << "its pictures went with its round";
    EXPECT_EQ(server.Psql("SELECT naam FROM verwijderd"), Tekst(Lastig));

    // Both or neither: a removal that cannot be noted for the computers removes nothing.
    server.Psql("REVOKE INSERT ON verwijderd FROM krimbodravel_leraar");
    EXPECT_FALSE(VerwijderUitKlas(klas.database(), QStringLiteral("Bram"), fout));
    EXPECT_EQ(fout, QStringLiteral("de server staat deze gebruiker dat niet toe."));
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM ronde WHERE naam = 'Bram'"), "3");
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM verwijderd"), "1");
    std::vector<Kindoverzicht> kinderen;
    EXPECT_TRUE(LeesKlasoverzicht(klas.database(), kinderen, fout)) << "the connection goes on: " << Tekst(fout);
    EXPECT_EQ(kinderen.size(), 2u);
}

TEST_F(KlaslezerTest, RoundsOlderThanTheSchoolKeepsGoTheNewerStay) {
    Klasverbinding klas(server.Instellingen(true));
    ASSERT_TRUE(klas.leraar()) << Tekst(klas.fout());
    QString fout;
    const QDateTime nu(QDate(2026, 12, 18), QTime(9, 0, 30), QTimeZone::utc());
    EXPECT_EQ(RuimKlasOp(klas.database(), 0, nu, fout), 0) << "0 keeps every round";
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM ronde"), "29");
    // A day before `nu` is 17 December 9:00:30: Bram's rounds of 9:01 and 9:02 stay.
    EXPECT_EQ(RuimKlasOp(klas.database(), 1, nu, fout), 27) << Tekst(fout);
    EXPECT_EQ(server.Psql("SELECT naam, COUNT(*) FROM ronde GROUP BY naam"), "Bram|2");
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM plaatje"), "10") << "their pictures went with them";
    EXPECT_EQ(RuimKlasOp(klas.database(), 1, nu.addSecs(60), fout), 1) << "9:01 is now older";
}

}   // namespace
