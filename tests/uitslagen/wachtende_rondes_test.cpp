// Guards the rounds that the book cannot take at once: while another program holds the file
// (from before the game starts, or from the middle of it) the rounds wait, the state says how
// many and why, and the adult's screen is not held up; once the file is free they are in the
// book in the order they were checked, each once. A game that ends while the file is held ends
// within a moment and leaves them in a journal that the next start writes in and removes. A
// round in both the journal and the book (the answer of its write was lost) is not doubled; a
// journal that is no journal costs only its bad rounds; a book of the first version keeps
// every round when its rounds get their key.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <fstream>
#include <thread>

#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/eerste_versie.h"
#include "tests/uitslagen/slot.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/rondesleutel.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"
#include "uitslagen/wachtrij.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class WachtendeRondes : public TijdelijkeMap {
protected:
    fs::path bestand = map / "krimbodravel" / "uitslagen.sqlite";
    fs::path wachtrij = WachtrijBij(bestand);
    std::vector<Uitslag> Rondes(int aantal, int vanaf = 0) {
        std::vector<Uitslag> rondes;
        for (int i = vanaf; i < vanaf + aantal; ++i)
            rondes.push_back(Voorbeeld(QStringLiteral("kind %1").arg(i % 3), i % 6, i));
        return rondes;
    }
    std::vector<Uitslag> InHetBoek() {
        Uitslagenboek boek(bestand, Moment(), false);
        return boek.Rondes();
    }
};

