// Guards the background music as the child meets it through the music icons and the tune
// panel: the start-up tune as the run begins, the toggle,
// "O.K." that always ends with the chosen tune playing (tune 7 when nothing was chosen), the
// chosen tune played 20 times in a row, and tune paths built below the current directory
// exactly as their pieces come.
#include <gtest/gtest.h>

#include "sound/muziek.h"
#include "tests/gedeeld/opname_mediaspeler.h"

namespace {

const std::string Map = "/tmp/ergens anders";

struct MuziekTest : ::testing::Test {
    OpnameMediaSpeler speler;
    Achtergrondmuziek host{speler, Map};
    // What "O.K." on the tune panel runs.
    void OK() {
        MuziekAanUit(host);
        SpeelKeuze(host);
    }
};

TEST_F(MuziekTest, TheRunsMusicBeginsWithTheStartUpTuneRepeatingAndTune7Chosen) {
    host.Laad();
    EXPECT_EQ(speler.toestand(), Speeltoestand::Speelt);
    EXPECT_EQ(speler.gestart, Map + "/Geluid/cooleys.mid");
    // Never a count of plays: the start-up tune goes on while the child plays.
    for (const std::string& oproep : speler.oproepen) EXPECT_NE(oproep.rfind("keer", 0), 0u) << oproep;
    speler.oproepen.clear();
    OK();
    EXPECT_EQ(speler.gestart, Map + "/Geluid/pipeswed.mid") << "with nothing chosen, O.K. plays tune 7";
}

TEST_F(MuziekTest, OKPlaysTheChosenTuneWhetherTheMusicWasOnOrOff) {
    struct Geval {
        int keuze;
        bool aan;
        const char* bestand;
    };
    for (const auto& g :
         {Geval{7, true, "/pipeswed.mid"}, Geval{7, false, "/pipeswed.mid"}, Geval{1, true, "/wilucome.mid"},
          Geval{5, false, "/duits.mid"}, Geval{6, true, "/singingrain.mid"}}) {
        host.Laad();
        if (!g.aan) MuziekAanUit(host);
        ASSERT_EQ(speler.toestand(), g.aan ? Speeltoestand::Speelt : Speeltoestand::Gestopt);
        host.keuze = g.keuze;
        speler.oproepen.clear();
        OK();
        EXPECT_EQ(speler.toestand(), Speeltoestand::Speelt) << g.keuze;
        EXPECT_EQ(speler.gestart, Map + "/Geluid" + g.bestand) << g.keuze;
        EXPECT_EQ(speler.oproepen.back(), "start");
        EXPECT_NE(std::find(speler.oproepen.begin(), speler.oproepen.end(), "keer 20"), speler.oproepen.end());
    }
}

TEST_F(MuziekTest, ChoosingChangesNothingHeardUntilOK) {
    host.Laad();
    speler.oproepen.clear();
    host.keuze = DeuntjeVanOptie(2);   // "kleine symfonie"
    EXPECT_TRUE(speler.oproepen.empty());
    EXPECT_EQ(speler.gestart, Map + "/Geluid/cooleys.mid");
    OK();
    EXPECT_EQ(speler.gestart, Map + "/Geluid/ballet.mid");
}

TEST_F(MuziekTest, EveryOptionCarriesItsTuneAndNoneTheStartUpTune) {
    // Option by option, top to bottom, the tune each one plays.
    const std::array<const char*, 7> tunes{"/duits.mid",     "/wilucome.mid", "/ballet.mid",     "/pipeswed.mid",
                                           "/furelise2.mid", "/highreel.mid", "/singingrain.mid"};
    for (int optie = 0; optie < 7; ++optie) {
        host.keuze = DeuntjeVanOptie(optie);
        OK();
        EXPECT_EQ(speler.gestart, Map + "/Geluid" + tunes[static_cast<std::size_t>(optie)]) << optie;
    }
    EXPECT_EQ(DeuntjeVanOptie(7), 0) << "no option plays the start-up tune";
}

TEST_F(MuziekTest, TheToggleActsOnlyOnPlayingOrStopped) {
    host.Laad();
    MuziekAanUit(host);
    EXPECT_EQ(speler.toestand(), Speeltoestand::Gestopt);
    MuziekAanUit(host);
    EXPECT_EQ(speler.toestand(), Speeltoestand::Speelt);
}

TEST_F(MuziekTest, TunePathsJoinTheirPiecesAsTheyCome) {
    Achtergrondmuziek schuin(speler, "/home/kind/");
    StartMuziek(schuin);
    EXPECT_EQ(speler.bestand, "/home/kind//Geluid/cooleys.mid");
    // A number outside 1..8 leaves the file name as it was.
    schuin.keuze = 9;
    SpeelKeuze(schuin);
    EXPECT_EQ(speler.bestand, "/home/kind//Geluid/cooleys.mid");
    schuin.keuze = 8;
    SpeelKeuze(schuin);
    EXPECT_EQ(speler.gestart, "/home/kind//Geluid/cooleys.mid");
}

}   // namespace
