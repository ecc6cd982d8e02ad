// Guards the drop sound as it listens to the game: every drop plays the blip read at the deal of
// its round, a sound replaced on disk is heard from the next round on, and a sound that is gone
// makes the drops silent without stopping the game.
#include <gtest/gtest.h>

#include "sound/valgeluid.h"
#include "tests/gedeeld/opname_speler.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

class ValgeluidTest : public TijdelijkeMap {
protected:
    void SetUp() override { Schrijf("Geluid/blip.wav", "RIFF blip"); }
    OpnameSpeler speler;
    Valgeluid geluid{speler, map};
};

TEST_F(ValgeluidTest, EveryDropPlaysTheBlipOfItsRound) {
    geluid.RondeGedeeld();
    geluid.Gevallen();
    geluid.Gevallen();
    EXPECT_EQ(speler.gespeeld, std::vector<Geluidsclip>(2, "RIFF blip"));
}

TEST_F(ValgeluidTest, ASoundReplacedOnDiskIsHeardFromTheNextRound) {
    geluid.RondeGedeeld();
    Schrijf("Geluid/blip.wav", "RIFF nieuw");
    geluid.Gevallen();
    EXPECT_EQ(speler.gespeeld.back(), "RIFF blip") << "a drop touches no file";
    geluid.RondeGedeeld();
    geluid.Gevallen();
    EXPECT_EQ(speler.gespeeld.back(), "RIFF nieuw");

    std::filesystem::remove(map / "Geluid" / "blip.wav");
    geluid.RondeGedeeld();
    geluid.Gevallen();
    EXPECT_EQ(speler.gespeeld.back(), "") << "the drop plays the empty clip: silence";
}

}   // namespace
