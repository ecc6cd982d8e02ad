// Guards the results against bad files and full disks: a missing file is begun; a file that is
// no database (random bytes, cut short, a folder of that name, unreadable) moves aside under
// its date, a new book begins and takes rounds, and one line says so; a place that cannot be
// written (a read-only folder, a folder that is a file, a full disk) leaves the rounds unkept
// with one line and a reason for the adult, and writing goes on failing quietly, never
// throwing or hanging.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSqlQuery>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/meldingenteller.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/uitslagenboek.h"

namespace fs = std::filesystem;

namespace {

std::string Inhoud(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A sound book of `rondes` rounds, closed again.
void MaakBoek(const fs::path& bestand, int rondes) {
    Uitslagenboek boek(bestand, Moment());
    for (int i = 0; i < rondes; ++i) boek.Schrijf(Voorbeeld(QStringLiteral("kind %1").arg(i), i % 6));
}

enum class Uitkomst { Begonnen, OpzijGezet, NietBewaard };

struct Geval {
    const char* naam;
    std::function<void(const fs::path& map, const fs::path& bestand)> maak;
    Uitkomst uitkomst;
    bool nietAlsRoot;   // root reads and writes whatever its modes say: run as nobody
};

void PrintTo(const Geval& geval, std::ostream* uit) { *uit << geval.naam; }

class SlechtBestand : public TijdelijkeMap, public ::testing::WithParamInterface<Geval> {};

// Root reads and writes whatever a file's modes say, so a case about modes runs as the user
// nobody, in a folder of its own, and root comes back after it.
class AlsNiemand {
public:
    explicit AlsNiemand(const fs::path& map) {
        if (geteuid() != 0) return;
        constexpr uid_t Niemand = 65534;
        if (::chown(map.c_str(), Niemand, Niemand) != 0 || ::setegid(Niemand) != 0 || ::seteuid(Niemand) != 0) return;
        actief_ = true;
    }
    ~AlsNiemand() {
        if (actief_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
    }
    AlsNiemand(const AlsNiemand&) = delete;
    AlsNiemand& operator=(const AlsNiemand&) = delete;
    bool Gelukt() const { return actief_ || geteuid() != 0; }

private:
    bool actief_ = false;
};

TEST_P(SlechtBestand, TheGameGoesOnAndTheAdultIsTold) {
    const Geval& geval = GetParam();
    std::optional<AlsNiemand> niemand;
    if (geval.nietAlsRoot) niemand.emplace(map);
    if (niemand && !niemand->Gelukt()) GTEST_SKIP() << "file modes do not hold for root, and nobody is not here";
    const fs::path bestand = map / "kd" / "uitslagen.sqlite";
    fs::create_directories(bestand.parent_path());
    geval.maak(bestand.parent_path(), bestand);
    const std::string voor = fs::is_regular_file(bestand) ? Inhoud(bestand) : std::string();

    Meldingenteller meldingen;
    {
        Uitslagenboek boek(bestand, Moment());
        const Toestand& t = boek.toestand();
        switch (geval.uitkomst) {
            case Uitkomst::Begonnen:
                EXPECT_TRUE(t.bewaard);
                EXPECT_TRUE(t.opzijGezet.isEmpty());
                EXPECT_EQ(meldingen.aantal, 0);
                break;
            case Uitkomst::OpzijGezet: {
                EXPECT_TRUE(t.bewaard) << t.reden.toStdString();
                const fs::path opzij = QFile::encodeName(t.opzijGezet).toStdString();
                EXPECT_EQ(opzij.filename(), "uitslagen-kapot-2026-12-16-132000.sqlite");
                EXPECT_TRUE(fs::exists(opzij)) << "kept for rescue";
                if (!voor.empty()) {
                    EXPECT_EQ(Inhoud(opzij), voor);
                }
                EXPECT_EQ(meldingen.aantal, 1);
                EXPECT_TRUE(meldingen.laatste.contains(t.opzijGezet)) << meldingen.laatste.toStdString();
                break;
            }
            case Uitkomst::NietBewaard:
                EXPECT_FALSE(t.bewaard);
                EXPECT_FALSE(t.reden.isEmpty());
                EXPECT_EQ(meldingen.aantal, 1);
                break;
        }
        const bool bewaard = geval.uitkomst != Uitkomst::NietBewaard;
        EXPECT_EQ(boek.Schrijf(Voorbeeld("Ada", 3)), bewaard);
        EXPECT_EQ(boek.Schrijf(Voorbeeld("Ada", 4)), bewaard);
        EXPECT_EQ(boek.Rondes().size(), bewaard ? 2u : 0u);
    }
    EXPECT_LE(meldingen.aantal, 1) << "one line, not one a round";
    if (geval.uitkomst == Uitkomst::NietBewaard) return;
    Uitslagenboek weer(bestand, Moment(1));
    EXPECT_TRUE(weer.toestand().bewaard);
    EXPECT_TRUE(weer.toestand().opzijGezet.isEmpty()) << "the new book is sound";
    EXPECT_EQ(weer.Rondes().size(), 2u);
}

const Geval gevallen[] = {
    {"Ontbreekt", [](const fs::path&, const fs::path&) {}, Uitkomst::Begonnen, false},
    {"Leeg", [](const fs::path&, const fs::path& b) { std::ofstream{b}; }, Uitkomst::Begonnen, false},
    {"WillekeurigeBytes",
     [](const fs::path&, const fs::path& b) {
         std::mt19937 toeval(7);
         std::string bytes(20000, '\0');
         for (char& c : bytes) c = static_cast<char>(toeval());
         std::ofstream(b, std::ios::binary) << bytes;
     },
     Uitkomst::OpzijGezet, false},
    {"TekstBestand", [](const fs::path&, const fs::path& b) { std::ofstream(b) << "naam,score\nAda,8\n"; },
     Uitkomst::OpzijGezet, false},
    {"AfgeknotNaDeKop",
     [](const fs::path&, const fs::path& b) {
         MaakBoek(b, 300);
         fs::resize_file(b, fs::file_size(b) / 2);
     },
     Uitkomst::OpzijGezet, false},
    {"AfgeknotInDeKop",
     [](const fs::path&, const fs::path& b) {
         MaakBoek(b, 3);
         fs::resize_file(b, 50);
     },
     Uitkomst::OpzijGezet, false},
    {"EenMap", [](const fs::path&, const fs::path& b) { fs::create_directories(b / "binnen"); }, Uitkomst::OpzijGezet,
     false},
    {"Onleesbaar",
     [](const fs::path&, const fs::path& b) {
         MaakBoek(b, 2);
         fs::permissions(b, fs::perms::none);
     },
     Uitkomst::OpzijGezet, true},
    {"MapAlleenLezen",
     [](const fs::path& m, const fs::path&) { fs::permissions(m, fs::perms::owner_read | fs::perms::owner_exec); },
     Uitkomst::NietBewaard, true},
    {"MapIsEenBestand",
     [](const fs::path& m, const fs::path&) {
         fs::remove_all(m);
         std::ofstream(m) << "geen map";
     },
     Uitkomst::NietBewaard, false},
};

INSTANTIATE_TEST_SUITE_P(Uitslagen, SlechtBestand, ::testing::ValuesIn(gevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

class VolleSchijf : public TijdelijkeMap {};

TEST_F(VolleSchijf, RoundsBeyondTheRoomAreRefusedWithOneLineAndTheEarlierOnesStay) {
    const fs::path bestand = map / "uitslagen.sqlite";
    Meldingenteller meldingen;
    Uitslagenboek boek(bestand, Moment());
    boek.BeperkRuimte();
    int geschreven = 0;
    while (geschreven < 2000 && boek.Schrijf(Voorbeeld(QStringLiteral("kind %1").arg(geschreven), 2))) ++geschreven;
    ASSERT_LT(geschreven, 2000) << "the disk never filled";
    EXPECT_FALSE(boek.toestand().bewaard);
    EXPECT_EQ(boek.toestand().reden, QStringLiteral("de schijf is vol."));
    EXPECT_FALSE(boek.Schrijf(Voorbeeld("nog een", 2)));
    EXPECT_EQ(meldingen.aantal, 1);
    EXPECT_EQ(boek.Rondes().size(), static_cast<std::size_t>(geschreven)) << "no half round";
    QSqlQuery q(boek.database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
}

}   // namespace
