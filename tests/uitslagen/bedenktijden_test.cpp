// Guards what the game keeps for rounds that fit the child: the counts on the bags and each
// drop's time come back from the book and from the journal of waiting rounds as they were kept;
// a book of the first release is brought up to date with every round as it was, and is still
// read where it cannot be; and what an adult chose for a child holds, within what a round can
// show, and goes with the child's results.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/eerste_versie.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/oefenkeuze.h"
#include "uitslagen/overzicht.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"
#include "uitslagen/wachtrij.h"

namespace fs = std::filesystem;

namespace {

class Bedenktijden : public TijdelijkeMap {
protected:
    fs::path bestand = map / "uitslagen.sqlite";
};

// A round with the counts on its bags and every drop timed; the last picture stayed in the column.
Uitslag Getimed(const QString& naam, int minuten, std::array<int, 3> labels) {
    Uitslag u = Voorbeeld(naam, 3, minuten);
    u.labels = labels;
    for (int i = 0; i < PlaatjesPerRonde - 1; ++i)
        u.plaatjes[static_cast<std::size_t>(i)].tijdMs = 900 * (i + 1) + minuten;
    return u;
}

TEST_F(Bedenktijden, TheBagsAndTheTimesComeBackFromTheBookAndFromTheJournal) {
    const std::vector<Uitslag> rondes{Getimed("Ada", 0, {2, 9, 5}), Getimed("Bram", 1, {10, 1, 4}),
                                      Voorbeeld("Ada", 2, 2),   // kept without them
                                      Getimed("Zo\u00eb", 3, {3, 6, 8})};
    {
        Uitslagenboek boek(bestand, Moment());
        for (const Uitslag& u : rondes) ASSERT_TRUE(boek.Schrijf(u));
        EXPECT_EQ(boek.Rondes(), rondes);
        EXPECT_EQ(boek.Rondes(QStringLiteral("Ada")), (std::vector<Uitslag>{rondes[0], rondes[2]}));
    }
    const fs::path wachtrij = map / "wachtrij.json";
    std::deque<WachtendeRonde> wachtend;
    for (const Uitslag& u : rondes) wachtend.push_back({QStringLiteral("k%1").arg(wachtend.size()), u});
    ASSERT_TRUE(SchrijfWachtrij(wachtrij, wachtend));
    const std::deque<WachtendeRonde> terug = LeesWachtrij(wachtrij);
    ASSERT_EQ(terug.size(), rondes.size());
    for (std::size_t r = 0; r < rondes.size(); ++r) EXPECT_EQ(terug[r].uitslag, rondes[r]) << r;
}

// The journal an earlier release left, without bag counts or times, still goes in; a time or a
// bag count that no round can have makes a round that is no round.
TEST_F(Bedenktijden, AJournalOfTheEarlierReleaseIsReadAndNonsenseIsNot) {
    const fs::path wachtrij = map / "wachtrij.json";
    const auto rondeMet = [](const char* labels, const char* laatste) {
        return std::string(R"({"sleutel":"k","naam":"Ada","tijd":"2026-12-16T13:20:00.000Z","score":2,)") + labels +
               R"("plaatjes":[[1,1,true],[2,3,false],[3,3,false],[4,3,false],)" + laatste + "]}";
    };
    struct Geval {
        const char* labels;
        const char* laatste;
        bool gelezen;
    } const gevallen[] = {
        {"", "[5,0,false]", true},   // as the earlier release wrote it
        {R"("labels":[1,2,5],)", "[5,2,false,4100]", true},
        {R"("labels":[1,2],)", "[5,0,false]", false},
        {R"("labels":[1,2,11],)", "[5,0,false]", false},
        {"", "[5,2,false,-7]", false},
        {"", "[5,2,false,12,13]", false},
    };
    for (const Geval& g : gevallen) {
        std::ofstream(wachtrij) << R"({"versie":1,"rondes":[)" << rondeMet(g.labels, g.laatste) << "]}";
        const std::deque<WachtendeRonde> terug = LeesWachtrij(wachtrij);
        EXPECT_EQ(terug.size(), g.gelezen ? 1u : 0u) << g.labels << g.laatste;
        if (!terug.empty() && *g.labels == 0) {
            EXPECT_EQ(terug[0].uitslag.labels, (std::array<int, 3>{}));
            EXPECT_EQ(terug[0].uitslag.plaatjes[4].tijdMs, -1);
        }
    }
}

TEST_F(Bedenktijden, ABookOfTheFirstReleaseKeepsEveryRoundAndTakesTimesFromNowOn) {
    std::vector<Uitslag> oud;
    for (int r = 0; r < 30; ++r)
        oud.push_back(Voorbeeld(r % 2 ? QStringLiteral("Bram") : QStringLiteral("Ada"), r % 6, r));
    SchrijfVersie1(bestand, oud);
    {
        // Where it cannot be brought up to date, it is read as it is.
        const Leesverbinding alleenLezen(QFile::decodeName(bestand.c_str()), 100);
        std::vector<Uitslag> gelezen;
        ASSERT_TRUE(LoopRondes(alleenLezen.database(), [&](const Uitslag& u) {
            gelezen.push_back(u);
            return true;
        }));
        EXPECT_EQ(gelezen, oud);
    }
    const Uitslag nieuw = Getimed("Ada", 40, {4, 7, 1});
    {
        Uitslagenboek boek(bestand, Moment());
        ASSERT_TRUE(boek.toestand().bewaard) << boek.toestand().reden.toStdString();
        QSqlQuery q(boek.database());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), BoekVersie);
        EXPECT_EQ(boek.Rondes(), oud) << "every round as it was, without bag counts or times";
        ASSERT_TRUE(boek.Schrijf(nieuw));
    }
    Uitslagenboek boek(bestand, Moment());
    std::vector<Uitslag> alles = oud;
    alles.push_back(nieuw);
    EXPECT_EQ(boek.Rondes(), alles);
    int rondes = 0;
    for (const Kindoverzicht& kind : MaakOverzicht(boek)) rondes += kind.rondes;
    EXPECT_EQ(rondes, 31) << "the sums count every round once";
}

