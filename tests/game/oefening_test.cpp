// Guards the practice as the game plays it: a round of the results teaches as it was played (an
// older round without bag counts or times teaches less, never wrongly), the rounds of this run
// count once however late the book's lesson comes, a child without a name begins afresh, an
// adult's range and choice hold for every deal, and the marks an adult reads follow what a
// child can.
#include <gtest/gtest.h>

#include <set>

#include "game/oefening.h"
#include "tests/gedeeld/oefenleerling.h"

namespace {

Uitslag Gespeeld(const char* naam, std::array<int, 3> labels, std::array<int, 5> aantallen, int goed, int msPer) {
    Uitslag u{QString::fromUtf8(naam), QDateTime(), 0, {}, labels};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto zak =
            static_cast<std::size_t>(std::find(labels.begin(), labels.end(), aantallen[i]) - labels.begin());
        const bool juist = static_cast<int>(i) < goed;
        u.plaatjes[i] = {aantallen[i], static_cast<int>(juist ? zak : (zak + 1) % 3) + 1, juist,
                         msPer * static_cast<int>(i + 1)};
        u.score += juist ? 2 : 0;
    }
    return u;
}

TEST(Oefening, ARoundOfTheResultsTeachesAsItWasPlayedAndAnOlderOneWithWhatItKept) {
    Uitslag nieuw = Gespeeld("Ada", {4, 9, 2}, {4, 4, 9, 2, 9}, 3, 1200);
    nieuw.plaatjes[4] = {9, 0, false, -1};   // left in the column
    NagekekenRonde r = AlsOefenronde(nieuw);
    EXPECT_EQ(r.kind, "Ada");
    EXPECT_EQ(r.labels, (std::array<int, 3>{4, 9, 2}));
    EXPECT_EQ(r.aantallen, (std::array<int, 5>{4, 4, 9, 2, 9}));
    EXPECT_EQ(r.goed, (std::array<bool, 5>{true, true, true, false, false}));
    EXPECT_EQ(r.tijdMs, (std::array<int, 5>{1200, 2400, 3600, 4800, -1}));

    struct Geval {
        std::array<int, 5> aantallen;
        std::array<int, 3> labels;   // what the round stands for
    } const ouder[] = {
        {{6, 2, 6, 8, 2}, {6, 2, 8}},
        {{5, 5, 3, 3, 5}, {5, 3, 5}},   // a bag without a picture: no label far from the others
        {{7, 7, 7, 7, 7}, {7, 7, 7}},
    };
    for (const Geval& g : ouder) {
        Uitslag oud{QStringLiteral("Bram"), QDateTime(), 0, {}, {}};
        for (std::size_t i = 0; i < 5; ++i) oud.plaatjes[i] = {g.aantallen[i], i == 1 ? 0 : 1, i == 0};
        r = AlsOefenronde(oud);
        EXPECT_EQ(r.labels, g.labels) << g.aantallen[0];
        EXPECT_EQ(SoortVan(r.labels, r.aantallen), Rondesoort::Gewoon) << g.aantallen[0];
        // Every drop half the time allowed after the one before: worth half a quick drop.
        EXPECT_EQ(r.tijdMs, (std::array<int, 5>{10000, -1, 20000, 30000, 40000})) << g.aantallen[0];
    }
    // The same round all right, quick and with its time kept, or kept without times.
    const Uitslag snel = Gespeeld("C", {3, 6, 9}, {3, 6, 9, 3, 6}, 5, 500);
    Uitslag zonderTijd = snel;
    zonderTijd.labels = {};
    for (Plaatsing& p : zonderTijd.plaatjes) p.tijdMs = -1;
    EXPECT_EQ(AlsOefenronde(zonderTijd).labels, snel.labels);
    Oefenpeilen a, b;
    a.Werkbij(AlsOefenronde(zonderTijd));
    b.Werkbij(AlsOefenronde(snel));
    EXPECT_GT(b.Kind("C").peil.waarde, a.Kind("C").peil.waarde) << "a quick right drop teaches more";
    EXPECT_GT(a.Kind("C").peil.waarde, Kindpeil::BeginPeilKind) << "but a right one without its time still counts";
}

// The book's rounds as one sequence, and the rounds of this run after them.
std::vector<Uitslag> Boek() {
    std::vector<Uitslag> rondes;
    for (int r = 0; r < 12; ++r) {
        rondes.push_back(Gespeeld("Ada", {2, 5, 8}, {2, 5, 8, 5, 2}, 5, 900));
        rondes.push_back(Gespeeld("vriendje", {1, 6, 10}, {10, 10, 6, 1, 6}, 5, 700));
    }
    return rondes;
}

