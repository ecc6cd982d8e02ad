// Guards what an adult reads from the results: per child the number of rounds, the last round's
// time, the mean, the last twenty scores in order and how often each count went into a wrong
// bag; and the CSV as a spreadsheet with Dutch settings opens it: a byte order mark, a header
// and one line per picture split by ';', times as dates, fields with separators, quotes or
// line breaks quoted so that a spreadsheet reads the name back whole, and a name that a spreadsheet
// would run as a formula written as text. The sums the book keeps for the screen agree with
// every round counted in memory, in a book written with them, one that gets them when it is
// opened (also a version-1 file of an earlier release, which keeps every round), one read the
// slow way without them, and after a child is removed; a book of a newer release gets none.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>
#include <set>

#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/eerste_versie.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/boekschema.h"
#include "uitslagen/overzicht.h"
#include "uitslagen/uitslagenboek.h"

namespace {

class OverzichtTest : public TijdelijkeMap {};

// Rounds of three children with every count, bag and mistake: a picture left in the column, a
// wrong bag, a right one.
std::vector<Uitslag> Rondjes(int van, int tot) {
    const QString namen[] = {QStringLiteral("Ada"), QStringLiteral("Bram"), QString::fromUtf8("Zo\xc3\xab")};
    std::vector<Uitslag> rondes;
    for (int r = van; r < tot; ++r) {
        Uitslag u{namen[(r * r) % 3], Moment(r), 0, {}};
        for (int i = 0; i < PlaatjesPerRonde; ++i) {
            const int zak = (r + i) % 4;
            const bool goed = zak != 0 && (r * (i + 1)) % 3 == 0;
            u.plaatjes[static_cast<std::size_t>(i)] = {1 + (r * 7 + i * 3) % 10, zak, goed};
            u.score += goed ? 2 : 0;
        }
        rondes.push_back(u);
    }
    return rondes;
}

// The old way: every round in memory, counted one by one, in the order they were written.
Kindoverzicht Geteld(const std::vector<Uitslag>& rondes, const QString& naam) {
    Kindoverzicht kind{naam, 0, {}, 0, {}, {}, {}};
    double som = 0;
    for (const Uitslag& u : rondes) {
        if (u.naam != naam) continue;
        ++kind.rondes;
        som += u.score;
        kind.laatste = u.tijd;
        kind.laatsteScores.push_back(u.score);
        for (const Plaatsing& p : u.plaatjes) {
            ++kind.gezien[static_cast<std::size_t>(p.aantal - 1)];
            kind.fout[static_cast<std::size_t>(p.aantal - 1)] += p.zak != 0 && !p.goed;
        }
    }
    kind.gemiddelde = kind.rondes ? som / kind.rondes : 0;
    if (kind.laatsteScores.size() > ScoresInKaart)
        kind.laatsteScores.erase(kind.laatsteScores.begin(), kind.laatsteScores.end() - ScoresInKaart);
    return kind;
}

TEST_F(OverzichtTest, TheSumsAgreeWithEveryRoundCountedInMemory) {
    const std::vector<Uitslag> alle = Rondjes(0, 90);
    const std::vector<Uitslag> eerst(alle.begin(), alle.begin() + 60), daarna(alle.begin() + 60, alle.end());
    const auto schrijf = [](const std::filesystem::path& pad, const std::vector<Uitslag>& rondes) {
        Uitslagenboek boek(pad, Moment());
        for (const Uitslag& u : rondes) ASSERT_TRUE(boek.Schrijf(u));
    };
    struct Geval {
        const char* naam;
        std::function<void(const std::filesystem::path&)> maak;
        bool sommen;                   // the book keeps them now
        std::vector<Uitslag> rondes;   // what is in it
    };
    const Geval gevallen[] = {
        {"a new book, read from its rounds", [&](const auto& pad) { schrijf(pad, alle); }, false, alle},
        {"opened again: sums from its rounds, then kept by the book",
         [&](const auto& pad) {
             schrijf(pad, eerst);
             schrijf(pad, daarna);
         },
         true, alle},
        {"a version-1 file of an earlier release",
         [&](const auto& pad) {
             SchrijfVersie1(pad, eerst);
             schrijf(pad, daarna);
         },
         true, alle},
        {"a child removed",
         [&](const auto& pad) {
             schrijf(pad, eerst);
             schrijf(pad, daarna);
             ASSERT_TRUE(Uitslagenboek(pad, Moment()).Verwijder(QStringLiteral("Bram")));
         },
         true,
         [&] {
             std::vector<Uitslag> zonder;
             for (const Uitslag& u : alle)
                 if (u.naam != QStringLiteral("Bram")) zonder.push_back(u);
             return zonder;
         }()},
    };
    int nummer = 0;
    for (const Geval& g : gevallen) {
        const std::filesystem::path pad = map / std::to_string(++nummer) / "uitslagen.sqlite";
        std::filesystem::create_directories(pad.parent_path());
        g.maak(pad);
        const Leesverbinding verbinding(QFile::decodeName(pad.c_str()), 100);
        ASSERT_TRUE(verbinding.open()) << g.naam;
        EXPECT_EQ(HeeftSommen(verbinding.database()), g.sommen) << g.naam;
        std::vector<Kindoverzicht> kinderen;
        ASSERT_TRUE(LeesOverzicht(verbinding.database(), kinderen)) << g.naam;
        std::set<QString> namen;
        for (const Uitslag& u : g.rondes) namen.insert(u.naam);
        ASSERT_EQ(kinderen.size(), namen.size()) << g.naam;
        for (const Kindoverzicht& kind : kinderen) {
            const Kindoverzicht verwacht = Geteld(g.rondes, kind.naam);
            EXPECT_EQ(kind.rondes, verwacht.rondes) << g.naam;
            EXPECT_EQ(kind.laatste, verwacht.laatste) << g.naam;
            EXPECT_DOUBLE_EQ(kind.gemiddelde, verwacht.gemiddelde) << g.naam;
            EXPECT_EQ(kind.laatsteScores, verwacht.laatsteScores) << g.naam;
            EXPECT_EQ(kind.gezien, verwacht.gezien) << g.naam << " " << kind.naam.toStdString();
            EXPECT_EQ(kind.fout, verwacht.fout) << g.naam << " " << kind.naam.toStdString();
        }
        EXPECT_EQ(Uitslagenboek(pad, Moment(), false).Rondes(), g.rondes) << g.naam << ": every round kept";
    }
}

// A version-1 file is brought up to this version and gets its sums without a round lost or
// changed; its rounds have no bag counts and no times.
TEST_F(OverzichtTest, AVersion1FileKeepsEveryRoundWhenItGetsItsSums) {
    const std::filesystem::path pad = map / "uitslagen.sqlite";
    const std::vector<Uitslag> rondes = Rondjes(0, 40);
    SchrijfVersie1(pad, rondes);
    {
        Uitslagenboek boek(pad, Moment());
        ASSERT_TRUE(boek.open());
        EXPECT_TRUE(HeeftSommen(boek.database()));
        EXPECT_EQ(boek.Rondes(), rondes);
        QSqlQuery q(boek.database());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), BoekVersie);
    }
    // Opened again, nothing is added twice.
    Uitslagenboek boek(pad, Moment());
    std::vector<Kindoverzicht> kinderen = MaakOverzicht(boek);
    int samen = 0;
    for (const Kindoverzicht& kind : kinderen) samen += kind.rondes;
    EXPECT_EQ(samen, 40);
}

