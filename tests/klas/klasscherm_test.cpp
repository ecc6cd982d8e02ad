// Guards the results screen of the teacher's computer with a class server set: it shows the
// whole class from the server, not this computer's book, and the numbers, the levels and the
// CSV are those the rounds give on the computer that played them; the class overview shows a
// mark per child and count, grey for a child with too few rounds; a name with quotes or markup
// stays plain text. A server that cannot be used (a wrong password, a newer schema, a table
// dropped, a server stopped, a child's computer's role) leaves this computer's results with the
// reason on the line above. Verwijder removes the child from the class, notes it for the
// computers and removes its rounds here; rounds older than the school keeps go at opening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "game/oefening.h"
#include "klas/klaszender.h"
#include "screens/klasoverzicht.h"
#include "screens/programma.h"
#include "screens/resultatenscherm.h"
#include "tests/gedeeld/testdiensten.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/klas/klasserver.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"

namespace fs = std::filesystem;

namespace {

const QString Lastig = QStringLiteral("<b>Zo\u00eb</b> 'O\"Brien'; DROP TABLE ronde");
const QString Namen[] = {QStringLiteral("Ada"), QStringLiteral("Bram"), Lastig};

std::string Tekst(const QString& tekst) { return tekst.toStdString(); }

class KlasschermTest : public TijdelijkeMap {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.klaar()) << "PostgreSQL did not start in " << server.map();
        // Another computer of the class: 30 rounds of three children and one of a new child.
        {
            Uitslagenboek boek(ander, Moment());
            for (int r = 0; r < 30; ++r) {
                Uitslag u = Voorbeeld(Namen[r % 3], r % 6, r);
                u.labels = {1 + r % 10, 1 + (r + 3) % 10, 1 + (r + 6) % 10};
                for (int i = 0; i < 4; ++i) u.plaatjes[static_cast<std::size_t>(i)].tijdMs = 700 * (i + 1) + r;
                ASSERT_TRUE(boek.Schrijf(u));
            }
            ASSERT_TRUE(boek.Schrijf(Voorbeeld(QStringLiteral("Nieuw"), 5, 40)));
        }
        Zend(ander);
        // The teacher's own computer: a child of its own, and a round of Lastig.
        Uitslagenboek eigen(bestand, Moment());
        ASSERT_TRUE(eigen.Schrijf(Voorbeeld(QStringLiteral("Lokaal kind"), 3, 50)));
        ASSERT_TRUE(eigen.Schrijf(Voorbeeld(Lastig, 1, 51)));
    }
    void TearDown() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The rounds of the book at `pad` go to the class server as that computer sends them.
    void Zend(const fs::path& pad) {
        {
            QSqlDatabase boek = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zend-boek"));
            boek.setDatabaseName(QFile::decodeName(pad.c_str()));
            ASSERT_TRUE(boek.open());
            QSqlDatabase klas = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("zend-klas"));
            QString fout;
            ASSERT_TRUE(OpenKlas(klas, server.Instellingen(), fout)) << Tekst(fout);
            EXPECT_EQ(ZendPartij(boek, klas, ComputerVan(boek), 1000, fout), 31) << Tekst(fout);
            klas.close();
            boek.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("zend-boek"));
        QSqlDatabase::removeDatabase(QStringLiteral("zend-klas"));
    }
    std::unique_ptr<Resultatenscherm> Open(const Klasinstellingen& klas, const QDateTime& nu = Moment(100)) {
        auto scherm = std::make_unique<Resultatenscherm>(bestand, std::nullopt, nu, klas);
        scherm->resize(1280, 800);
        scherm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(scherm.get()));
        EXPECT_TRUE(scherm->WachtTotKlaar());
        return scherm;
    }
    static QStringList Lijst(const Resultatenscherm& scherm) {
        QStringList namen;
        for (int i = 0; i < scherm.lijstKinderen->count(); ++i) namen << scherm.lijstKinderen->item(i)->text();
        return namen;
    }
    Klasserver server;
    fs::path ander = map / "ander.sqlite", bestand = map / "uitslagen.sqlite";
};