TEST_F(Bedenktijden, AnAdultsChoiceForAChildHoldsWithinWhatARoundCanShowAndGoesWithTheChild) {
    Uitslagenboek boek(bestand, Moment());
    ASSERT_TRUE(boek.Schrijf(Voorbeeld("Ada", 2)));
    struct Geval {
        const char* naam;
        Oefenkeuze gekozen;
        std::optional<Oefenkeuze> gelezen;   // none: no row, the default holds
    } const gevallen[] = {
        {"Ada", {true, 1, 5}, Oefenkeuze{true, 1, 5}},
        {"Bram", {false, 1, 10}, Oefenkeuze{false, 1, 10}},
        {"Zo'\"<b>", {true, 9, 9}, Oefenkeuze{true, 8, 10}},   // three counts at least
        {"Cas", {true, -4, 40}, std::nullopt},                 // all of 1..10: the default
        {"Dirk", {true, 5, 2}, Oefenkeuze{true, 5, 7}},
    };
    for (const Geval& g : gevallen)
        ASSERT_TRUE(BewaarOefenkeuze(boek.database(), QString::fromUtf8(g.naam), g.gekozen)) << g.naam;
    std::map<QString, Oefenkeuze> keuzes;
    ASSERT_TRUE(LeesOefenkeuzes(boek.database(), keuzes));
    for (const Geval& g : gevallen) {
        const auto gevonden = keuzes.find(QString::fromUtf8(g.naam));
        ASSERT_EQ(gevonden != keuzes.end(), g.gelezen.has_value()) << g.naam;
        if (g.gelezen) EXPECT_EQ(gevonden->second, *g.gelezen) << g.naam;
    }
    // Back to the default: the row goes. Removing a child's results removes its choice.
    ASSERT_TRUE(BewaarOefenkeuze(boek.database(), QStringLiteral("Bram"), {}));
    ASSERT_TRUE(boek.Verwijder(QStringLiteral("Ada")));
    keuzes.clear();
    ASSERT_TRUE(LeesOefenkeuzes(boek.database(), keuzes));
    std::vector<QString> over;
    for (const auto& [naam, keuze] : keuzes) over.push_back(naam);
    EXPECT_EQ(over, (std::vector<QString>{QStringLiteral("Dirk"), QString::fromUtf8("Zo'\"<b>")}));
}

