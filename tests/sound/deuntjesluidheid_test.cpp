// Guards that every tune the game ships sounds about as loud as the others, as the child hears
// it: a tune chosen on the panel must not drop away into the background or jump out of it, and
// no tune may drop away halfway, when another instrument takes the melody. Each tune is played
// once through the way the game plays it (its own music player over SDL2_mixer and FluidSynth
// with the game's sound font), faster than it sounds, and weighed by its loudness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sound/geluidsapparaat.h"
#include "sound/muziek.h"
#include "tests/sound/luidheid.h"
#include "tests/sound/meeluisteraar.h"

namespace {

constexpr int Frequentie = 44100;   // what the game opens the device with
constexpr int Kanalen = 2;
// Within this many LU of each other the tunes sound alike; further apart, switching startles.
constexpr double Spreiding = 2.0;
// A tune may breathe, but each stretch of it stays this close to the tune as a whole.
constexpr double Stuk = 10.0;   // seconds
constexpr double Ademruimte = 3.0;
constexpr double LangsteDeuntje = 180.0;   // seconds; the tunes last 45 to 150

struct Weging {
    std::string naam;
    double lufs;
    std::vector<double> stukken;   // of every whole stretch, in order
};

Weging Weeg(std::string naam, const std::vector<std::int16_t>& monsters) {
    const std::vector<double> kwarten = Kwarten(monsters, Kanalen, Frequentie);
    Weging w{std::move(naam), Luidheid(kwarten, 0, kwarten.size()), {}};
    const auto stuk = static_cast<std::size_t>(Stuk * 10);   // in stretches of 100 ms
    for (std::size_t van = 0; van + stuk <= kwarten.size(); van += stuk)
        w.stukken.push_back(Luidheid(kwarten, van, van + stuk));
    return w;
}

std::string Verslag(const std::vector<Weging>& wegingen) {
    std::string verslag;
    for (const Weging& w : wegingen) {
        char regel[80];
        std::snprintf(regel, sizeof regel, "  %-34s %6.1f LUFS |", w.naam.c_str(), w.lufs);
        verslag += regel;
        for (const double stuk : w.stukken) {
            std::snprintf(regel, sizeof regel, " %5.1f", stuk);
            verslag += regel;
        }
        verslag += '\n';
    }
    return verslag;
}

TEST(DeuntjesLuidheid, EveryTuneIsWithinTwoLUOfTheOthersFromStartToEnd) {
    Meeluisteraar::ZonderWachten();
    Geluidsapparaat apparaat;
    ASSERT_TRUE(apparaat.IsOpen());
    Meeluisteraar oor(Frequentie, Kanalen, static_cast<std::size_t>(LangsteDeuntje * Frequentie * Kanalen));
    MediaSpeler& speler = apparaat.Muziekspeler();
    const Achtergrondmuziek host(speler, KD_PROGRAMMAMAP);

    std::vector<Weging> wegingen;
    for (const Deuntje& d : Deuntjes) {
        std::string naam = d.opschrift.empty() ? "start-up tune" : std::string(d.opschrift);
        naam += " (" + std::string(d.bestand.substr(1)) + ")";
        oor.Opnieuw();
        speler.ZetBestandsnaam(host.DeuntjePad(d.bestand));
        speler.ZetAantalKeer(1);
        speler.Start();
        ASSERT_TRUE(oor.WachtOpEinde()) << naam << ": the tune is not heard";
        ASSERT_TRUE(oor.Einde()) << naam << " lasts longer than any tune";
        std::vector<std::int16_t> monsters = oor.Monsters();
        monsters.resize(*oor.Einde());
        wegingen.push_back(Weeg(naam, monsters));
    }
    speler.Stop();

    const std::string verslag = Verslag(wegingen);
    std::fputs(verslag.c_str(), stdout);
    const auto [zachtst, luidst] = std::minmax_element(
        wegingen.begin(), wegingen.end(), [](const Weging& a, const Weging& b) { return a.lufs < b.lufs; });
    EXPECT_LE(luidst->lufs - zachtst->lufs, Spreiding)
        << zachtst->naam << " is far softer than " << luidst->naam << ":\n"
        << verslag;
    for (const Weging& w : wegingen) {
        EXPECT_TRUE(std::isfinite(w.lufs)) << w.naam << " is silent";
        for (std::size_t i = 0; i < w.stukken.size(); ++i)
            EXPECT_NEAR(w.stukken[i], w.lufs, Ademruimte)
                << w.naam << " from " << Stuk * static_cast<double>(i) << " s on";
    }
}

}   // namespace