TEST_F(KlasschermTest, TheClassShowsAsTheComputerThatPlayedItWouldShowIt) {
    // What the other computer's own results screen would show of these rounds.
    std::vector<Kindoverzicht> verwacht;
    Boekles les;
    std::vector<Uitslag> rondes;
    {
        const Leesverbinding boek(QFile::decodeName(ander.c_str()), 1000);
        ASSERT_TRUE(LeesOverzicht(boek.database(), verwacht));
        ASSERT_TRUE(LeesLes(boek.database(), {}, les));
        ASSERT_TRUE(LoopRondes(boek.database(), [&rondes](const Uitslag& u) {
            rondes.push_back(u);
            return true;
        }));
    }
    const auto standen = Kindstanden(les);

    auto scherm = Open(server.Instellingen(true));
    EXPECT_TRUE(scherm->klasGetoond());
    EXPECT_TRUE(scherm->toestandTekst().startsWith(QStringLiteral("De resultaten van de hele klas, van de klasserver")))
        << Tekst(scherm->toestandTekst());
    EXPECT_FALSE(scherm->toestandIsProbleem());
    EXPECT_EQ(Lijst(*scherm),
              (QStringList{Lastig, QStringLiteral("Ada"), QStringLiteral("Bram"), QStringLiteral("Nieuw")}))
        << "the class, not this computer's own child";
    ASSERT_EQ(scherm->kinderen().size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        const Kindoverzicht &kind = scherm->kinderen()[i], &zo = verwacht[i];
        SCOPED_TRACE(Tekst(zo.naam));
        EXPECT_EQ(kind.naam, zo.naam);
        EXPECT_EQ(kind.rondes, zo.rondes);
        EXPECT_NEAR(kind.gemiddelde, zo.gemiddelde, 1e-9);
        EXPECT_EQ(kind.laatste, zo.laatste);
        EXPECT_EQ(kind.laatsteScores, zo.laatsteScores);
        EXPECT_EQ(kind.gezien, zo.gezien);
        EXPECT_EQ(kind.fout, zo.fout);
        const auto stand = scherm->standen().find(zo.naam);
        ASSERT_NE(stand, scherm->standen().end());
        EXPECT_EQ(stand->second.stand, standen.at(zo.naam).stand);
        EXPECT_EQ(stand->second.antwoorden, standen.at(zo.naam).antwoorden);
    }
    EXPECT_EQ(scherm->naamKind->text(), QStringLiteral("Nieuw"))
        << "it opens on the child who played last in the class";
    scherm->lijstKinderen->setCurrentRow(0);
    EXPECT_EQ(scherm->naamKind->text(), Lastig);
    EXPECT_EQ(scherm->naamKind->textFormat(), Qt::PlainText);

    // The overview at a glance: a row per child, a mark per count, grey for too few rounds.
    scherm->knopKlasoverzicht->click();
    Klasoverzicht* overzicht = scherm->klasoverzicht();
    ASSERT_NE(overzicht, nullptr);
    EXPECT_TRUE(overzicht->isVisible());
    EXPECT_TRUE(overzicht->bron().startsWith(QStringLiteral("De hele klas"))) << Tekst(overzicht->bron());
    ASSERT_EQ(overzicht->rooster->rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        const QString naam = scherm->kinderen()[static_cast<std::size_t>(r)].naam;
        EXPECT_EQ(overzicht->rooster->item(r, 0)->text(), naam) << "plain text, as typed";
        const auto stand = standen.find(naam);
        const bool bekend = stand != standen.end() && stand->second.antwoorden >= AntwoordenVoorStand;
        EXPECT_EQ(bekend, naam != QStringLiteral("Nieuw"));
        for (int n = 1; n <= HoogsteAantal; ++n) {
            const QTableWidgetItem* cel = overzicht->rooster->item(r, n);
            EXPECT_EQ(cel->data(Klasoverzicht::BekendRol).toBool(), bekend);
            if (!bekend) continue;
            const Beheersing b = stand->second.stand[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(cel->data(Klasoverzicht::StandRol).toInt(), static_cast<int>(b)) << Tekst(naam) << " " << n;
            EXPECT_EQ(cel->text(), MerkWoord(b)) << "the mark in words too";
        }
    }

    // The CSV of the class: the rounds as that computer would write them.
    const QString pad = QFile::decodeName((map / "klas.csv").c_str());
    scherm->kiesCsvBestand = [&pad](const QString&) { return pad; };
    scherm->onthoudenMap = map / "csv-map";
    scherm->Exporteer();
    ASSERT_TRUE(scherm->WachtTotKlaar());
    QFile csv(pad);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << Tekst(scherm->toestandTekst());
    EXPECT_EQ(csv.readAll(), MaakCsv(rondes, QTimeZone::systemTimeZone()));
}

// Each case on a server of its own: what goes wrong, and what the line above must say.
TEST(KlasschermFout, AServerThatCannotBeReadLeavesThisComputersResultsWithTheReason) {
    struct Geval {
        const char* wat;
        std::function<void(Klasserver&, Klasinstellingen&)> maak;
        QString reden;
        bool probleem;
    };
    const std::vector<Geval> gevallen = {
        {"a wrong password", [](Klasserver&, Klasinstellingen& k) { k.wachtwoord = QStringLiteral("x'; --"); },
         QStringLiteral("want de server weigert het wachtwoord."), true},
        {"a newer schema", [](Klasserver& s, Klasinstellingen&) { s.Psql("UPDATE klas_versie SET versie = 2"); },
         QStringLiteral("want de klasdatabase komt van een nieuwere versie van het spel."), true},
        {"a table dropped", [](Klasserver& s, Klasinstellingen&) { s.Psql("DROP TABLE plaatje"); },
         QStringLiteral("want de klasdatabase is niet volledig"), true},
        {"the server stopped", [](Klasserver& s, Klasinstellingen&) { s.Stop(); },
         QStringLiteral("want de klasserver is niet te bereiken."), true},
        {"a child's computer", [](Klasserver& s, Klasinstellingen& k) { k = s.Instellingen(false); },
         QStringLiteral("De resultaten van de hele klas kan alleen de leraar lezen."), false},
    };
    QTemporaryDir map;
    const fs::path bestand = QFile::encodeName(map.filePath(QStringLiteral("uitslagen.sqlite"))).toStdString();
    {
        Uitslagenboek eigen(bestand, Moment());
        ASSERT_TRUE(eigen.Schrijf(Voorbeeld(QStringLiteral("Lokaal kind"), 3, 50)));
    }
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        Klasserver server;
        ASSERT_TRUE(server.klaar());
        server.Psql(
            "INSERT INTO ronde (computer, lokaal, naam, tijd, score) VALUES"
            " (gen_random_uuid(), 1, 'Klaskind', now(), 4)");
        Klasinstellingen klas = server.Instellingen(true);
        geval.maak(server, klas);
        Resultatenscherm scherm(bestand, std::nullopt, Moment(100), klas);
        scherm.show();
        ASSERT_TRUE(scherm.WachtTotKlaar());
        EXPECT_FALSE(scherm.klasGetoond());
        ASSERT_EQ(scherm.lijstKinderen->count(), 1);
        EXPECT_EQ(scherm.lijstKinderen->item(0)->text(), QStringLiteral("Lokaal kind")) << "nothing lost here";
        EXPECT_TRUE(scherm.toestandTekst().contains(geval.reden)) << Tekst(scherm.toestandTekst());
        EXPECT_EQ(scherm.toestandIsProbleem(), geval.probleem);
    }
}

