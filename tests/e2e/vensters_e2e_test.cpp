// The real program when its windows are destroyed from outside (by the window manager or another
// program), and without any screen at all: each run ends in a known place, with status 0 where
// a window went and with one line and status 1 where there is no screen.
#include <gtest/gtest.h>

#include "tests/e2e/echtscherm.h"

using namespace e2e;

namespace {

TEST(EchtScherm, EenVensterDatVanBuitenVerdwijntBeeindigtHetSpel) {
    Bureaublad bureaublad;
    ASSERT_TRUE(bureaublad.Klaar()) << "Xvfb did not start or does not answer";
    Proces spel({(fs::path(KD_PROGRAMMAMAP) / "krimbodravel").string()}, KD_PROGRAMMAMAP);
    ASSERT_TRUE(BeantwoordNaam("Tijl")) << "the name prompt did not appear";
    const auto venster = GrootVenster();
    ASSERT_TRUE(venster) << "the game window did not appear";
    // Destroyed by another program, without asking the game.
    ASSERT_TRUE(Voer("xdotool windowclose " + venster->id));
    EXPECT_TRUE(Wacht([&] { return !spel.Loopt(); }, 10s)) << "the game ends when its last window is gone";
    EXPECT_EQ(spel.Status(), 0);
}

// Another program destroys the windows that lie over the game: the results, then the
// agreement. The results open again from the agreement, and the game screen comes back.
TEST(EchtScherm, EenVensterOverHetSpelDatVanBuitenVerdwijnt) {
    Bureaublad bureaublad;
    ASSERT_TRUE(bureaublad.Klaar()) << "Xvfb did not start or does not answer";
    Proces spel({(fs::path(KD_PROGRAMMAMAP) / "krimbodravel").string()}, KD_PROGRAMMAMAP);
    ASSERT_TRUE(BeantwoordNaam("Tijl")) << "the name prompt did not appear";
    const auto venster = GrootVenster();
    ASSERT_TRUE(venster) << "the game window did not appear";
    std::this_thread::sleep_for(1s);
    const Viewport vp = Viewport::Passend(QSize(venster->b, venster->h), indeling::Ontwerp);
    const auto zichtbaar = [](const std::string& naam) {
        return Voer("xdotool search --onlyvisible --name '" + naam + "'").has_value();
    };

    ASSERT_TRUE(Voer(Klik(venster->id, vp.NaarPixels(indeling::Iconen[0]).center().toPoint())));
    const auto overeenkomst = VensterMetNaam("QUORIX - Uw partner", 15s);
    ASSERT_TRUE(overeenkomst) << "the agreement did not show";
    for (int keer = 0; keer < 2; ++keer) {
        ASSERT_TRUE(Voer("xdotool windowactivate --sync " + *overeenkomst + " key alt+r"));
        const auto resultaten = VensterMetNaam("QUORIX - Resultaten", 15s);
        ASSERT_TRUE(resultaten) << "the results did not open, time " << keer + 1;
        ASSERT_TRUE(Voer("xdotool windowclose " + *resultaten));
        EXPECT_TRUE(Wacht([&] { return !zichtbaar("QUORIX - Resultaten"); }, 10s));
    }
    ASSERT_TRUE(Voer("xdotool windowclose " + *overeenkomst));
    EXPECT_TRUE(Wacht(
        [&] {
            for (const Venster& v : Vensters())
                if (v.id == venster->id) return true;
            return false;
        },
        10s))
        << "the game screen comes back";
    EXPECT_TRUE(spel.Loopt());
    fs::remove_all(Gegevens());
}

// While the name prompt is open, another program destroys the prompt or the game screen
// behind it. The run always ends in a known place: a prompt that is gone counts as cancelled
// and the game takes input again; a game screen that is gone ends the run after the prompt.
TEST(EchtScherm, EenVensterDatTijdensDeNaamvraagVerdwijnt) {
    for (const bool vraagWeg : {true, false}) {
        SCOPED_TRACE(vraagWeg ? "the prompt destroyed" : "the game screen destroyed");
        Bureaublad bureaublad;
        ASSERT_TRUE(bureaublad.Klaar()) << "Xvfb did not start or does not answer";
        Proces spel({(fs::path(KD_PROGRAMMAMAP) / "krimbodravel").string()}, KD_PROGRAMMAMAP);
        const auto vraag = VensterMetNaam("JE NAAM IS", 30s);
        ASSERT_TRUE(vraag) << "the name prompt did not appear";
        const auto scherm = GrootVenster(*vraag);
        ASSERT_TRUE(scherm) << "the game window did not appear";
        if (vraagWeg) {
            ASSERT_TRUE(Voer("xdotool windowclose " + *vraag));
            EXPECT_TRUE(
                Wacht([] { return Voer("xdotool search --onlyvisible --name 'JE NAAM IS'") ? false : true; }, 10s));
            // The game listens again: Alt+F4 thanks the child and ends the run.
            std::this_thread::sleep_for(500ms);
            ASSERT_TRUE(Voer("xdotool windowactivate --sync " + scherm->id + " key alt+F4"));
        } else {
            ASSERT_TRUE(Voer("xdotool windowclose " + scherm->id));
            std::this_thread::sleep_for(500ms);
            ASSERT_TRUE(BeantwoordNaam("Tijl"));
        }
        EXPECT_TRUE(Wacht([&] { return !spel.Loopt(); }, 15s)) << "the run ends";
        EXPECT_EQ(spel.Status(), 0);
    }
}

TEST(GeenScherm, SaysSoInOneLineAndStops) {
    const std::string spel = (fs::path(KD_PROGRAMMAMAP) / "krimbodravel").string();
    for (const std::string omgeving : {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
                                       "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:4711"}) {
        std::FILE* pijp = popen((omgeving + " " + spel + " 2>&1").c_str(), "r");
        ASSERT_NE(pijp, nullptr);
        std::string uit;
        std::array<char, 256> stuk{};
        while (std::fgets(stuk.data(), stuk.size(), pijp)) uit += stuk.data();
        const int status = pclose(pijp);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << omgeving << ": status " << status;
        EXPECT_NE(uit.find("no screen was found"), std::string::npos) << uit;
        EXPECT_EQ(uit.find("einstall"), std::string::npos) << "no advice to reinstall: " << uit;
        EXPECT_EQ(std::count(uit.begin(), uit.end(), '\n'), 1) << uit;
    }
}

}   // namespace
