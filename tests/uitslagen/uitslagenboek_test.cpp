// Guards the book of results on a real SQLite file: what goes in comes back out exactly (also
// names with quotes, markup, right-to-left text or ten thousand letters, and a name that looks
// like SQL); the file carries its schema version and is in WAL; a book of version 1 opens again
// through the migration path with its rounds; a book of a newer game is left alone; deleting a
// child removes only that child; the writer keeps every round it was handed, also those still
// queued when the game ends; the folder and the files are for this user alone, also when an
// earlier version left them readable to all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include <QSqlQuery>
#include <QVariant>

#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/meldingenteller.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"

namespace {

class BoekTest : public TijdelijkeMap {
protected:
    std::filesystem::path bestand = map / "krimbodravel" / "uitslagen.sqlite";
};

QVariant Pragma(const Uitslagenboek& boek, const char* naam) {
    QSqlQuery q(boek.database());
    return q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(naam))) && q.next() ? q.value(0) : QVariant();
}

TEST_F(BoekTest, RoundsComeBackAsTheyWentInPerChild) {
    const std::vector<Uitslag> rondes{Voorbeeld("Ada", 3), Voorbeeld("Bram", 0, 1), Voorbeeld("Ada", 5, 2)};
    {
        Uitslagenboek boek(bestand, Moment());
        ASSERT_TRUE(boek.toestand().bewaard) << boek.toestand().reden.toStdString();
        for (const Uitslag& u : rondes) ASSERT_TRUE(boek.Schrijf(u));
    }
    Uitslagenboek boek(bestand, Moment());
    EXPECT_EQ(boek.Rondes(), rondes);
    EXPECT_EQ(boek.Rondes(QStringLiteral("Ada")), (std::vector<Uitslag>{rondes[0], rondes[2]}));
    EXPECT_EQ(Pragma(boek, "user_version").toInt(), BoekVersie);
    EXPECT_EQ(Pragma(boek, "journal_mode").toString(), QStringLiteral("wal"));
    EXPECT_EQ(boek.toestand().opzijGezet, QString());
}

TEST_F(BoekTest, NamesAreKeptExactly) {
    const QString namen[] = {
        QStringLiteral("O'Brien \"Bob\""),
        QStringLiteral("<b>vet</b> &amp; <img src=x>"),
        QStringLiteral("'); DROP TABLE ronde; --"),
        QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d Noor \xd9\x86\xd9\x88\xd8\xb1"),   // Hebrew and Arabic
        QString::fromUtf8("Zo\xc3\xab \xf0\x9f\x90\xbb"),                                      // Zoë and a bear
        QStringLiteral("twee\nregels, met komma"),
        QString(10000, QLatin1Char('x')) + QStringLiteral("!"),
        QStringLiteral("%1 %2 ? :naam"),
    };
    Uitslagenboek boek(bestand, Moment());
    for (const QString& naam : namen) ASSERT_TRUE(boek.Schrijf(Voorbeeld(naam, 2)));
    for (const QString& naam : namen) {
        const std::vector<Uitslag> terug = boek.Rondes(naam);
        ASSERT_EQ(terug.size(), 1u) << naam.left(40).toStdString();
        EXPECT_EQ(terug[0].naam, naam);
    }
    EXPECT_EQ(boek.Rondes().size(), std::size(namen)) << "the tables are all still there";
}

TEST_F(BoekTest, ABookOfThisVersionOpensAgainThroughTheMigrationAndANewerOneIsLeftAlone) {
    {
        Uitslagenboek boek(bestand, Moment());
        ASSERT_TRUE(boek.Schrijf(Voorbeeld("Ada", 4)));
    }
    {
        Uitslagenboek boek(bestand, Moment());
        EXPECT_TRUE(boek.toestand().bewaard);
        EXPECT_EQ(Pragma(boek, "user_version").toInt(), BoekVersie);
        EXPECT_EQ(boek.Rondes(), std::vector<Uitslag>{Voorbeeld("Ada", 4)});
        QSqlQuery q(boek.database());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(BoekVersie + 1)));
    }
    Meldingenteller meldingen;
    Uitslagenboek boek(bestand, Moment());
    EXPECT_FALSE(boek.toestand().bewaard);
    EXPECT_TRUE(boek.toestand().reden.contains(QStringLiteral("nieuwere versie")))
        << boek.toestand().reden.toStdString();
    EXPECT_EQ(boek.toestand().opzijGezet, QString()) << "a newer game's book is not put aside";
    EXPECT_FALSE(boek.Schrijf(Voorbeeld("Ada", 1)));
    EXPECT_EQ(meldingen.aantal, 1);
}