TEST_F(KlasschermTest, VerwijderRemovesTheChildFromTheClassAndFromThisComputer) {
    auto scherm = Open(server.Instellingen(true));
    ASSERT_TRUE(scherm->klasGetoond());
    QSignalSpy verwijderd(scherm.get(), &Resultatenscherm::KindVerwijderd);
    scherm->bevestigVerwijderen = [](const QString&) { return true; };
    scherm->lijstKinderen->setCurrentRow(Lijst(*scherm).indexOf(Lastig));
    scherm->Verwijder();
    ASSERT_TRUE(scherm->WachtTotKlaar());
    EXPECT_EQ(Lijst(*scherm), (QStringList{QStringLiteral("Ada"), QStringLiteral("Bram"), QStringLiteral("Nieuw")}));
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM ronde r JOIN plaatje p USING (computer, lokaal) WHERE r.naam <> 'Ada'"
                          " AND r.naam <> 'Bram' AND r.naam <> 'Nieuw'"),
              "0");
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM ronde"), "21") << "the others stay";
    EXPECT_EQ(QString::fromStdString(server.Psql("SELECT naam FROM verwijderd")), Lastig)
        << "noted for every computer, as typed";
    EXPECT_EQ(verwijderd.count(), 1);
    EXPECT_TRUE(scherm->toestandTekst().contains(QStringLiteral("van de klasserver en van deze computer")))
        << Tekst(scherm->toestandTekst());
    EXPECT_EQ(MaakOverzicht(Uitslagenboek(bestand, Moment())).size(), 1u) << "its round here went too";

    // The server stops before the next removal: said plainly, and this computer's results show.
    server.Stop();
    scherm->lijstKinderen->setCurrentRow(Lijst(*scherm).indexOf(QStringLiteral("Bram")));
    scherm->Verwijder();
    ASSERT_TRUE(scherm->WachtTotKlaar());
    EXPECT_TRUE(scherm->toestandTekst().contains(QStringLiteral("niet van de klasserver verwijderd")))
        << Tekst(scherm->toestandTekst());
    EXPECT_TRUE(scherm->toestandIsProbleem());
    EXPECT_FALSE(scherm->klasGetoond());
    EXPECT_EQ(Lijst(*scherm), QStringList{QStringLiteral("Lokaal kind")});
}

