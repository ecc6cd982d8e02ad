// Guards the voice above its channel: each word replaces what is still being said (the
// channel gets the whole new utterance, never an addition to the old), a clip is read once,
// a clip that cannot be used is named once on stderr and left out while the rest is said,
// and with speech switched off nothing is said and what was speaking stops. Also the music's
// ducking in time: down at once under a word, back up smoothly over 200 ms after it.
#include <gtest/gtest.h>

#include "sound/demper.h"
#include "sound/stem.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace fs = std::filesystem;

namespace {

// A channel that notes what it was given and asked, and refuses bytes that say "kapot".
class OpnameKanaal final : public Stemkanaal {
public:
    std::string Neem(const std::string& naam, const std::string& bytes) override {
        genomen.push_back(naam);
        return bytes == "kapot" ? "cannot be played" : "";
    }
    void Speel(const Uiting& clips) override { gespeeld.push_back(clips); }
    void Zwijg() override { ++gezwegen; }
    bool Speelt() const override { return !gespeeld.empty(); }
    Uiting genomen;
    std::vector<Uiting> gespeeld;
    int gezwegen = 0;
};

class StemTest : public TijdelijkeMap {
protected:
    void SetUp() override {
        for (const char* clip : {"aantal-1", "aantal-2", "score-8", "lof-goedzo"})
            Schrijf(fs::path("Stem") / (std::string(clip) + ".ogg"), "geluid");
    }
    OpnameKanaal kanaal;
    Stem stem{map / "Stem", kanaal};
};

TEST_F(StemTest, EachWordReplacesWhatIsStillSaidAndEveryClipIsReadOnce) {
    stem.Zeg({"aantal-1"});
    stem.Zeg({"aantal-2"});
    stem.Zeg({"score-8", "lof-goedzo"});
    stem.Zeg({"aantal-1"});
    EXPECT_EQ(kanaal.gespeeld,
              (std::vector<Uiting>{{"aantal-1"}, {"aantal-2"}, {"score-8", "lof-goedzo"}, {"aantal-1"}}));
    EXPECT_EQ(kanaal.genomen, (Uiting{"aantal-1", "aantal-2", "score-8", "lof-goedzo"}));
}

TEST_F(StemTest, AClipThatCannotBeUsedIsNamedOnceAndTheRestIsSaid) {
    Schrijf("Stem/leeg.ogg", "");
    Schrijf("Stem/kapot.ogg", "kapot");
    fs::create_directory(map / "Stem" / "map.ogg");
    const fs::path stemmap = map / "Stem";
    testing::internal::CaptureStderr();
    for (int keer = 0; keer < 2; ++keer) {
        stem.Zeg({"weg", "score-8", "leeg", "kapot", "map", "lof-goedzo"});
        stem.Zeg({"kapot"});
    }
    const std::string regels = "krimbodravel.geluid: the spoken clip " + (stemmap / "weg.ogg").string() +
                               " is missing\n"
                               "krimbodravel.geluid: the spoken clip " +
                               (stemmap / "leeg.ogg").string() +
                               " is empty\n"
                               "krimbodravel.geluid: the spoken clip " +
                               (stemmap / "kapot.ogg").string() +
                               " cannot be played\n"
                               "krimbodravel.geluid: the spoken clip " +
                               (stemmap / "map.ogg").string() + " is not a plain file\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), regels);
    // Nothing to say leaves the channel alone.
    EXPECT_EQ(kanaal.gespeeld, (std::vector<Uiting>{{"score-8", "lof-goedzo"}, {"score-8", "lof-goedzo"}}));
}

TEST_F(StemTest, SwitchedOffNothingIsSaidAndWhatSpeaksStops) {
    stem.Zeg({"aantal-1"});
    stem.ZetAan(false);
    EXPECT_EQ(kanaal.gezwegen, 1);
    stem.Zeg({"aantal-2"});
    stem.ZetAan(false);
    EXPECT_EQ(kanaal.gezwegen, 1) << "already silent";
    stem.ZetAan(true);
    stem.Zeg({"score-8"});
    EXPECT_EQ(kanaal.gespeeld, (std::vector<Uiting>{{"aantal-1"}, {"score-8"}}));
    EXPECT_EQ(kanaal.genomen, (Uiting{"aantal-1", "score-8"})) << "nothing is read while off";
}

// The music's volume at each moment: (ms, speaking) -> volume.
TEST(Demper, DucksAtOnceAndComesBackSmoothlyAfterTheLastWord) {
    struct Stap {
        std::int64_t ms;
        bool spreekt;
        int volume;
    };
    const Stap stappen[] = {
        {0, false, Demper::Vol},          // nothing said: the tune as it plays
        {10, true, Demper::Gedempt},      // a word: down at once
        {900, true, Demper::Gedempt},     // for as long as it lasts
        {1000, false, Demper::Gedempt},   // the word ends: the climb starts here
        {1050, false, 56},                // a quarter of the way
        {1100, false, 80},                // halfway
        {1150, true, Demper::Gedempt},    // a new word on the way up: down again at once
        {1300, false, Demper::Gedempt},   // it ends: a fresh climb
        {1499, false, 127},
        {1500, false, Demper::Vol},   // back whole after 200 ms
        {5000, false, Demper::Vol},
    };
    Demper demper;
    EXPECT_TRUE(demper.InRust());
    for (const auto& s : stappen) {
        EXPECT_EQ(demper.Volume(s.spreekt, s.ms), s.volume) << "at " << s.ms << " ms";
        EXPECT_EQ(demper.InRust(), s.volume == Demper::Vol) << "at " << s.ms << " ms";
    }
}

}   // namespace