// What the dealer learns from at the start is read on the writer's thread: every round once, in
// the book or still waiting, with how many of this run's rounds it holds; a long read stops when
// the game ends, so that the end never waits for it.
TEST_F(Bedenktijden, TheWritersReadSeesEveryRoundOnceAndEndsWithTheGame) {
    {
        Uitslagenboek boek(bestand, Moment());
        ASSERT_TRUE(boek.Schrijf(Voorbeeld("Ada", 1)));
        ASSERT_TRUE(boek.Schrijf(Voorbeeld("Bram", 2, 1)));
    }
    const auto begin = std::chrono::steady_clock::now();
    {
        Uitslagschrijver schrijver(bestand, Moment());
        schrijver.Bewaar(Getimed("Ada", 2, {1, 2, 3}));
        std::promise<std::pair<std::vector<Uitslag>, std::size_t>> gelezen;
        schrijver.Lees([&gelezen](const Uitslagenboek& boek, const std::vector<Uitslag>& wachtend,
                                  std::size_t overhandigd, const std::atomic<bool>&) {
            std::vector<Uitslag> alles = boek.Rondes();
            alles.insert(alles.end(), wachtend.begin(), wachtend.end());
            gelezen.set_value({alles, overhandigd});
        });
        const auto [alles, overhandigd] = gelezen.get_future().get();
        EXPECT_EQ(alles,
                  (std::vector<Uitslag>{Voorbeeld("Ada", 1), Voorbeeld("Bram", 2, 1), Getimed("Ada", 2, {1, 2, 3})}));
        EXPECT_EQ(overhandigd, 1u);
        std::promise<void> bezig;
        schrijver.Lees(
            [&bezig](const Uitslagenboek&, const std::vector<Uitslag>&, std::size_t, const std::atomic<bool>& einde) {
                bezig.set_value();
                for (int ms = 0; ms < 30000 && !einde; ++ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
        bezig.get_future().wait();
        schrijver.Sluit();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5)) << "the end waited for the read";
}

// When an adult sets one end of the range, that end stays as set where it can and the other
// moves to keep three counts.
TEST(Oefenkeuzebereik, TheEndJustSetStaysAndTheOtherMoves) {
    const struct {
        Oefenkeuze gekozen;
        Houd houd;
        Oefenkeuze wordt;
    } gevallen[] = {
        {{true, 5, 6}, Houd::Van, {true, 5, 7}},   {{true, 5, 6}, Houd::Tot, {true, 4, 6}},
        {{false, 1, 2}, Houd::Tot, {false, 1, 3}}, {{true, 9, 10}, Houd::Van, {true, 8, 10}},
        {{true, 0, 11}, Houd::Tot, {true, 1, 10}}, {{true, 7, 4}, Houd::Tot, {true, 2, 4}},
        {{true, 2, 9}, Houd::Tot, {true, 2, 9}},   {{true, 2, 9}, Houd::Van, {true, 2, 9}},
    };
    for (const auto& g : gevallen) {
        const Oefenkeuze k = Geldig(g.gekozen, g.houd);
        EXPECT_EQ(k, g.wordt) << g.gekozen.van << ".." << g.gekozen.tot << (g.houd == Houd::Van ? " from" : " up to");
        EXPECT_GE(k.tot - k.van + 1, KleinsteBereik);
    }
}

}   // namespace