TEST_F(KlasschermTest, RoundsOlderThanTheSchoolKeepsGoFromTheServerAtOpening) {
    Klasinstellingen klas = server.Instellingen(true);
    klas.bewaardagen = 1;
    // A day before 16 December 13:20 + 1 day 0:15 is 13:35: the rounds of minute 0..14 go.
    auto scherm = Open(klas, Moment(24 * 60 + 15));
    ASSERT_TRUE(scherm->klasGetoond());
    EXPECT_EQ(server.Psql("SELECT COUNT(*), min(tijd) = timestamptz '2026-12-16 13:35:00+00' FROM ronde"), "16|t");
    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM plaatje"), "80");
    EXPECT_TRUE(scherm->toestandTekst().contains(QStringLiteral("15 rondes van meer dan 1 dag geleden")))
        << Tekst(scherm->toestandTekst());
    std::size_t rondes = 0;
    for (const Kindoverzicht& kind : scherm->kinderen()) rondes += static_cast<std::size_t>(kind.rondes);
    EXPECT_EQ(rondes, 16u) << "what is shown is read after";
}

// The run hands the school's settings to the results the agreement screen opens.
TEST_F(KlasschermTest, TheRunOpensTheClassWhenASchoolSetAServer) {
    Uitslagschrijver schrijver(bestand, Moment());
    TestDiensten d{KD_PROGRAMMAMAP, nullptr, "/tmp/kd-elders"};
    for (const bool klas : {false, true}) {
        Programma programma(d.diensten);
        programma.BewaarUitslagenIn(&schrijver);
        if (klas) programma.ZetKlas(server.Instellingen(true));
        Resultatenscherm* scherm = programma.ToonResultaten();
        ASSERT_TRUE(scherm->WachtTotKlaar());
        EXPECT_EQ(scherm->klasGetoond(), klas);
        EXPECT_EQ(Lijst(*scherm).contains(QStringLiteral("Lokaal kind")), !klas);
        EXPECT_EQ(Lijst(*scherm).contains(QStringLiteral("Ada")), klas);
        scherm->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// On a child's computer the results say whether its rounds reach the class server, and why not.
TEST_F(KlasschermTest, AChildsComputerSaysWhetherItsRoundsReachTheServer) {
    Uitslagschrijver schrijver(bestand, Moment());
    TestDiensten d{KD_PROGRAMMAMAP, nullptr, "/tmp/kd-elders"};
    const struct {
        const char* wat;
        const char* sql;   // what happens on the server first
        QString zegt;
    } gevallen[] = {
        {"the server takes them", "", QStringLiteral("De rondes van deze computer gaan naar de klasserver.")},
        {"a table dropped by hand", "DROP TABLE plaatje",
         QStringLiteral("De rondes van deze computer wachten op de klasserver, want de klasdatabase is niet volledig")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        if (*g.sql) {
            server.Psql(g.sql);
            schrijver.Bewaar(Voorbeeld(QStringLiteral("Lokaal kind"), 2, 70));   // one round more to send
            schrijver.WachtTotBijgewerkt();
        }
        Klaszender zender(bestand, server.Instellingen(false), std::chrono::milliseconds(50));
        ASSERT_TRUE(QTest::qWaitFor([&] { return zender.stand().verbonden || !zender.stand().fout.isEmpty(); }, 10000));
        Programma programma(d.diensten);
        programma.BewaarUitslagenIn(&schrijver);
        programma.ZetKlas(server.Instellingen(false));
        programma.VolgKlaszender(&zender);
        Resultatenscherm* scherm = programma.ToonResultaten();
        ASSERT_TRUE(scherm->WachtTotKlaar());
        EXPECT_FALSE(scherm->klasGetoond());
        EXPECT_TRUE(scherm->toestandTekst().contains(g.zegt)) << Tekst(scherm->toestandTekst());
        scherm->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The overview at the smallest and the largest screen: all of it on the screen, the columns
// sharing the table's width, the words of a mark within its cell, and a long name cut short.
TEST(KlasoverzichtMaat, EverythingStaysOnTheScreenAndGrowsWithIt) {
    Kindoverzicht lang, kort;
    lang.naam = QString(500, QLatin1Char('w'));
    kort.naam = QStringLiteral("Ada");
    Kindstand kan;
    kan.antwoorden = AntwoordenVoorStand;
    kan.stand.fill(Beheersing::NogNiet);
    const auto rijen = Klasrijen({lang, kort}, {{kort.naam, kan}, {lang.naam, kan}});
    int letter = 0;
    for (const QSize grootte : {QSize(808, 584), QSize(3840, 2160)}) {
        Klasoverzicht overzicht(nullptr);
        overzicht.Zet(rijen, QStringLiteral("De kinderen op deze computer."));
        overzicht.resize(grootte);
        overzicht.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&overzicht));
        SCOPED_TRACE(grootte.width());
        EXPECT_TRUE(overzicht.rect().contains(overzicht.rooster->geometry()));
        EXPECT_TRUE(overzicht.rect().contains(overzicht.knopTerug->geometry()));
        EXPECT_FALSE(overzicht.rooster->geometry().intersects(overzicht.knopTerug->geometry()));
        int breed = 0;
        for (int k = 0; k <= HoogsteAantal; ++k) breed += overzicht.rooster->columnWidth(k);
        EXPECT_LE(breed, overzicht.rooster->viewport()->width());
        EXPECT_GE(breed, overzicht.rooster->viewport()->width() - HoogsteAantal - 1);
        const QFontMetrics maat(overzicht.rooster->font());
        EXPECT_LE(maat.horizontalAdvance(MerkWoord(Beheersing::NogNiet)), overzicht.rooster->columnWidth(1));
        EXPECT_LE(maat.height(), overzicht.rooster->rowHeight(0));
        EXPECT_GT(overzicht.rooster->font().pixelSize(), letter);
        letter = overzicht.rooster->font().pixelSize();
        EXPECT_EQ(overzicht.rooster->item(0, 0)->text(), lang.naam) << "whole in the item, cut short on the screen";
        EXPECT_EQ(overzicht.rooster->item(1, 1)->data(Klasoverzicht::BekendRol).toBool(), true);
    }
}

}   // namespace