// A book of a newer release is not added to: its schema is its own.
TEST_F(OverzichtTest, ABookOfANewerReleaseGetsNoSums) {
    const std::filesystem::path pad = map / "uitslagen.sqlite";
    SchrijfVersie1(pad, Rondjes(0, 3));
    {
        const Leesverbinding verbinding(QFile::decodeName(pad.c_str()), 100);
        ASSERT_TRUE(
            QSqlQuery(verbinding.database()).exec(QStringLiteral("PRAGMA user_version = %1").arg(BoekVersie + 1)));
    }
    { Uitslagenboek boek(pad, Moment()); }
    const Leesverbinding verbinding(QFile::decodeName(pad.c_str()), 100);
    EXPECT_FALSE(HeeftSommen(verbinding.database()));
}

TEST_F(OverzichtTest, PerChildTheRoundsTheLastTheMeanTheLastScoresAndTheConfusedCounts) {
    Uitslagenboek boek(map / "uitslagen.sqlite", Moment());
    // Bram: 25 rounds with 0..5 right in turn; the last is round 24 with 4 right.
    for (int r = 0; r < 25; ++r) ASSERT_TRUE(boek.Schrijf(Voorbeeld("Bram", r % 6, r)));
    // Ada: one round in which the 3 and the 4 went into a wrong bag and the 5 stayed.
    ASSERT_TRUE(boek.Schrijf(Voorbeeld("Ada", 2, 100)));

    const std::vector<Kindoverzicht> kinderen = MaakOverzicht(boek);
    ASSERT_EQ(kinderen.size(), 2u);
    const Kindoverzicht& ada = kinderen[0];
    EXPECT_EQ(ada.naam, QStringLiteral("Ada"));
    EXPECT_EQ(ada.rondes, 1);
    EXPECT_EQ(ada.laatste, Moment(100));
    EXPECT_DOUBLE_EQ(ada.gemiddelde, 4.0);
    EXPECT_EQ(ada.laatsteScores, std::vector<int>{4});
    EXPECT_EQ(ada.gezien, (std::array<int, 10>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ada.fout, (std::array<int, 10>{0, 0, 1, 1, 0, 0, 0, 0, 0, 0}))
        << "a picture left standing is no confusion";

    const Kindoverzicht& bram = kinderen[1];
    EXPECT_EQ(bram.rondes, 25);
    EXPECT_EQ(bram.laatste, Moment(24));
    double som = 0;
    std::vector<int> laatste;
    for (int r = 0; r < 25; ++r) som += 2 * (r % 6);
    for (int r = 5; r < 25; ++r) laatste.push_back(2 * (r % 6));
    EXPECT_DOUBLE_EQ(bram.gemiddelde, som / 25);
    EXPECT_EQ(bram.laatsteScores, laatste) << "the last twenty, oldest first";
    // Count n (1..4) is wrong in every round with fewer than n right: 0..5 right, in turn.
    EXPECT_EQ(bram.fout[0], 4 + 1) << "rounds with 0 right: r = 0, 6, 12, 18, 24";
    EXPECT_EQ(bram.gezien[0], 25);
}

// The list an adult looks a child up in: as a Dutch reader orders names, not by character code;
// and the child who played last is the one of the newest round, whatever the clock said.
TEST_F(OverzichtTest, ChildrenStandAsADutchReaderLooksThemUpAndTheLastToPlayIsKnown) {
    Uitslagenboek boek(map / "uitslagen.sqlite", Moment());
    const char* namen[] = {"vriendje",     "Zo\xc3\xab", "Bram",    "Ada",    "(Piet)",
                           "\xc3\x89mile", "eva",        "Kind 10", "Kind 2", "bram"};
    int minuut = 100;
    for (const char* naam : namen) ASSERT_TRUE(boek.Schrijf(Voorbeeld(QString::fromUtf8(naam), 1, minuut--)));
    std::vector<std::string> volgorde;
    const std::vector<Kindoverzicht> kinderen = MaakOverzicht(boek);
    for (const Kindoverzicht& kind : kinderen) volgorde.push_back(kind.naam.toStdString());
    EXPECT_EQ(volgorde, (std::vector<std::string>{"Ada", "bram", "Bram", "\xc3\x89mile", "eva", "Kind 2", "Kind 10",
                                                  "(Piet)", "vriendje", "Zo\xc3\xab"}));
    const int laatste = LaatstGespeeld(kinderen);
    ASSERT_GE(laatste, 0);
    EXPECT_EQ(kinderen[static_cast<std::size_t>(laatste)].naam, QStringLiteral("bram"))
        << "written last, though its clock said earliest";
    EXPECT_EQ(LaatstGespeeld({}), -1);
}

TEST(Csv, AHeaderAndOneLinePerPictureWithAwkwardNamesQuoted) {
    Uitslag ronde = Voorbeeld(QString::fromUtf8("Zo\xc3\xab \"Zus\"; de 2e"), 4);
    // The counts on the bags and each drop's time; an older round has neither.
    ronde.labels = {1, 2, 3};
    for (int i = 0; i < 4; ++i) ronde.plaatjes[static_cast<std::size_t>(i)].tijdMs = 1500 * (i + 1);
    const QByteArray csv = MaakCsv({ronde, Voorbeeld("Bram", 0, 61), Voorbeeld("Piet, Jan", 5, 62)}, QTimeZone(3600));
    const QByteArray verwacht =
        "\xEF\xBB\xBF"
        "naam;tijd;score;plaatje;aantal;zak;goed;aantal zak 1;aantal zak 2;aantal zak 3;ms tot vallen\r\n"
        "\"Zo\xc3\xab \"\"Zus\"\"; de 2e\";2026-12-16 14:20:00;8;1;1;1;ja;1;2;3;1500\r\n"
        "\"Zo\xc3\xab \"\"Zus\"\"; de 2e\";2026-12-16 14:20:00;8;2;2;2;ja;1;2;3;3000\r\n"
        "\"Zo\xc3\xab \"\"Zus\"\"; de 2e\";2026-12-16 14:20:00;8;3;3;3;ja;1;2;3;4500\r\n"
        "\"Zo\xc3\xab \"\"Zus\"\"; de 2e\";2026-12-16 14:20:00;8;4;4;1;ja;1;2;3;6000\r\n"
        "\"Zo\xc3\xab \"\"Zus\"\"; de 2e\";2026-12-16 14:20:00;8;5;5;;nee;1;2;3;\r\n"
        "Bram;2026-12-16 15:21:00;0;1;1;3;nee;;;;\r\n"
        "Bram;2026-12-16 15:21:00;0;2;2;3;nee;;;;\r\n"
        "Bram;2026-12-16 15:21:00;0;3;3;3;nee;;;;\r\n"
        "Bram;2026-12-16 15:21:00;0;4;4;3;nee;;;;\r\n"
        "Bram;2026-12-16 15:21:00;0;5;5;;nee;;;;\r\n"
        "\"Piet, Jan\";2026-12-16 15:22:00;10;1;1;1;ja;;;;\r\n"
        "\"Piet, Jan\";2026-12-16 15:22:00;10;2;2;2;ja;;;;\r\n"
        "\"Piet, Jan\";2026-12-16 15:22:00;10;3;3;3;ja;;;;\r\n"
        "\"Piet, Jan\";2026-12-16 15:22:00;10;4;4;1;ja;;;;\r\n"
        "\"Piet, Jan\";2026-12-16 15:22:00;10;5;5;2;ja;;;;\r\n";
    EXPECT_EQ(csv.toStdString(), verwacht.toStdString());
    const QByteArray regels = MaakCsv({Voorbeeld("a\nb", 1)}, QTimeZone::utc());
    EXPECT_TRUE(regels.contains("\"a\nb\"")) << "a line break inside a name stays inside its quotes";
}

// A child may type anything as a name; in the spreadsheet it must stay the text it was.
TEST(Csv, ANameThatLooksLikeAFormulaIsWrittenAsText) {
    struct Geval {
        const char* naam;
        const char* veld;   // how the line begins
    };
    for (const auto& g : {
             Geval{"=HYPERLINK(\"http://x\",\"klik\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"klik\"\")\";"},
             Geval{"=1+1", "'=1+1;"},
             Geval{"+31 6 1234", "'+31 6 1234;"},
             Geval{"-2+3", "'-2+3;"},
             Geval{"@SUM(A1)", "'@SUM(A1);"},
             Geval{"\t=1", "'\t=1;"},
             Geval{"\r=1", "\"'\r=1\";"},
             Geval{"Anne-Fleur", "Anne-Fleur;"},
             Geval{"Zo\xc3\xab=1", "Zo\xc3\xab=1;"},
             Geval{" =1", " =1;"},
         }) {
        const QByteArray csv = MaakCsv({Voorbeeld(QString::fromUtf8(g.naam), 1)}, QTimeZone::utc());
        const QByteArray regel = csv.mid(csv.indexOf("\r\n") + 2);
        EXPECT_TRUE(regel.startsWith(g.veld)) << g.naam << " became " << regel.left(60).toStdString();
    }
}

}   // namespace
