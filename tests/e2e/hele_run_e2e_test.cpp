// A whole run of the real program on a virtual screen with a window manager, with real X
// events: the intro shows, the name prompt is answered, the first picture is dragged onto a
// bag and lands there, the second goes into another bag by the keyboard alone, the
// loudspeaker switches the music off, the tune panel opens and closes with "O.K.", a help
// window opens and, after its first pass, closes with "Sluiten", the agreement hides the
// game and its button (Alt+A) brings it back, "Juist ?" checks the round, the results behind
// the agreement show what the child (who played before) counts surely, the close icon
// brings the thanks with the child's name, and the program ends by itself about 3.5 seconds
// later with status 0, its results holding that round under the typed name, with its bags and
// drop times. The program runs from a folder of its own whose help text is one line, so that a
// pass takes half a minute.
#include <gtest/gtest.h>

#include "screens/beheersingsrij.h"
#include "screens/gebruik_indeling.h"
#include "screens/resultaten_indeling.h"
#include "tests/e2e/echtscherm.h"

using namespace e2e;

namespace {

TEST(EchtScherm, EenHeleRunVanIntroTotBedankt) {
    Bureaublad bureaublad;
    ASSERT_TRUE(bureaublad.Klaar()) << "Xvfb did not start or does not answer";
    // The game's own folder, with a short help text.
    const fs::path map = fs::temp_directory_path() / ("kd-e2e-map-" + std::to_string(getpid()));
    fs::remove_all(map);
    fs::create_directories(map / "Data");
    fs::copy_file(fs::path(KD_PROGRAMMAMAP) / "krimbodravel", map / "krimbodravel");
    for (const char* sub : {"Beeld", "Geluid", "Stem"})
        fs::create_directory_symlink(fs::path(KD_ASSETS) / sub, map / sub);
    for (const char* bestand : {"Instellingen.ini", "Overeenkomst.txt"})
        fs::copy_file(fs::path(KD_ASSETS) / "Data" / bestand, map / "Data" / bestand);
    std::ofstream(map / "Data" / "Help.txt", std::ios::binary) << "Hallo !\r\n";
    struct Opruimen {
        fs::path map;
        ~Opruimen() { fs::remove_all(map); }
    } opruimen{map};
    // Tijl played before: the game deals from what those rounds taught.
    fs::remove_all(Gegevens());
    BewaarEerder(QStringLiteral("Tijl"), 12);
    // What the game plays is recorded, so that the test hears its voice.
    const Schijfopname opname("e2e-stem");
    Proces spel({(map / "krimbodravel").string()}, map);
    Fotoboek fotos;

    // The intro: a card in the middle of the screen.
    const auto intro = Wacht(
        []() -> std::optional<Venster> {
            for (const Venster& v : Vensters())
                if (v.b > 300 && v.b < 600) return v;
            return std::nullopt;
        },
        30s);
    ASSERT_TRUE(intro) << "the intro did not appear";
    EXPECT_EQ(intro->b, 446);
    EXPECT_EQ(intro->h, 343);

    // The name prompt, answered as a child does.
    ASSERT_TRUE(BeantwoordNaam("Tijl")) << "the name prompt did not appear";
    EXPECT_TRUE(Wacht([] { return Voer("xdotool search --onlyvisible --name 'JE NAAM IS'") ? false : true; }, 10s))
        << "the prompt closes";
    EXPECT_TRUE(Wacht(
        [] {
            for (const Venster& v : Vensters())
                if (v.b > 300 && v.b < 600) return false;
            return true;
        },
        10s))
        << "the intro closes";

    // The game screen, maximised.
    const auto spelVenster = GrootVenster();
    ASSERT_TRUE(spelVenster) << "the game window was not maximised";
    const std::string id = spelVenster->id;
    std::this_thread::sleep_for(1s);   // painted
    const Viewport vp = Viewport::Passend(QSize(spelVenster->b, spelVenster->h), indeling::Ontwerp);
    const QRect object = vp.NaarPixels(indeling::Voorwerpen[0]).toRect();
    const QRect turf = vp.NaarPixels(indeling::Turven[0].plaats).toRect();
    const QPoint zak = vp.NaarPixels(indeling::Valvlakken[0]).center().toPoint();
    const QColor grijs = Kleur(Schermgrijs), rood = Kleur(indeling::Rood);

    QImage voor = Foto(fotos, id, "spel");
    ASSERT_FALSE(voor.isNull());
    EXPECT_GT(TellingAnders(voor, object, grijs), 100) << "the first picture shows";
    EXPECT_EQ(Telling(voor, turf, rood), 0) << "the tally starts empty";

    // One drop, with the mouse.
    const QPoint van = object.center();
    ASSERT_TRUE(Voer("xdotool mousemove --window " + id + " " + std::to_string(van.x()) + " " +
                     std::to_string(van.y()) + " sleep 0.2 mousedown 1 sleep 0.2 mousemove --window " + id + " " +
                     std::to_string((van.x() + zak.x()) / 2) + " " + std::to_string((van.y() + zak.y()) / 2) +
                     " sleep 0.2 mousemove --window " + id + " " + std::to_string(zak.x()) + " " +
                     std::to_string(zak.y()) + " sleep 0.2 mouseup 1"));
    QImage na;
    Wacht(
        [&] {
            na = Foto(fotos, id, "muisdrop");
            return !na.isNull() && TellingAnders(na, object, grijs) == 0;
        },
        10s);
    EXPECT_EQ(TellingAnders(na, object, grijs), 0) << "the picture left its place; screen: " << fotos.laatste;
    EXPECT_GT(Telling(na, turf, rood), 20) << "the bag's tally shows an X; screen: " << fotos.laatste;

    // One drop with the keyboard alone: Down chooses the first picture left, Enter lifts it
    // over bag 1, Right carries it to bag 2, Enter drops it there.
    const QRect object2 = vp.NaarPixels(indeling::Voorwerpen[1]).toRect();
    const QRect turf2 = vp.NaarPixels(indeling::Turven[1].plaats).toRect();
    EXPECT_EQ(Telling(na, turf2, rood), 0);
    ASSERT_TRUE(Voer("xdotool windowactivate --sync " + id +
                     " sleep 0.3 key Down sleep 0.3 key Return sleep 0.8 key Right"
                     " sleep 0.3 key Return"));
    EXPECT_TRUE(Wacht(
        [&] {
            na = Foto(fotos, id, "toetsdrop");
            return !na.isNull() && TellingAnders(na, object2, grijs) == 0 && Telling(na, turf2, rood) > 20;
        },
        10s))
        << "the second picture went into bag 2 by the keyboard; screen: " << fotos.laatste;

    // The loudspeaker: struck through in red once the music is off.
    const QRect luidspreker = vp.NaarPixels(indeling::Iconen[1]).toRect();
    const QColor streep(220, 0, 0);
    EXPECT_EQ(Telling(na, luidspreker, streep), 0) << "the music plays at first";
    ASSERT_TRUE(Voer(Klik(id, luidspreker.center())));
    QImage uit;
    EXPECT_TRUE(Wacht(
        [&] {
            uit = Foto(fotos, id, "muziek-uit");
            return !uit.isNull() && Telling(uit, luidspreker, streep) > 10;
        },
        10s))
        << "the loudspeaker shows the music is off; screen: " << fotos.laatste;

    // The tune panel: opens pale yellow, "O.K." closes it.
    const QRect paneel = vp.NaarPixels(indeling::MuziekVlak).toRect();
    const QColor bleekgeel = Kleur(indeling::BleekGeel);
    ASSERT_TRUE(Voer(Klik(id, vp.NaarPixels(indeling::Iconen[2]).center().toPoint())));
    EXPECT_TRUE(Wacht(
        [&] {
            const QImage open = Foto(fotos, id, "deuntjes-open");
            return !open.isNull() && Telling(open, paneel, bleekgeel) > paneel.width() * paneel.height() / 3;
        },
        10s))
        << "the tune panel opens; screen: " << fotos.laatste;
    const TwipRect ok = indeling::MuziekOk;
    ASSERT_TRUE(
        Voer(Klik(id, vp.NaarPixels(TwipRect{indeling::MuziekVlak.x + ok.x, indeling::MuziekVlak.y + ok.y, ok.b, ok.h})
                          .center()
                          .toPoint())));
    QImage dicht;
    EXPECT_TRUE(Wacht(
        [&] {
            dicht = Foto(fotos, id, "deuntjes-dicht");
            return !dicht.isNull() && Telling(dicht, paneel, bleekgeel) < 10;
        },
        10s))
        << "O.K. closes the panel; screen: " << fotos.laatste;
    EXPECT_EQ(Telling(dicht, luidspreker, streep), 0) << "O.K. plays the chosen tune";

    // A help window beside the game; its first pass runs while the agreement is read.
    ASSERT_TRUE(Voer(Klik(id, vp.NaarPixels(indeling::Iconen[3]).center().toPoint())));
    const auto helpVenster = VensterMetNaam("UITLEG", 10s);
    ASSERT_TRUE(helpVenster) << "the help window did not open";
    const auto geopend = std::chrono::steady_clock::now();
    // The help window has the game screen's scale.
    const QRect sluiten = Viewport(vp.K(), {}).NaarPixels(helpscherm::KnopSluiten).toRect();
    const QColor cyaan(0, 255, 255);
    EXPECT_EQ(Telling(Foto(fotos, *helpVenster, "help-eerste-ronde"), sluiten, cyaan), 0)
        << "no Sluiten in the first pass";

    // The agreement: the game screen hides, the button brings it back.
    ASSERT_TRUE(Voer(Klik(id, vp.NaarPixels(indeling::Iconen[0]).center().toPoint())));
    const auto overeenkomst = Wacht(
        []() -> std::optional<Venster> {
            auto uit = Voer("xdotool search --onlyvisible --name 'QUORIX - Uw partner'");
            if (!uit || uit->empty()) return std::nullopt;
            const std::string oid = uit->substr(0, uit->find('\n'));
            const auto g = Voer("xdotool getwindowgeometry --shell " + oid);
            if (!g || Waarde(*g, "WIDTH") < 1200) return std::nullopt;
            return Venster{oid, Waarde(*g, "WIDTH"), Waarde(*g, "HEIGHT")};
        },
        15s);
    ASSERT_TRUE(overeenkomst) << "the agreement did not show maximised";
    auto zichtbaar = [](const std::string& venster) {
        for (const Venster& v : Vensters())
            if (v.id == venster) return true;
        return false;
    };
    EXPECT_TRUE(Wacht([&] { return !zichtbaar(id); }, 10s)) << "the game screen is hidden";
    std::this_thread::sleep_for(1s);
    // Its button's access key, Alt+A, as a parent at the keyboard would.
    ASSERT_TRUE(Voer("xdotool windowactivate --sync " + overeenkomst->id + " key alt+a"));
    EXPECT_TRUE(Wacht([&] { return !zichtbaar(overeenkomst->id); }, 10s)) << "the agreement closes";
    const auto terug = GrootVenster();
    ASSERT_TRUE(terug) << "the game screen did not come back";
    EXPECT_EQ(terug->id, id) << "the same game screen";

    // "Sluiten" after the first pass: (281 + 18 + 26) ticks of 100 ms.
    EXPECT_TRUE(Wacht(
        [&] {
            const QImage h = Foto(fotos, *helpVenster, "help-sluiten");
            return !h.isNull() && Telling(h, sluiten, cyaan) > 100;
        },
        60s))
        << "Sluiten shows after the first pass; screen: " << fotos.laatste;
    EXPECT_GT(std::chrono::steady_clock::now() - geopend, 30s);
    ASSERT_TRUE(Voer(Klik(*helpVenster, sluiten.center())));
    EXPECT_TRUE(Wacht([] { return !Voer("xdotool search --onlyvisible --name UITLEG"); }, 10s))
        << "Sluiten closes the help window";
    std::this_thread::sleep_for(500ms);
    const QImage zelfde = Foto(fotos, id, "spel-na-help");
    EXPECT_EQ(TellingAnders(zelfde, object, grijs), 0) << "the round is as it was; screen: " << fotos.laatste;
    EXPECT_GT(Telling(zelfde, turf, rood), 20) << "the round is as it was; screen: " << fotos.laatste;

    // A new help window has the keyboard: Escape alone closes it, and the game screen has the
    // keyboard again.
    const auto focus = [] {
        const auto uit = Voer("xdotool getwindowfocus");
        return uit ? uit->substr(0, uit->find('\n')) : std::string();
    };
    ASSERT_TRUE(Voer(Klik(id, vp.NaarPixels(indeling::Iconen[3]).center().toPoint())));
    const auto nogEensHelp = VensterMetNaam("UITLEG", 10s);
    ASSERT_TRUE(nogEensHelp) << "the help window did not open";
    EXPECT_TRUE(Wacht([&] { return focus() == *nogEensHelp; }, 10s)) << "the help window has the keyboard";
    ASSERT_TRUE(Voer("xdotool key Escape"));
    EXPECT_TRUE(Wacht([] { return !Voer("xdotool search --onlyvisible --name UITLEG"); }, 10s))
        << "Escape closes the help window";
    EXPECT_TRUE(Wacht([&] { return focus() == id; }, 10s)) << "the game screen has the keyboard again";

    // "Juist ?" with the music off: what is heard next is the voice saying the score. The round
    // is checked and kept, and each dropped picture shows its mark: a tick, or a cross for one in
    // a wrong bag.
    // (The chosen tune plays a set number of times and may have ended during the help's pass.)
    for (int poging = 0; poging < 2 && Telling(Foto(fotos, id, "muziek-nog-uit"), luidspreker, streep) <= 10;
         ++poging) {
        ASSERT_TRUE(Voer(Klik(id, luidspreker.center())));
        std::this_thread::sleep_for(1s);
    }
    ASSERT_GT(Telling(Foto(fotos, id, "muziek-uit-na-help"), luidspreker, streep), 10)
        << "the music is off; screen: " << fotos.laatste;
    const QPoint juist = vp.NaarPixels(indeling::KnopJuist).center().toPoint();
    ASSERT_TRUE(
        Voer("xdotool mousemove --window " + id + " " + std::to_string(juist.x()) + " " + std::to_string(juist.y())));
    std::this_thread::sleep_for(300ms);
    const std::uintmax_t voorJuist = opname.Grootte();
    std::this_thread::sleep_for(300ms);
    const std::uintmax_t bijJuist = opname.Grootte();
    EXPECT_LT(Luid(opname.Monsters(voorJuist, bijJuist - voorJuist), 500), 20) << "quiet before the check";
    ASSERT_TRUE(Voer("xdotool click 1"));
    std::this_thread::sleep_for(2s);
    EXPECT_GT(Luid(opname.Monsters(bijJuist), 500), 2000) << "the score is spoken";
    const QImage nagekeken = Foto(fotos, id, "nagekeken");
    int vinkjes = 0, kruisen = 0;
    for (int z = 0; z < 2; ++z) {
        const TwipRect vakje = indeling::VakjeVlak(z, 0);
        const QRect merk = vp.NaarPixels(TwipRect{vakje.x + vakje.b - 50, vakje.y, 460, vakje.h}).toRect();
        vinkjes += Telling(nagekeken, merk, QColor(VinkjeGroen)) > 20 ? 1 : 0;
        kruisen += Telling(nagekeken, merk, QColor(KruisRood)) > 20 ? 1 : 0;
    }
    EXPECT_EQ(vinkjes + kruisen, 2) << "a mark beside each dropped picture; screen: " << fotos.laatste;

    // The results for the adult, behind the agreement: Tijl's level shows, with a sure mark for
    // the counts Tijl dropped right every time before. Escape, then Alt+A, lead back to the game.
    ASSERT_TRUE(Voer(Klik(id, vp.NaarPixels(indeling::Iconen[0]).center().toPoint())));
    const auto akkoord = GrootVenster(id);
    ASSERT_TRUE(akkoord) << "the agreement did not show";
    const Viewport gvp = Viewport::Passend(QSize(akkoord->b, akkoord->h), gebruik::Ontwerp);
    ASSERT_TRUE(Voer(Klik(akkoord->id, gvp.NaarPixels(gebruik::KnopResultaten).center().toPoint())));
    const auto uitslagen = GrootVenster(akkoord->id);
    ASSERT_TRUE(uitslagen) << "the results did not show";
    const Viewport rvp = Viewport::Passend(QSize(uitslagen->b, uitslagen->h), resultaten::Ontwerp);
    const QRect merken = rvp.NaarPixels(resultaten::Merken).toRect();
    EXPECT_TRUE(Wacht(
        [&] {
            return Telling(Foto(fotos, uitslagen->id, "resultaten"), merken,
                           Beheersingsmerk::Kleur(Beheersing::Zeker)) > 100;
        },
        15s))
        << "the marks of what Tijl counts surely; screen: " << fotos.laatste;
    ASSERT_TRUE(Voer("xdotool windowactivate --sync " + uitslagen->id + " key Escape"));
    EXPECT_TRUE(Wacht([&] { return !zichtbaar(uitslagen->id); }, 10s)) << "Escape closes the results";
    ASSERT_TRUE(Voer("xdotool windowactivate --sync " + akkoord->id + " key alt+a"));
    EXPECT_TRUE(Wacht([&] { return zichtbaar(id); }, 10s)) << "the game comes back";
    std::this_thread::sleep_for(500ms);

    // The close icon: the thanks, with the name.
    ASSERT_TRUE(Voer(Klik(id, vp.NaarPixels(indeling::Iconen[4]).center().toPoint())));
    const auto eindVenster = GrootVenster(id);
    ASSERT_TRUE(eindVenster) << "the end screen did not appear";
    const auto gezien = std::chrono::steady_clock::now();
    const Viewport evp = Viewport::Passend(QSize(eindVenster->b, eindVenster->h), einde::Ontwerp);
    const QImage bedankt = Foto(fotos, eindVenster->id, "bedankt");
    QRect naam = evp.NaarPixels(einde::Naam.plaats).toRect();
    EXPECT_GT(Telling(bedankt, naam, Kleur(einde::Rood)), 30) << "the name shows; screen: " << fotos.laatste;

    EXPECT_TRUE(Wacht([&] { return !spel.Loopt(); }, 15s)) << "the program ends by itself";
    const double na_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - gezien).count();
    EXPECT_LT(na_s, 8.0) << "about 3.5 s after the thanks";
    EXPECT_EQ(spel.Status(), 0);
    // Two pictures were dropped before the check, the rest stayed in the column.
    const std::vector<Uitslag> rondes = Bewaard();
    ASSERT_EQ(rondes.size(), 13u) << "in " << Gegevens();
    const Uitslag& ronde = rondes.back();
    EXPECT_EQ(ronde.naam, QStringLiteral("Tijl"));
    int goed = 0, gevallen = 0;
    for (const Plaatsing& p : ronde.plaatjes) {
        goed += p.goed ? 1 : 0;
        gevallen += p.zak > 0 ? 1 : 0;
    }
    EXPECT_EQ(gevallen, 2);
    EXPECT_EQ(ronde.score, 2 * goed);
    // The round keeps the three counts on its bags, all shown, and when each picture fell: the
    // dragged one first, the one carried by the keyboard after it.
    EXPECT_EQ(std::set<int>(ronde.labels.begin(), ronde.labels.end()).size(), 3u);
    EXPECT_GT(*std::min_element(ronde.labels.begin(), ronde.labels.end()), 0);
    EXPECT_GT(ronde.plaatjes[0].tijdMs, 0);
    EXPECT_GT(ronde.plaatjes[1].tijdMs, ronde.plaatjes[0].tijdMs);
    EXPECT_EQ(kruisen, gevallen - goed) << "a cross for each picture in a wrong bag";
    fs::remove_all(Gegevens());
}

}   // namespace