TEST_F(BoekTest, DeletingAChildRemovesOnlyThatChild) {
    Uitslagenboek boek(bestand, Moment());
    for (const char* naam : {"Ada", "Bram", "Ada", "ada", "Ada "}) ASSERT_TRUE(boek.Schrijf(Voorbeeld(naam, 1)));
    ASSERT_TRUE(boek.Verwijder(QStringLiteral("Ada")));
    std::vector<QString> over;
    for (const Uitslag& u : boek.Rondes()) over.push_back(u.naam);
    EXPECT_EQ(over, (std::vector<QString>{"Bram", "ada", "Ada "}));
    QSqlQuery q(boek.database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM plaatje")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 3 * PlaatjesPerRonde) << "the pictures of the deleted rounds go with them";
}

TEST_F(BoekTest, TheWriterKeepsEveryRoundItWasHandedAlsoThoseQueuedAtTheEnd) {
    std::vector<Uitslag> rondes;
    for (int i = 0; i < 40; ++i) rondes.push_back(Voorbeeld(QStringLiteral("kind %1").arg(i % 3), i % 6, i));
    {
        Uitslagschrijver schrijver(bestand, Moment());
        for (int i = 0; i < 20; ++i) schrijver.Bewaar(rondes[static_cast<std::size_t>(i)]);
        schrijver.WachtTotBijgewerkt();
        EXPECT_TRUE(schrijver.toestand().bewaard);
        Uitslagenboek lezer(bestand, Moment(), false);
        EXPECT_EQ(lezer.Rondes().size(), 20u) << "written once the writer says so";
        for (int i = 20; i < 40; ++i) schrijver.Bewaar(rondes[static_cast<std::size_t>(i)]);
    }
    Uitslagenboek boek(bestand, Moment());
    EXPECT_EQ(boek.Rondes(), rondes);
}

// The rights on a path, as ls shows them in octal; -1 when it is not there.
int Rechten(const std::filesystem::path& pad) {
    struct stat st {};
    return ::stat(pad.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// The mask a desktop usually starts with, for the length of one test.
class GewoneUmask {
public:
    GewoneUmask() : oud_(::umask(022)) {}
    ~GewoneUmask() { ::umask(oud_); }
    GewoneUmask(const GewoneUmask&) = delete;
    GewoneUmask& operator=(const GewoneUmask&) = delete;

private:
    mode_t oud_;
};

TEST_F(BoekTest, TheResultsAreForThisUserAloneAlsoWhereAnEarlierVersionLeftThemOpen) {
    namespace fs = std::filesystem;
    const GewoneUmask umask;
    const auto bij = [this](const char* achter) {
        fs::path pad = bestand;
        pad += achter;
        return pad;
    };
    struct Geval {
        const char* naam;
        std::function<void()> maak;
    };
    const Geval gevallen[] = {
        {"nieuw", [] {}},
        {"oud en open voor iedereen",
         [&] {
             {
                 Uitslagenboek boek(bestand, Moment());
                 ASSERT_TRUE(boek.Schrijf(Voorbeeld("Ada", 2)));
             }
             fs::permissions(bestand.parent_path(), fs::perms(0755));
             fs::permissions(bestand, fs::perms(0644));
             for (const char* achter : {"-wal", "-shm"}) {
                 std::ofstream{bij(achter)};
                 fs::permissions(bij(achter), fs::perms(0644));
             }
         }},
        {"beschadigd en opzij gezet",
         [&] {
             fs::create_directories(bestand.parent_path());
             fs::permissions(bestand.parent_path(), fs::perms(0755));
             std::ofstream(bestand) << "geen database";
             fs::permissions(bestand, fs::perms(0644));
         }},
    };
    for (const Geval& geval : gevallen) {
        fs::remove_all(bestand.parent_path());
        geval.maak();
        Uitslagenboek boek(bestand, Moment());
        ASSERT_TRUE(boek.Schrijf(Voorbeeld("Bram", 3))) << geval.naam;
        // While the book is open its journal and shared memory are there too.
        const struct {
            fs::path pad;
            int rechten;
        } verwacht[] = {{bestand.parent_path(), 0700}, {bestand, 0600}, {bij("-wal"), 0600}, {bij("-shm"), 0600}};
        for (const auto& v : verwacht)
            EXPECT_EQ(Rechten(v.pad), v.rechten) << geval.naam << ": " << v.pad << " is " << std::oct << Rechten(v.pad);
    }
}

}   // namespace