Oefenpeilen Herbouw(const std::vector<Uitslag>& rondes) {
    Oefenpeilen p;
    for (const Uitslag& u : rondes) p.Werkbij(AlsOefenronde(u));
    return p;
}

TEST(Oefening, TheRoundsOfThisRunCountOnceHoweverLateTheBooksLessonComes) {
    const std::vector<Uitslag> boek = Boek();
    const Uitslag een = Gespeeld("Ada", {3, 4, 7}, {3, 4, 7, 7, 3}, 1, 4000);
    const Uitslag twee = Gespeeld("Ada", {1, 2, 3}, {1, 2, 3, 3, 1}, 2, 3000);
    for (const std::size_t gezien : {0u, 1u, 2u}) {
        auto post = std::make_shared<Lespost>();
        ZaadToeval toeval(1);
        Oefening oefening(toeval, post);
        oefening.ZetKind(QStringLiteral("Ada"), false);
        oefening.Nagekeken(een);
        oefening.Nagekeken(twee);
        // The lesson holds the book and the first `gezien` rounds of this run.
        std::vector<Uitslag> inBoek = boek;
        for (std::size_t r = 0; r < gezien; ++r) inBoek.push_back(r == 0 ? een : twee);
        post->Geef({Herbouw(inBoek), {}, gezien});
        oefening.HaalLes();
        std::vector<Uitslag> alles = boek;
        alles.push_back(een);
        alles.push_back(twee);
        const Oefenpeilen verwacht = Herbouw(alles);
        EXPECT_EQ(oefening.kind().rondes, verwacht.Kind("Ada").rondes) << gezien;
        EXPECT_DOUBLE_EQ(oefening.kind().peil.waarde, verwacht.Kind("Ada").peil.waarde) << gezien;
        EXPECT_DOUBLE_EQ(oefening.peilen().items.aantal[6].waarde, verwacht.items.aantal[6].waarde) << gezien;
    }
}

TEST(Oefening, AChildWithoutANameBeginsAfreshAndANamedChildGoesOn) {
    for (const bool lesVooraf : {true, false}) {
        auto post = std::make_shared<Lespost>();
        ZaadToeval toeval(2);
        Oefening oefening(toeval, post);
        if (lesVooraf) {
            post->Geef({Herbouw(Boek()), {}, 0});
            oefening.HaalLes();
        }
        oefening.ZetKind(QStringLiteral("vriendje"), true);
        oefening.Nagekeken(Gespeeld("vriendje", {1, 2, 3}, {1, 1, 2, 3, 3}, 2, 5000));
        if (!lesVooraf) post->Geef({Herbouw(Boek()), {}, 0});
        oefening.HaalLes();
        EXPECT_EQ(oefening.kind().rondes, 1) << "only this run's round, lesson first: " << lesVooraf;
        oefening.ZetKind(QStringLiteral("vriendje"), true);
        EXPECT_EQ(oefening.kind().rondes, 1) << "set again while it plays, it goes on";
        EXPECT_EQ(oefening.peilen().Kind("Ada").rondes, 12) << lesVooraf;
    }
}

// An adult removed the child's results while it plays: it goes on as a new child, and a lesson
// that comes later does not bring back what was removed.
TEST(Oefening, AChildWhoseResultsAreRemovedGoesOnAsANewOne) {
    for (const bool lesVooraf : {true, false}) {
        auto post = std::make_shared<Lespost>();
        ZaadToeval toeval(5);
        Oefening oefening(toeval, post);
        if (lesVooraf) {
            post->Geef({Herbouw(Boek()), {}, 0});
            oefening.HaalLes();
        }
        oefening.ZetKind(QStringLiteral("Ada"), false);
        oefening.ZetKeuze(QStringLiteral("Ada"), {true, 1, 4});
        oefening.Nagekeken(Gespeeld("Ada", {1, 2, 3}, {1, 1, 2, 3, 3}, 5, 800));
        oefening.Vergeet(QStringLiteral("Ada"));
        EXPECT_EQ(oefening.kind().rondes, 0) << lesVooraf;
        EXPECT_EQ(oefening.keuze(), Oefenkeuze{}) << lesVooraf;
        oefening.Nagekeken(Gespeeld("Ada", {1, 2, 3}, {1, 1, 2, 3, 3}, 2, 800));
        if (!lesVooraf) post->Geef({Herbouw(Boek()), {}, 0});
        oefening.HaalLes();
        EXPECT_EQ(oefening.kind().rondes, 1) << "only the round since: " << lesVooraf;
        EXPECT_EQ(oefening.peilen().Kind("vriendje").rondes, 12) << lesVooraf;
    }
}

