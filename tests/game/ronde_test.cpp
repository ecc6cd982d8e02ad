// Guards one round without windows: the deal (three different bag counts, five different
// kinds, every object belonging to a bag that carries its count, labels and file names),
// the drops into the bags, the check with its score out of 10, the reset before the next
// round, the drop sound read anew each round, and the turning title.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <unistd.h>

#include "game/ronde.h"
#include "tests/gedeeld/opname_speler.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/gedeeld/vaste_toeval.h"

namespace fs = std::filesystem;

namespace {

// Draws in one reset: the seed of the kinds (first round only), three bag counts
// (u * 10 + 1), then one bag per object (u * 3 + 1).
constexpr double Zak1 = 0.1, Zak2 = 0.5, Zak3 = 0.9;

class RondeTest : public TijdelijkeMap {
protected:
    void SetUp() override {
        fs::create_directories(map / "Geluid");
        SchrijfBlip("RIFF blip");
    }
    void SchrijfBlip(const std::string& inhoud) {
        std::ofstream(map / "Geluid" / "blip.wav", std::ios::binary) << inhoud;
    }
    std::string Beeld(const std::string& naam) const { return (map / "Beeld" / naam).string(); }
    Zak& zak(int n) { return ronde.Zakken[static_cast<std::size_t>(n - 1)]; }
    void Sleep(int voorwerp, int naarZak) {
        ronde.imgVoorwerp_MouseDown(voorwerp);
        ronde.lblZak_DragDrop(naarZak);
    }

