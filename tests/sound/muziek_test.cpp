// Guards the background music as the child meets it through the music icons and the tune
// panel: the start-up tune from the host's load, the toggle on the two play states only,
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
    frmMuziek host{speler, Map};
    // What "O.K." on the tune panel runs.
    void OK() {
        MuziekAanUit(host);
        SpeelKeuze(host);
    }
};

TEST_F(MuziekTest, LoadingTheHostPlaysTheStartUpTune) {
    host.Form_Load();
    EXPECT_EQ(host.txtMuziek, "7");
    EXPECT_EQ(speler.oproepen,
              (std::vector<std::string>{"bestand " + Map + "/Geluid/cooleys.mid", "start", "stop", "start"}));
    EXPECT_EQ(speler.Speeltoestand(), MediaSpeler::Speelt);
    EXPECT_EQ(frmMuziek::Caption, "MUZIEK");
}

TEST_F(MuziekTest, OKPlaysTheChosenTuneWhetherTheMusicWasOnOrOff) {
    struct Geval {
        const char* keuze;
        bool aan;
        const char* bestand;
    };
    for (const auto& g :
         {Geval{"7", true, "/pipeswed.mid"}, Geval{"7", false, "/pipeswed.mid"}, Geval{"1", true, "/wilucome.mid"},
          Geval{"5", false, "/duits.mid"}, Geval{"6", true, "/singingrain.mid"}}) {
        host.Form_Load();
        if (!g.aan) MuziekAanUit(host);
        ASSERT_EQ(speler.Speeltoestand(), g.aan ? MediaSpeler::Speelt : MediaSpeler::Gestopt);
        host.txtMuziek = g.keuze;
        speler.oproepen.clear();
        OK();
        EXPECT_EQ(speler.Speeltoestand(), MediaSpeler::Speelt) << g.keuze;
        EXPECT_EQ(speler.gestart, Map + "/Geluid" + g.bestand) << g.keuze;
        EXPECT_EQ(speler.oproepen.back(), "start");
        EXPECT_NE(std::find(speler.oproepen.begin(), speler.oproepen.end(), "keer 20"), speler.oproepen.end());
    }
}

TEST_F(MuziekTest, ChoosingChangesNothingHeardUntilOK) {
    host.Form_Load();
    speler.oproepen.clear();
    host.txtMuziek = OptieTag(2);   // "kleine symfonie"
    EXPECT_EQ(host.txtMuziek, "2");
    EXPECT_TRUE(speler.oproepen.empty());
    EXPECT_EQ(speler.gestart, Map + "/Geluid/cooleys.mid");
    OK();
    EXPECT_EQ(speler.gestart, Map + "/Geluid/ballet.mid");
}

TEST_F(MuziekTest, EveryOptionCarriesItsTuneAndNoneTheStartUpTune) {
    const std::array<const char*, 7> tags{"5", "1", "2", "7", "4", "3", "6"};
    for (int optie = 0; optie < 7; ++optie) EXPECT_EQ(OptieTag(optie), tags[static_cast<std::size_t>(optie)]);
    for (int optie = 0; optie < 7; ++optie) {
        host.txtMuziek = OptieTag(optie);
        OK();
        EXPECT_NE(speler.gestart, Map + "/Geluid/cooleys.mid") << optie;
    }
}

TEST_F(MuziekTest, TheToggleActsOnlyOnPlayingOrStopped) {
    host.Form_Load();
    MuziekAanUit(host);
    EXPECT_EQ(speler.Speeltoestand(), MediaSpeler::Gestopt);
    MuziekAanUit(host);
    EXPECT_EQ(speler.Speeltoestand(), MediaSpeler::Speelt);
    for (const int toestand : {1, 3, 6, -1}) {
        speler.vast = toestand;
        speler.oproepen.clear();
        MuziekAanUit(host);
        EXPECT_TRUE(speler.oproepen.empty()) << "play state " << toestand;
    }
}

TEST_F(MuziekTest, TunePathsJoinTheirPiecesAsTheyCome) {
    frmMuziek schuin(speler, "/home/kind/");
    StartMuziek(schuin);
    EXPECT_EQ(speler.bestand, "/home/kind//Geluid/cooleys.mid");
    // A number outside 1..8 leaves the file name as it was.
    schuin.txtMuziek = "9";
    SpeelKeuze(schuin);
    EXPECT_EQ(speler.bestand, "/home/kind//Geluid/cooleys.mid");
    schuin.txtMuziek = "8";
    SpeelKeuze(schuin);
    EXPECT_EQ(speler.gestart, "/home/kind//Geluid/cooleys.mid");
}

TEST_F(MuziekTest, UnloadingStopsOnlyAPlayingTune) {
    host.Form_Load();
    speler.oproepen.clear();
    host.Form_Unload();
    EXPECT_EQ(speler.oproepen, std::vector<std::string>{"stop"});
    speler.oproepen.clear();
    host.Form_Unload();
    EXPECT_TRUE(speler.oproepen.empty());
}

}   // namespace
