#pragma once
// The real program on a virtual screen with a window manager, driven by real X events: the
// screen and its window manager, the program as a process, its windows, clicks and keys through
// xdotool, screenshots of a window, and the results it kept.

#include <QCoreApplication>
#include <QImage>
#include <QTimeZone>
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

namespace e2e {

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
inline std::optional<std::string> StartScherm(std::optional<Proces>& x) {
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
inline std::optional<std::string> Voer(const std::string& opdracht) {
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

inline int Waarde(const std::string& shell, const std::string& naam) {
    const auto plek = shell.find(naam + "=");
    return plek == std::string::npos ? -1 : std::stoi(shell.substr(plek + naam.size() + 1));
}

// The visible windows of the game, with their geometry.
struct Venster {
    std::string id;
    int b = 0, h = 0;
};
inline std::vector<Venster> Vensters() {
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
inline std::optional<Venster> GrootVenster(const std::string& behalve = {}) {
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

inline QImage Foto(Fotoboek& boek, const std::string& id, const std::string& stap) {
    const std::string pad = boek.Neem(id, stap);
    return pad.empty() ? QImage() : QImage(QString::fromStdString(pad));
}

inline std::string Klik(const std::string& id, QPoint p) {
    return "xdotool mousemove --window " + id + " " + std::to_string(p.x()) + " " + std::to_string(p.y()) +
           " sleep 0.2 click 1";
}

inline fs::path Gegevens() { return fs::temp_directory_path() / ("kd-e2e-gegevens-" + std::to_string(getpid())); }

// The rounds the game kept in its results, read after it has ended.
inline std::vector<Uitslag> Bewaard() {
    int argc = 1;
    char naam[] = "e2e";
    char* argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);   // Qt SQL finds its driver through it
    Uitslagenboek boek(Gegevens() / "krimbodravel" / "uitslagen.sqlite", QDateTime(), false);
    return boek.Rondes();
}

// Rounds a child played on an earlier day, in the results before the game starts: every picture
// of 6 to 10 things right within a second, so that the game knows the child counts well.
inline void BewaarEerder(const QString& naam, int rondes) {
    int argc = 1;
    char programma[] = "e2e";
    char* argv[] = {programma, nullptr};
    QCoreApplication app(argc, argv);
    Uitslagenboek boek(Gegevens() / "krimbodravel" / "uitslagen.sqlite",
                       QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc()), false);
    for (int r = 0; r < rondes; ++r) {
        Uitslag u{naam, QDateTime(QDate(2026, 12, 1), QTime(9, r), QTimeZone::utc()), 10, {}, {6, 8, 10}};
        for (int i = 0; i < PlaatjesPerRonde; ++i)
            u.plaatjes[static_cast<std::size_t>(i)] = {6 + 2 * (i % 3), 1 + i % 3, true, 800 * (i + 1)};
        boek.Schrijf(u);
    }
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
inline std::optional<std::string> VensterMetNaam(const std::string& naam, std::chrono::seconds hoeLang) {
    return Wacht(
        [&]() -> std::optional<std::string> {
            auto uit = Voer("xdotool search --onlyvisible --name '" + naam + "'");
            if (!uit || uit->empty()) return std::nullopt;
            return uit->substr(0, uit->find('\n'));
        },
        hoeLang);
}

// Types `naam` into the name prompt and presses Enter, as a child does.
inline bool BeantwoordNaam(const std::string& naam) {
    const auto vraag = VensterMetNaam("JE NAAM IS", 30s);
    return vraag && Voer("xdotool windowactivate --sync " + *vraag + " type --delay 30 " + naam) &&
           Voer("xdotool key Return");
}

}   // namespace e2e
