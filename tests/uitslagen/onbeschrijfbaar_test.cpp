// Guards a book of results that is sound but cannot be written: in a read-only folder, as a
// read-only file, or on a disk that is full when the game starts. It is no damaged file: it is
// not put aside, its earlier rounds are read and shown, and the state says in plain Dutch that
// new rounds are not kept and why ("de schijf is vol", the folder that may only be read), with
// one line. The writer of the game says the same; its round waits instead of being lost, and
// goes in once the disk has room again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/meldingenteller.h"
#include "tests/uitslagen/schijven.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"
#include "uitslagen/wachtrij.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

struct Geval {
    const char* naam;
    // Makes the place of `bestand` unwritable; a mount to undo it, or nothing when not needed.
    std::function<std::unique_ptr<Koppeling>(const fs::path& bestand)> maak;
    const char* reden;    // what the state says why
    bool alleenAlsRoot;   // needs a mount of its own
};

void PrintTo(const Geval& geval, std::ostream* uit) { *uit << geval.naam; }

class Onbeschrijfbaar : public TijdelijkeMap, public ::testing::WithParamInterface<Geval> {
protected:
    // A folder of its own below the test's, so that a tmpfs can lie on it.
    fs::path bestand = map / "schijf" / "krimbodravel" / "uitslagen.sqlite";
    std::vector<Uitslag> eerder{Voorbeeld("Ada", 3), Voorbeeld("Bram", 5, 1), Voorbeeld("Ada", 1, 2)};
    std::unique_ptr<Koppeling> koppeling;   // goes before the test's folder does
};

// Fills the disk of `map` to the last byte.
void VulSchijf(const fs::path& map) {
    std::ofstream vul(map / "vulsel", std::ios::binary);
    const std::string blok(4096, 'x');
    while (vul.write(blok.data(), static_cast<std::streamsize>(blok.size()))) {
    }
}

TEST_P(Onbeschrijfbaar, TheEarlierRoundsAreShownAndTheStateSaysWhyNewOnesAreNotKept) {
    const Geval& geval = GetParam();
    if (geteuid() != 0 && geval.alleenAlsRoot) GTEST_SKIP() << "a disk of its own needs root";
    {
        Uitslagenboek boek(bestand, Moment());
        for (const Uitslag& u : eerder) ASSERT_TRUE(boek.Schrijf(u));
    }
    koppeling = geval.maak(bestand);
    if (geteuid() == 0) ASSERT_TRUE(koppeling) << "the test may not mount here";

    for (const bool herstel : {true, false}) {   // the writer's way and the adult's screen's way
        Meldingenteller meldingen;
        Uitslagenboek boek(bestand, Moment(), herstel);
        const Toestand& t = boek.toestand();
        EXPECT_TRUE(boek.open()) << t.reden.toStdString();
        EXPECT_EQ(boek.Rondes(), eerder) << "the earlier results are shown";
        EXPECT_FALSE(t.bewaard);
        EXPECT_TRUE(t.reden.contains(QString::fromUtf8(geval.reden))) << t.reden.toStdString();
        EXPECT_FALSE(t.reden.contains(QStringLiteral("beschadig"))) << t.reden.toStdString();
        EXPECT_TRUE(t.opzijGezet.isEmpty()) << "a sound file is not put aside";
        EXPECT_FALSE(boek.Schrijf(Voorbeeld("Cas", 2)));
        EXPECT_EQ(meldingen.aantal, 1) << meldingen.laatste.toStdString();
    }
    for (const auto& ding : fs::directory_iterator(bestand.parent_path()))
        EXPECT_EQ(ding.path().filename().string().find("kapot"), std::string::npos) << ding.path();

    Uitslagschrijver schrijver(bestand, Moment());
    schrijver.Bewaar(Voorbeeld("Cas", 2, 3));
    schrijver.WachtTotBijgewerkt();
    EXPECT_TRUE(schrijver.toestand().reden.contains(QString::fromUtf8(geval.reden)))
        << schrijver.toestand().reden.toStdString();
    EXPECT_EQ(schrijver.toestand().wachtend, 1) << "the round waits";
}

const Geval gevallen[] = {
    {"MapAlleenLezen",
     [](const fs::path& b) {
         if (geteuid() == 0) return Koppeling::AlleenLezen(b.parent_path());
         fs::permissions(b.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         return std::unique_ptr<Koppeling>();
     },
     "alleen gelezen", false},
    {"BestandAlleenLezen",
     [](const fs::path& b) {
         if (geteuid() == 0) return Koppeling::AlleenLezen(b);
         fs::permissions(b, fs::perms::owner_read);
         return std::unique_ptr<Koppeling>();
     },
     "mag niet beschreven worden", false},
    {"SchijfVolBijDeStart",
     [](const fs::path& b) {
         // The book moves onto a small disk of its own, which then fills up.
         const fs::path schijf = b.parent_path().parent_path() / "klein";
         auto koppeling = Koppeling::KleineSchijf(schijf, "512k");
         if (!koppeling) return koppeling;
         fs::create_directories(schijf / "krimbodravel");
         fs::copy_file(b, schijf / "krimbodravel" / b.filename());
         fs::remove_all(b.parent_path());
         fs::create_directory_symlink(schijf / "krimbodravel", b.parent_path());
         VulSchijf(schijf);
         return koppeling;
     },
     "de schijf is vol", true},
};

INSTANTIATE_TEST_SUITE_P(Uitslagen, Onbeschrijfbaar, ::testing::ValuesIn(gevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

}   // namespace
