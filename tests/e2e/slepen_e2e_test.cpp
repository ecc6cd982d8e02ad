// The real program on a virtual screen with a window manager: real X mouse events drag the
// first picture onto a bag, and the screen shows it landed (the picture is gone from its
// place, the bag's tally shows an X).
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "indeling.h"
#include "maximaalscherm.h"
#include "twips.h"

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
        klaar_ = waitpid(pid_, nullptr, WNOHANG) != 0;
        return !klaar_;
    }

private:
    pid_t pid_ = -1;
    bool klaar_ = false;
};

// A virtual screen on a display number that Xvfb picks itself from the free ones.
std::optional<std::string> StartScherm(std::optional<Proces>& x) {
    int pijp[2];
    if (pipe(pijp) != 0) return std::nullopt;
    x.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pijp[1]), "-screen", "0",
                                       "1280x1024x24", "-nolisten", "tcp"});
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

int Gekleurd(const QImage& beeld, const QRect& gebied, QColor kleur, bool gelijk) {
    int n = 0;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            if ((beeld.pixelColor(x, y) == kleur) == gelijk) ++n;
    return n;
}

TEST(EchtScherm, EenPlaatjeSlepenMetEchteMuisGebeurtenissen) {
    std::optional<Proces> x;
    const auto scherm = StartScherm(x);
    ASSERT_TRUE(scherm) << "Xvfb did not start";
    setenv("DISPLAY", scherm->c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("QT_QPA_PLATFORM");
    ASSERT_TRUE(Wacht([] { return Voer("xdotool getdisplaygeometry"); }, 20s)) << "Xvfb does not answer";
    Proces wm({"openbox"});
    std::this_thread::sleep_for(500ms);
    Proces spel({(fs::path(KD_PROGRAMMAMAP) / "krimbodravel").string()}, KD_PROGRAMMAMAP);

    const auto venster = Wacht(
        []() -> std::optional<std::string> {
            auto uit = Voer("xdotool search --onlyvisible --class krimbodravel");
            if (!uit || uit->empty()) return std::nullopt;
            return uit;
        },
        30s);
    ASSERT_TRUE(venster && !venster->empty()) << "the game window did not appear";
    const std::string id = venster->substr(0, venster->find('\n'));
    // Wait until the window manager has maximised the window and it keeps its size.
    std::string vorige;
    const auto geometrie = Wacht(
        [&]() -> std::optional<std::string> {
            auto nu = Voer("xdotool getwindowgeometry --shell " + id);
            if (!nu || Waarde(*nu, "WIDTH") < 1200 || *nu != vorige) {
                vorige = nu.value_or("");
                return std::nullopt;
            }
            return nu;
        },
        30s);
    ASSERT_TRUE(geometrie) << "the window was not maximised";
    std::this_thread::sleep_for(1s);   // painted
    const int b = Waarde(*geometrie, "WIDTH"), h = Waarde(*geometrie, "HEIGHT");
    EXPECT_GT(b, 1000) << "the game opens maximised";

    const Viewport vp = Viewport::Passend(QSize(b, h), indeling::Ontwerp);
    const QRect object = vp.NaarPixels(indeling::imgVoorwerp[0]).toRect();
    const QRect turf = vp.NaarPixels(indeling::lblGetalb[0].plaats).toRect();
    const QPoint zak = vp.NaarPixels(indeling::lblZak[0]).center().toPoint();
    const QColor grijs = Kleur(Schermgrijs), rood = Kleur(indeling::Rood);

    const std::string foto = (fs::temp_directory_path() / ("kd-e2e-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(Voer("import -window " + id + " " + foto));
    QImage voor(QString::fromStdString(foto));
    ASSERT_FALSE(voor.isNull());
    EXPECT_GT(Gekleurd(voor, object, grijs, false), 100) << "the first picture shows";
    EXPECT_EQ(Gekleurd(voor, turf, rood, true), 0) << "the tally starts empty";

    const QPoint van = object.center();
    // Positions are inside the game window, whatever frame the window manager puts around it.
    ASSERT_TRUE(Voer("xdotool mousemove --window " + id + " " + std::to_string(van.x()) + " " + std::to_string(van.y()) +
                     " sleep 0.2 mousedown 1 sleep 0.2 mousemove --window " + id + " " + std::to_string((van.x() + zak.x()) / 2) + " " +
                     std::to_string((van.y() + zak.y()) / 2) + " sleep 0.2 mousemove --window " + id + " " + std::to_string(zak.x()) +
                     " " + std::to_string(zak.y()) + " sleep 0.2 mouseup 1"));
    // A busy machine may take a while to deliver the events and repaint.
    QImage na;
    Wacht(
        [&] {
            if (!Voer("import -window " + id + " " + foto)) return false;
            na = QImage(QString::fromStdString(foto));
            return !na.isNull() && Gekleurd(na, object, grijs, false) == 0;
        },
        10s);
    EXPECT_TRUE(spel.Loopt());
    EXPECT_EQ(Gekleurd(na, object, grijs, false), 0) << "the picture left its place; screen: " << foto;
    EXPECT_GT(Gekleurd(na, turf, rood, true), 20) << "the bag's tally shows an X; screen: " << foto;
    if (!::testing::Test::HasFailure()) fs::remove(foto);

    // Closing the window through the window manager ends the program.
    ASSERT_TRUE(Voer("xdotool windowactivate --sync " + id + " key alt+F4"));
    EXPECT_TRUE(Wacht([&] { return !spel.Loopt(); }, 10s)) << "Alt+F4 ends the game";
}

}  // namespace