TEST(Oefening, AnAdultsRangeAndChoiceHoldForEveryDeal) {
    struct Geval {
        Oefenkeuze keuze;
        bool vanBoek;   // chosen earlier, in the book; else in this run
    } const gevallen[] = {{{true, 1, 5}, true}, {{true, 6, 8}, false}, {{false, 1, 10}, true}, {{false, 3, 6}, false}};
    for (const Geval& g : gevallen) {
        auto post = std::make_shared<Lespost>();
        ZaadToeval toeval(3);
        Oefening oefening(toeval, post);
        oefening.ZetKind(QStringLiteral("Ada"), false);
        std::map<QString, Oefenkeuze> inBoek;
        if (g.vanBoek)
            inBoek[QStringLiteral("Ada")] = g.keuze;
        else
            oefening.ZetKeuze(QStringLiteral("Ada"), g.keuze);
        // A lesson that comes after a choice made in this run does not undo it.
        post->Geef({Herbouw(Boek()), inBoek, 0});
        std::set<int> getoond;
        for (int r = 0; r < 300; ++r) {
            const Deling d = oefening.Volgende();
            EXPECT_TRUE(d.alleLabels);
            const std::set<int> labels(d.aantallen.begin(), d.aantallen.end());
            ASSERT_EQ(labels.size(), 3u) << "three different counts";
            for (const int l : labels) {
                ASSERT_GE(l, g.keuze.van);
                ASSERT_LE(l, g.keuze.tot);
                getoond.insert(l);
            }
            for (const int z : d.zakVan) ASSERT_TRUE(z >= 0 && z < 3);
        }
        EXPECT_EQ(oefening.keuze(), g.keuze);
        // Drawn at random, a new child meets every count of its range; fitted, not the hardest.
        if (!g.keuze.aanpassen) EXPECT_EQ(getoond.size(), static_cast<std::size_t>(g.keuze.tot - g.keuze.van + 1));
        if (g.keuze.aanpassen && g.keuze.tot == 10) EXPECT_EQ(getoond.count(10), 0u);
    }
}

TEST(Oefening, TheMarksFollowWhatAChildCan) {
    struct Geval {
        double vermogen;
        int zekerTot;    // at least 1..this sure
        int nietVanaf;   // from this count on, not yet within reach (11: all within reach)
    } const gevallen[] = {{4.5, 10, 11}, {1.0, 4, 11}, {-2.0, 0, 7}};
    for (const Geval& g : gevallen) {
        ZaadToeval toeval(4);
        Oefenpeilen peilen;
        // A class before it, so that the counts' ratings have learned.
        for (int k = 0; k < 60; ++k)
            LaatSpelen(peilen, -2.5 + 5.5 * (k % 12) / 11.0, "kind " + std::to_string(k), 25, true, toeval);
        LaatSpelen(peilen, g.vermogen, "Ada", 40, true, toeval);
        const auto stand = Stand(peilen.Kind("Ada"), peilen.items);
        for (int n = 1; n <= g.zekerTot; ++n)
            EXPECT_EQ(stand[static_cast<std::size_t>(n - 1)], Beheersing::Zeker) << g.vermogen << " " << n;
        for (int n = g.nietVanaf; n <= 10; ++n)
            EXPECT_EQ(stand[static_cast<std::size_t>(n - 1)], Beheersing::NogNiet) << g.vermogen << " " << n;
    }
}

// A child who drops every picture of 1 to 3 right and every other one wrong counts surely to 3,
// whatever the one rating of the child makes of it.
TEST(Oefening, AChildsOwnRecordOfACountSaysWhatItCountsSurely) {
    Oefenpeilen peilen;
    for (int r = 0; r < 40; ++r) {
        const std::array<int, 3> l{1 + r % 10, 1 + (r + 1 + r % 4) % 10, 1 + (r + 5 + r % 3) % 10};
        // Beside a child who drops every picture right: the ratings of the counts learn from both.
        for (const char* naam : {"Ada", "Daan"}) {
            Uitslag u{QString::fromUtf8(naam), QDateTime(), 0, {}, l};
            for (std::size_t i = 0; i < 5; ++i) {
                const int n = l[i % 3];
                const bool goed = n <= 3 || *naam == 'A';
                u.plaatjes[i] = {n, static_cast<int>(goed ? i % 3 : (i + 1) % 3) + 1, goed,
                                 1500 * static_cast<int>(i + 1)};
            }
            peilen.Werkbij(AlsOefenronde(u));
        }
    }
    const auto stand = Stand(peilen.Kind("Daan"), peilen.items);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(stand[static_cast<std::size_t>(n - 1)], Beheersing::Zeker) << n;
    for (int n = 4; n <= 10; ++n) EXPECT_EQ(stand[static_cast<std::size_t>(n - 1)], Beheersing::NogNiet) << n;
}

}   // namespace