    // Kinds 6, 1, 0, 3, 2 (bloem, appel, boom, huis, cd); counts 7, 1, 3; bags 1, 1, 2, 1, 2.
    VasteToeval toeval{0.5, 0.65, 0.0, 0.25, Zak1, Zak1, Zak2, Zak1, Zak2};
    OpnameSpeler speler;
    Ronde ronde{map, toeval, speler};
};

TEST_F(RondeTest, FirstDealFollowsTheDrawnFractions) {
    ronde.Form_Load();
    EXPECT_EQ(ronde.lstGetallen1, (std::vector<std::string>{"6", "1", "0", "3", "2"}));
    EXPECT_EQ(ronde.Aantal1, 7);
    EXPECT_EQ(ronde.Aantal2, 1);
    EXPECT_EQ(ronde.Aantal3, 3);
    const std::vector<std::pair<std::string, std::string>> voorwerpen{
        {"7bloem.gif", "7"}, {"7appel.gif", "7"}, {"1boom.gif", "1"}, {"7huis.gif", "7"}, {"1cd.gif", "1"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ronde.imgVoorwerp[i].Picture, Beeld(voorwerpen[i].first));
        EXPECT_EQ(ronde.imgVoorwerp[i].Tag, voorwerpen[i].second);
        EXPECT_TRUE(ronde.imgVoorwerp[i].Visible);
    }
    EXPECT_EQ(zak(1).lblGetal.Caption, "7 stuks");
    EXPECT_EQ(zak(1).img.Tag, "7");
    EXPECT_EQ(zak(2).lblGetal.Caption, "1 stuk");
    EXPECT_EQ(zak(2).img.Tag, "1");
    // Bag 3 got no object: it keeps its first label, and its tag agrees with that label.
    EXPECT_EQ(zak(3).lblGetal.Caption, "10 stuks");
    EXPECT_EQ(zak(3).img.Tag, "10");
    EXPECT_EQ(zak(1).img.Picture, Beeld("zak3.gif"));
    EXPECT_EQ(zak(2).img.Picture, Beeld("zak2.gif"));
    EXPECT_EQ(zak(3).img.Picture, Beeld("zak1.gif"));
    EXPECT_EQ(ronde.Blip, "RIFF blip");
}

TEST_F(RondeTest, UntouchedBagOfTheFirstRoundTakesAPictureOfTen) {
    ronde.Form_Load();
    // A picture of ten things, dropped where the label "10 stuks" says it belongs.
    ronde.imgVoorwerp[0].Tag = "10";
    Sleep(0, 3);
    ronde.cmdControleer_Click();
    EXPECT_TRUE(zak(3).imgDrop[0].Visible);
    EXPECT_EQ(ronde.lblScore.Caption, "2");
}

TEST_F(RondeTest, LabelsAndFileNamesForOneAndTen) {
    // Seed 0.4 gives kinds 5, 4, 7, 6, 1 (zon, boek, auto, bloem, appel); counts 1, 10, 4.
    VasteToeval t{0.4, 0.0, 0.95, 0.3, Zak1, Zak3, Zak2, Zak3, Zak3};
    Ronde r(map, t, speler);
    r.Form_Load();
    EXPECT_EQ(r.imgVoorwerp[0].Picture, Beeld("1zon.gif"));
    EXPECT_EQ(r.imgVoorwerp[2].Picture, Beeld("10auto.gif"));
    EXPECT_EQ(r.imgVoorwerp[2].Tag, "10");
    EXPECT_EQ(r.Zakken[0].lblGetal.Caption, "1 stuk");
    EXPECT_EQ(r.Zakken[1].lblGetal.Caption, "10 stuks");
    EXPECT_EQ(r.Zakken[2].lblGetal.Caption, "4 stuks");
    EXPECT_EQ(r.imgVoorwerp[4].Picture, Beeld("4appel.gif"));
}

TEST_F(RondeTest, EqualCountsAreDrawnAgain) {
    VasteToeval t{0.5, 0.5, 0.55, 0.1, /* again */ 0.2, 0.3, 0.2, /* again */ 0.2, 0.3, 0.45, Zak1};
    Ronde r(map, t, speler);
    r.Form_Load();
    EXPECT_EQ(r.Aantal1, 3);
    EXPECT_EQ(r.Aantal2, 4);
    EXPECT_EQ(r.Aantal3, 5);
    EXPECT_EQ(t.Trekkingen, 1 + 9 + 5);
    EXPECT_EQ(t.Zaaiingen, t.Trekkingen) << "every draw is preceded by a re-seed";
}

TEST(RondeInvarianten, HoldAfterEveryDealWithTheClock) {
    KlokToeval toeval;
    StilleSpeler speler;
    Ronde ronde("/spel", toeval, speler);
    std::set<int> gebruikteZakken;
    for (int rondeNr = 0; rondeNr < 300; ++rondeNr) {
        ronde.Form_Load();
        const std::set<int> aantallen{ronde.Aantal1, ronde.Aantal2, ronde.Aantal3};
        ASSERT_EQ(aantallen.size(), 3u);
        for (const int a : aantallen) ASSERT_TRUE(a >= 1 && a <= 10);
        const std::set<std::string> soorten(ronde.lstGetallen1.begin(), ronde.lstGetallen1.end());
        ASSERT_EQ(soorten.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            const auto& v = ronde.imgVoorwerp[i];
            int zakken = 0;
            for (std::size_t z = 0; z < 3; ++z) {
                if (ronde.Zakken[z].img.Tag != v.Tag) continue;
                ++zakken;
                gebruikteZakken.insert(static_cast<int>(z));
                const int a = std::stoi(v.Tag);
                ASSERT_EQ(ronde.Zakken[z].lblGetal.Caption, v.Tag + (a == 1 ? " stuk" : " stuks"));
            }
            ASSERT_GE(zakken, 1) << "object " << i << " has a bag with its count";
            ASSERT_EQ(fs::path(v.Picture).parent_path(), fs::path("/spel/Beeld"));
            ASSERT_EQ(fs::path(v.Picture).filename().string().rfind(v.Tag, 0), 0u);
        }
    }
    EXPECT_EQ(gebruikteZakken.size(), 3u) << "objects are spread over the bags";
}

TEST_F(RondeTest, LaterRoundsKeepTheLabelOfABagThatGetsNothing) {
    ronde.Form_Load();
    // Next round: kinds go on along the cycle; counts 2, 5, 9; every object into bag 2.
    toeval.Geef({0.1, 0.4, 0.8, Zak2, Zak2, Zak2, Zak2, Zak2});
    ronde.cmdVolgende_Click();
    EXPECT_EQ(zak(2).lblGetal.Caption, "5 stuks");
    EXPECT_EQ(zak(1).lblGetal.Caption, "7 stuks");
    EXPECT_EQ(zak(1).img.Tag, "7");
    EXPECT_EQ(zak(3).lblGetal.Caption, "10 stuks");
    EXPECT_EQ(zak(3).img.Tag, "10");
    EXPECT_EQ(ronde.lstGetallen1, (std::vector<std::string>{"7", "6", "1", "0", "3"}));
}

TEST_F(RondeTest, DropsFillSlotsAndTheCheckScoresOnlyRightBags) {
    ronde.Form_Load();
    Sleep(0, 1);   // 7 bloem: right
    Sleep(2, 1);   // 1 boom: wrong bag
    Sleep(4, 2);   // 1 cd: right
    EXPECT_EQ(zak(1).txtTeller, "2");
    EXPECT_EQ(zak(1).lblGetalb.Caption, "XX");
    EXPECT_EQ(zak(2).lblGetalb.Caption, "X");
    EXPECT_EQ(zak(1).imgDrop[1].Picture, Beeld("1boom.gif"));
    EXPECT_EQ(zak(1).imgDrop[1].Tag, "1");
    for (const int i : {0, 2, 4}) EXPECT_FALSE(ronde.imgVoorwerp[static_cast<std::size_t>(i)].Visible);
    EXPECT_TRUE(ronde.imgVoorwerp[1].Visible);
    for (auto& z : ronde.Zakken)
        for (auto& slot : z.imgDrop) EXPECT_FALSE(slot.Visible) << "nothing shows before the check";
    EXPECT_EQ(speler.gespeeld, std::vector<Geluidsclip>(3, "RIFF blip"));

    ronde.cmdControleer_Click();
    EXPECT_TRUE(zak(1).imgDrop[0].Visible);
    EXPECT_FALSE(zak(1).imgDrop[1].Visible);
    EXPECT_TRUE(zak(2).imgDrop[0].Visible);
    EXPECT_EQ(ronde.Score, 4);
    EXPECT_EQ(ronde.lblScore.Caption, "4");
    EXPECT_FALSE(ronde.cmdControleer.Visible);
    EXPECT_FALSE(ronde.cmdControleer.Enabled);
    EXPECT_TRUE(ronde.cmdVolgende.Visible && ronde.cmdVolgende.Enabled && ronde.cmdVolgende.Focus);
    for (const auto* l : {&ronde.lbl1, &ronde.lbl2, &ronde.lblScore, &ronde.lblMaxScore})
        EXPECT_TRUE(l->Visible);
    EXPECT_EQ(ronde.lblMaxScore.Caption, "10");
    for (auto& z : ronde.Zakken) EXPECT_EQ(z.lblGetalb.Caption, "");
}

TEST_F(RondeTest, AllRightScoresTenAndNothingDroppedScoresZero) {
    ronde.Form_Load();
    const int juisteZak[5] = {1, 1, 2, 1, 2};
    for (int i = 0; i < 5; ++i) Sleep(i, juisteZak[i]);
    ronde.cmdControleer_Click();
    EXPECT_EQ(ronde.lblScore.Caption, "10");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(zak(1).imgDrop[static_cast<std::size_t>(i)].Visible);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(zak(2).imgDrop[static_cast<std::size_t>(i)].Visible);

    toeval.Geef({0.1, 0.4, 0.8, Zak1});
    ronde.cmdVolgende_Click();
    ronde.cmdControleer_Click();
    EXPECT_EQ(ronde.lblScore.Caption, "0");
    for (auto& z : ronde.Zakken)
        for (auto& slot : z.imgDrop) EXPECT_FALSE(slot.Visible);
}

TEST_F(RondeTest, FiveDropsIntoOneBagFillItsSlotsInOrderAndASixthFillsNone) {
    ronde.Form_Load();
    for (const int i : {3, 0, 4, 1, 2}) Sleep(i, 3);
    const int volgorde[5] = {3, 0, 4, 1, 2};
    for (std::size_t s = 0; s < 5; ++s)
        EXPECT_EQ(zak(3).imgDrop[s].Picture, ronde.imgVoorwerp[static_cast<std::size_t>(volgorde[s])].Picture);
    Sleep(1, 3);
    EXPECT_EQ(zak(3).txtTeller, "6");
    EXPECT_EQ(zak(3).lblGetalb.Caption, "XXXXXX");
    EXPECT_EQ(zak(3).imgDrop[4].Picture, ronde.imgVoorwerp[2].Picture) << "no slot beyond the fifth";
}

TEST_F(RondeTest, ADropAfterTheCheckCountsButNeverScores) {
    ronde.Form_Load();
    Sleep(0, 1);
    ronde.cmdControleer_Click();
    Sleep(1, 1);   // 7 appel into the 7 bag, too late
    EXPECT_EQ(zak(1).lblGetalb.Caption, "X");
    EXPECT_EQ(zak(1).txtTeller, "2");
    EXPECT_FALSE(ronde.imgVoorwerp[1].Visible);
    EXPECT_EQ(zak(1).imgDrop[1].Tag, "7");
    EXPECT_FALSE(zak(1).imgDrop[1].Visible);
    EXPECT_EQ(ronde.lblScore.Caption, "2");
    EXPECT_EQ(speler.gespeeld.size(), 2u);
}

TEST_F(RondeTest, TheDropConcernsTheObjectPressedLast) {
    ronde.Form_Load();
    ronde.imgVoorwerp_MouseDown(0);
    ronde.imgVoorwerp_MouseDown(2);
    ronde.lblZak_DragDrop(2);
    EXPECT_TRUE(ronde.imgVoorwerp[0].Visible);
    EXPECT_FALSE(ronde.imgVoorwerp[2].Visible);
    EXPECT_EQ(zak(2).imgDrop[0].Picture, Beeld("1boom.gif"));
}

TEST_F(RondeTest, TheResetClearsEverySlotAndReadsTheSoundAnew) {
    ronde.Form_Load();
    for (int i = 0; i < 5; ++i) Sleep(i, 1);
    ronde.cmdControleer_Click();
    SchrijfBlip("RIFF nieuw");
    toeval.Geef({0.1, 0.4, 0.8, Zak1});
    ronde.cmdVolgende_Click();
    for (auto& z : ronde.Zakken) {
        EXPECT_EQ(z.txtTeller, "0");
        EXPECT_EQ(z.lblGetalb.Caption, "");
        EXPECT_FALSE(z.lblZak.Rand);
        for (auto& slot : z.imgDrop) {
            EXPECT_EQ(slot.Picture, "");
            EXPECT_EQ(slot.Tag, "0");
            EXPECT_FALSE(slot.Visible);
        }
    }
    for (auto& v : ronde.imgVoorwerp) EXPECT_TRUE(v.Visible);
    EXPECT_EQ(ronde.Score, 0);
    EXPECT_FALSE(ronde.lblScore.Visible);
    EXPECT_TRUE(ronde.cmdControleer.Visible && ronde.cmdControleer.Enabled);
    EXPECT_FALSE(ronde.cmdVolgende.Visible || ronde.cmdVolgende.Enabled);
    EXPECT_EQ(ronde.Blip, "RIFF nieuw");

    fs::remove(map / "Geluid" / "blip.wav");
    toeval.Geef({0.1, 0.4, 0.8, Zak1});
    ronde.cmdVolgende_Click();
    EXPECT_EQ(ronde.Blip, "");
    EXPECT_EQ(ronde.imgVoorwerp[0].Tag, "2") << "the round is dealt without a sound";
    Sleep(0, 1);
    EXPECT_EQ(speler.gespeeld.back(), "") << "the drop plays the empty clip: silence";
}

TEST_F(RondeTest, TitleTurnsOneCharacterPerTickAndStartsAfreshEachRound) {
    ronde.Form_Load();
    const std::string blanco(30, ' ');
    const std::string begin = blanco + "  KRIMBO  DRAVEL";
    EXPECT_EQ(ronde.Titel, begin);
    ronde.tmrTitel_Timer();
    EXPECT_EQ(ronde.Titel, std::string(29, ' ') + "  KRIMBO  DRAVEL" + " ");
    for (int i = 1; i < 30; ++i) ronde.tmrTitel_Timer();
    EXPECT_EQ(ronde.Titel, "  KRIMBO  DRAVEL" + blanco);
    for (int i = 30; i < 46; ++i) ronde.tmrTitel_Timer();
    EXPECT_EQ(ronde.Titel, begin);
    for (int i = 0; i < 7; ++i) ronde.tmrTitel_Timer();
    toeval.Geef({0.1, 0.4, 0.8, Zak1});
    ronde.cmdVolgende_Click();
    EXPECT_EQ(ronde.Titel, begin);
    ronde.tmrTitel_Timer();
    EXPECT_EQ(ronde.Titel, std::string(29, ' ') + "  KRIMBO  DRAVEL" + " ");
}

}  // namespace
