// A whole run of the real program on a virtual screen with a window manager, with real X
// events: the intro shows, the name prompt is answered, the first picture is dragged onto a
// bag and lands there, the second goes into another bag by the keyboard alone, the
// loudspeaker switches the music off, the tune panel opens and closes with "O.K.", a help
// window opens and, after its first pass, closes with "Sluiten", the agreement hides the
// game and its button (Alt+A) brings it back, "Juist ?" checks the round, the close icon
// brings the thanks with the child's name, and the program ends by itself about 3.5 seconds
// later with status 0, its results holding that round under the typed name. The program runs from a folder of
// its own whose help text is one line, so that a pass takes half a minute.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "game/indeling.h"
#include "game/merktekens.h"
#include "game/speltekening.h"
#include "platform/maximaalscherm.h"
#include "platform/twips.h"
#include "screens/einde_indeling.h"
#include "screens/help_indeling.h"
#include "tests/gedeeld/pixels.h"
#include "tests/gedeeld/schijfopname.h"
#include "uitslagen/uitslagenboek.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A program started in the background and stopped when the test ends.
class Proces {
public:
    Proces(std::vector<std::string> opdracht, const fs::path& map = {}) {
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            if (!map.empty() && chdir(map.c_str()) != 0) _exit(127);
            std::vector<char*> argv;
            for (auto& deel : opdracht) argv.push_back(deel.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    // Asks politely first, so that Xvfb removes its lock file; then insists.
    ~Proces() {
        if (!Loopt()) return;
        kill(-pid_, SIGTERM);
        for (int i = 0; i < 40 && Loopt(); ++i) std::this_thread::sleep_for(50ms);
        if (Loopt()) kill(-pid_, SIGKILL);
        if (!klaar_) waitpid(pid_, nullptr, 0);
    }
    bool Loopt() {
        if (pid_ <= 0 || klaar_) return false;
        klaar_ = waitpid(pid_, &status_, WNOHANG) != 0;
        return !klaar_;
    }
    // The exit status once it has ended by itself; -1 otherwise.
    int Status() const { return klaar_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

private:
    pid_t pid_ = -1;
    bool klaar_ = false;
    int status_ = 0;
};

// A virtual screen on a display number that Xvfb picks itself from the free ones.
std::optional<std::string> StartScherm(std::optional<Proces>& x) {
    int pijp[2];
    if (pipe(pijp) != 0) return std::nullopt;
    x.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pijp[1]), "-screen", "0", "1280x1024x24",
                                       "-nolisten", "tcp"});
    close(pijp[1]);
    std::string nummer;
    char teken;
    while (read(pijp[0], &teken, 1) == 1 && teken != '\n') nummer += teken;
    close(pijp[0]);
    if (nummer.empty()) return std::nullopt;
    return ":" + nummer;
}

// Runs a shell command and gives its output, or nullopt when it failed.
std::optional<std::string> Voer(const std::string& opdracht) {
    std::FILE* pijp = popen((opdracht + " 2>/dev/null").c_str(), "r");
    if (!pijp) return std::nullopt;
    std::string uit;
    std::array<char, 256> stuk{};
    while (std::fgets(stuk.data(), stuk.size(), pijp)) uit += stuk.data();
    return pclose(pijp) == 0 ? std::optional(uit) : std::nullopt;
}

template <typename F>
auto Wacht(F&& probeer, std::chrono::seconds hoeLang) -> decltype(probeer()) {
    const auto einde = std::chrono::steady_clock::now() + hoeLang;
    while (true) {
        if (auto r = probeer()) return r;
        if (std::chrono::steady_clock::now() > einde) return {};
        std::this_thread::sleep_for(200ms);
    }
}

int Waarde(const std::string& shell, const std::string& naam) {
    const auto plek = shell.find(naam + "=");
    return plek == std::string::npos ? -1 : std::stoi(shell.substr(plek + naam.size() + 1));
}

// The visible windows of the game, with their geometry.
struct Venster {
    std::string id;
    int b = 0, h = 0;
};
std::vector<Venster> Vensters() {
    std::vector<Venster> lijst;
    const auto uit = Voer("xdotool search --onlyvisible --class krimbodravel");
    if (!uit) return lijst;
    std::size_t begin = 0;
    while (begin < uit->size()) {
        const std::size_t eind = uit->find('\n', begin);
        const std::string id = uit->substr(begin, eind - begin);
        begin = eind == std::string::npos ? uit->size() : eind + 1;
        if (id.empty()) continue;
        if (const auto g = Voer("xdotool getwindowgeometry --shell " + id))
            lijst.push_back({id, Waarde(*g, "WIDTH"), Waarde(*g, "HEIGHT")});
    }
    return lijst;
}