// Waits, a few seconds at most, until the writer has nothing waiting.
bool AllesBewaard(Uitslagschrijver& schrijver) {
    schrijver.WachtTotBijgewerkt();
    for (auto grens = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < grens;) {
        const Toestand t = schrijver.toestand();
        if (t.bewaard && t.wachtend == 0) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

enum class Moment_ { VoorDeStart, TijdensHetSpel };
enum class Afloop { SlotLos, SpelEindigt };

struct Geval {
    const char* naam;
    Moment_ slotVanaf;
    Afloop afloop;
};

void PrintTo(const Geval& geval, std::ostream* uit) { *uit << geval.naam; }

class EenSlot : public WachtendeRondes, public ::testing::WithParamInterface<Geval> {};

TEST_P(EenSlot, EveryRoundGoesInOnceAndInOrderWhenTheFileIsFree) {
    const Geval& geval = GetParam();
    const std::vector<Uitslag> eerder = Rondes(2), tijdens = Rondes(5, 2);
    fs::create_directories(bestand.parent_path());
    std::optional<Slot> slot;
    if (geval.slotVanaf == Moment_::VoorDeStart) {
        slot.emplace(bestand);
        ASSERT_TRUE(slot->vast());
    }
    auto schrijver = std::make_unique<Uitslagschrijver>(bestand, Moment());
    if (geval.slotVanaf == Moment_::TijdensHetSpel) {
        for (const Uitslag& u : eerder) schrijver->Bewaar(u);
        ASSERT_TRUE(AllesBewaard(*schrijver));
        slot.emplace(bestand);
        ASSERT_TRUE(slot->vast());
    }
    for (const Uitslag& u : tijdens) schrijver->Bewaar(u);
    // The adult's screen asks while the file is held: it gets its answer, not a frozen window.
    const auto voor = std::chrono::steady_clock::now();
    schrijver->WachtTotBijgewerkt();
    EXPECT_LT(std::chrono::steady_clock::now() - voor, 3s);
    const Toestand t = schrijver->toestand();
    EXPECT_FALSE(t.bewaard);
    EXPECT_EQ(t.wachtend, 5);
    EXPECT_TRUE(t.reden.contains(QStringLiteral("bezet"))) << t.reden.toStdString();
    EXPECT_TRUE(t.reden.contains(QStringLiteral("5 rondes wachten"))) << t.reden.toStdString();
    std::vector<Uitslag> verwacht = geval.slotVanaf == Moment_::TijdensHetSpel ? eerder : std::vector<Uitslag>{};
    verwacht.insert(verwacht.end(), tijdens.begin(), tijdens.end());

    if (geval.afloop == Afloop::SpelEindigt) {
        const auto einde = std::chrono::steady_clock::now();
        schrijver.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - einde, Uitslagschrijver::Sluittijd + 800ms)
            << "the game ends at once";
        std::vector<Uitslag> bewaard;
        for (const WachtendeRonde& r : LeesWachtrij(wachtrij)) bewaard.push_back(r.uitslag);
        EXPECT_EQ(bewaard, tijdens) << "the waiting rounds are in the journal";
        slot.reset();
        schrijver = std::make_unique<Uitslagschrijver>(bestand, Moment(60));
    } else {
        // A long while of play: the rounds are tried again more than once before the file is free.
        std::this_thread::sleep_for(700ms);
        slot.reset();
    }
    ASSERT_TRUE(AllesBewaard(*schrijver)) << schrijver->toestand().reden.toStdString();
    schrijver.reset();
    EXPECT_EQ(InHetBoek(), verwacht);
    EXPECT_FALSE(fs::exists(wachtrij)) << "nothing waits any more";
}

const Geval gevallen[] = {
    {"SlotTijdensHetSpel", Moment_::TijdensHetSpel, Afloop::SlotLos},
    {"SlotVoorDeStart", Moment_::VoorDeStart, Afloop::SlotLos},
    {"SpelEindigtTijdensSlot", Moment_::TijdensHetSpel, Afloop::SpelEindigt},
    {"SpelEindigtMetSlotVanafDeStart", Moment_::VoorDeStart, Afloop::SpelEindigt},
};

INSTANTIATE_TEST_SUITE_P(Uitslagen, EenSlot, ::testing::ValuesIn(gevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_F(WachtendeRondes, ARoundInTheJournalAndTheBookAlreadyIsNotKeptTwice) {
    const std::vector<Uitslag> rondes = Rondes(4);
    std::deque<WachtendeRonde> wachtend;
    for (std::size_t i = 0; i < rondes.size(); ++i)
        wachtend.push_back({QStringLiteral("sleutel-%1").arg(i), rondes[i]});
    {
        // The first two went in, and then the game was killed before its journal followed.
        Uitslagenboek boek(bestand, Moment());
        ASSERT_TRUE(boek.Schrijf(rondes[0], wachtend[0].sleutel));
        ASSERT_TRUE(boek.Schrijf(rondes[1], wachtend[1].sleutel));
        ASSERT_TRUE(boek.Schrijf(rondes[1], wachtend[1].sleutel)) << "a round already in counts as kept";
    }
    ASSERT_TRUE(SchrijfWachtrij(wachtrij, wachtend));
    struct stat st {};
    ASSERT_EQ(::stat(wachtrij.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the journal is for this user alone";
    {
        Uitslagschrijver schrijver(bestand, Moment(1));
        ASSERT_TRUE(AllesBewaard(schrijver));
    }
    EXPECT_EQ(InHetBoek(), rondes);
    EXPECT_FALSE(fs::exists(wachtrij));
}

TEST_F(WachtendeRondes, AJournalThatIsNoJournalCostsOnlyItsBadRounds) {
    const std::vector<Uitslag> rondes = Rondes(2);
    fs::create_directories(bestand.parent_path());
    ASSERT_TRUE(SchrijfWachtrij(wachtrij, {{QStringLiteral("a"), rondes[0]}, {QStringLiteral("b"), rondes[1]}}));
    std::ifstream in(wachtrij);
    std::string tekst{std::istreambuf_iterator<char>(in), {}};
    // The second round's count becomes one no picture has.
    const std::size_t plek = tekst.rfind("\"plaatjes\"");
    ASSERT_NE(plek, std::string::npos);
    const std::size_t cijfer = tekst.find_first_of("0123456789", plek);
    tekst.replace(cijfer, 1, "99");
    std::ofstream(wachtrij) << tekst;
    EXPECT_EQ(LeesWachtrij(wachtrij).size(), 1u);
    for (const char* onzin : {"", "{", "[1,2,3]", "\xff\xfe", "{\"rondes\": 7}"}) {
        std::ofstream(wachtrij, std::ios::binary) << onzin;
        EXPECT_TRUE(LeesWachtrij(wachtrij).empty()) << onzin;
    }
    std::ofstream(wachtrij, std::ios::binary) << std::string(5 * 1024 * 1024, '[');
    EXPECT_TRUE(LeesWachtrij(wachtrij).empty()) << "an absurdly large journal is not read";
    // A pipe or a folder in its place: read, a pipe would wait for ever and hold up every round.
    for (const bool pijp : {true, false}) {
        fs::remove_all(wachtrij);
        ASSERT_TRUE(pijp ? ::mkfifo(wachtrij.c_str(), 0600) == 0 : fs::create_directory(wachtrij));
        EXPECT_TRUE(LeesWachtrij(wachtrij).empty()) << (pijp ? "a pipe" : "a folder");
    }
}

TEST_F(WachtendeRondes, ABookOfTheFirstVersionKeepsEveryRoundWhenItsRoundsGetTheirKey) {
    fs::create_directories(bestand.parent_path());
    SchrijfVersie1(bestand, {Voorbeeld("Ada", 3), Voorbeeld("Bram", 5, 1)});
    const std::vector<Uitslag> oud = InHetBoek();
    ASSERT_EQ(oud.size(), 2u);
    const Uitslag nieuw = Voorbeeld("Ada", 4, 10);
    {
        Uitslagenboek boek(bestand, Moment());
        ASSERT_TRUE(boek.toestand().bewaard) << boek.toestand().reden.toStdString();
        QSqlQuery q(boek.database());
        EXPECT_TRUE(HeeftRondesleutel(q));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), BoekVersie);
        q.finish();
        ASSERT_TRUE(boek.Schrijf(nieuw, QStringLiteral("k")));
        ASSERT_TRUE(boek.Schrijf(nieuw, QStringLiteral("k")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
    }
    std::vector<Uitslag> verwacht = oud;
    verwacht.push_back(nieuw);
    EXPECT_EQ(InHetBoek(), verwacht);
}

}   // namespace