// A big window other than `behalve` that keeps its size (maximised and settled).
std::optional<Venster> GrootVenster(const std::string& behalve = {}) {
    std::optional<Venster> vorige;
    return Wacht(
        [&]() -> std::optional<Venster> {
            for (const Venster& v : Vensters())
                if (v.b >= 1200 && v.id != behalve) {
                    const bool vast = vorige && vorige->id == v.id && vorige->b == v.b && vorige->h == v.h;
                    vorige = v;
                    if (vast) return v;
                    return std::nullopt;
                }
            return std::nullopt;
        },
        30s);
}

// The screenshots of a run: each step writes its own file, named after the step, so that a
// failure shows the very screen it judged; `laatste` names the one taken last.
struct Fotoboek {
    std::string Neem(const std::string& id, const std::string& stap) {
        laatste = (fs::temp_directory_path() / ("kd-e2e-" + std::to_string(getpid()) + "-" + stap + ".png")).string();
        genomen.insert(laatste);
        return Voer("import -window " + id + " " + laatste) ? laatste : std::string();
    }
    ~Fotoboek() {
        if (!::testing::Test::HasFailure())
            for (const std::string& f : genomen) fs::remove(f);
    }
    std::string laatste;
    std::set<std::string> genomen;   // a step taken again while waiting writes the same file
};

QImage Foto(Fotoboek& boek, const std::string& id, const std::string& stap) {
    const std::string pad = boek.Neem(id, stap);
    return pad.empty() ? QImage() : QImage(QString::fromStdString(pad));
}

std::string Klik(const std::string& id, QPoint p) {
    return "xdotool mousemove --window " + id + " " + std::to_string(p.x()) + " " + std::to_string(p.y()) +
           " sleep 0.2 click 1";
}

fs::path Gegevens() { return fs::temp_directory_path() / ("kd-e2e-gegevens-" + std::to_string(getpid())); }

// The rounds the game kept in its results, read after it has ended.
std::vector<Uitslag> Bewaard() {
    int argc = 1;
    char naam[] = "e2e";
    char* argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);   // Qt SQL finds its driver through it
    Uitslagenboek boek(Gegevens() / "krimbodravel" / "uitslagen.sqlite", QDateTime(), false);
    return boek.Rondes();
}

// A virtual screen with a window manager, for the game to run on; DISPLAY points at it.
class Bureaublad {
public:
    Bureaublad() {
        scherm_ = StartScherm(x_);
        if (!scherm_) return;
        setenv("DISPLAY", scherm_->c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("QT_QPA_PLATFORM");
        // The results of these runs go to a folder of their own, not the user's.
        setenv("XDG_DATA_HOME", Gegevens().c_str(), 1);
        if (!Wacht([] { return Voer("xdotool getdisplaygeometry"); }, 20s)) return;
        wm_.emplace(std::vector<std::string>{"openbox"});
        std::this_thread::sleep_for(500ms);
    }
    bool Klaar() const { return wm_.has_value(); }

private:
    std::optional<Proces> x_, wm_;
    std::optional<std::string> scherm_;
};

// The first visible window whose title matches `naam`, once it shows.
std::optional<std::string> VensterMetNaam(const std::string& naam, std::chrono::seconds hoeLang) {
    return Wacht(
        [&]() -> std::optional<std::string> {
            auto uit = Voer("xdotool search --onlyvisible --name '" + naam + "'");
            if (!uit || uit->empty()) return std::nullopt;
            return uit->substr(0, uit->find('\n'));
        },
        hoeLang);
}

// Types `naam` into the name prompt and presses Enter, as a child does.
bool BeantwoordNaam(const std::string& naam) {
    const auto vraag = VensterMetNaam("JE NAAM IS", 30s);
    return vraag && Voer("xdotool windowactivate --sync " + *vraag + " type --delay 30 " + naam) &&
           Voer("xdotool key Return");
}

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
    ASSERT_EQ(rondes.size(), 1u) << "in " << Gegevens();
    EXPECT_EQ(rondes[0].naam, QStringLiteral("Tijl"));
    int goed = 0, gevallen = 0;
    for (const Plaatsing& p : rondes[0].plaatjes) {
        goed += p.goed ? 1 : 0;
        gevallen += p.zak > 0 ? 1 : 0;
    }
    EXPECT_EQ(gevallen, 2);
    EXPECT_EQ(rondes[0].score, 2 * goed);
    EXPECT_EQ(kruisen, gevallen - goed) << "a cross for each picture in a wrong bag";
    fs::remove_all(Gegevens());
}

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
