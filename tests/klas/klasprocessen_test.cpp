// Guards a class of 25 computers against a server that goes away and comes back, and computers
// killed in the middle of a batch: each is a process of its own with its own book and the game's
// own sender. Once the last restart is past, the server holds exactly the union of the 25 books'
// rounds, none twice, within 5 seconds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "klas/klaszender.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/klas/klasserver.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class Klasprocessen : public TijdelijkeMap {};

pid_t StartKind(const fs::path& boek, int poort, std::chrono::steady_clock::time_point tot) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string p = std::to_string(poort),
                          ms = std::to_string(
                              std::chrono::duration_cast<std::chrono::milliseconds>(tot.time_since_epoch()).count());
        execl(KD_ZENDEND_KIND, KD_ZENDEND_KIND, boek.c_str(), p.c_str(), Klasserver::ComputerWachtwoord, ms.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Every round of a book, as the server knows it: its computer and its number there.
std::set<std::string> Rondes(const fs::path& boek) {
    std::set<std::string> rondes;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tel"));
        db.setDatabaseName(QFile::decodeName(boek.c_str()));
        if (db.open()) {
            const QString computer = ComputerVan(db);
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT id FROM ronde"));
            while (q.next()) rondes.insert((computer + u' ' + q.value(0).toString()).toStdString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tel"));
    return rondes;
}

TEST_F(Klasprocessen, TwentyFiveComputersKilledAndAServerAwayLoseNothingAndDoubleNothing) {
    Klasserver server;
    ASSERT_TRUE(server.klaar());
    constexpr int Computers = 25, SchrijfMs = 6000;
    std::vector<fs::path> boeken;
    std::vector<pid_t> kinderen;
    const auto begin = std::chrono::steady_clock::now();
    const auto schrijfEinde = begin + std::chrono::milliseconds(SchrijfMs);
    for (int c = 0; c < Computers; ++c) {
        boeken.push_back(map / ("computer-" + std::to_string(c) + ".sqlite"));
        kinderen.push_back(StartKind(boeken.back(), server.poort(), schrijfEinde));
    }
    std::mt19937 toeval(29);
    const auto tot = [&](std::chrono::milliseconds ms) { std::this_thread::sleep_until(begin + ms); };
    // Killed at random moments, in the middle of whatever they were doing, and started again on
    // the same book, writing for the rest of the time.
    const auto doodEnHerstart = [&](int hoeveel) {
        for (int k = 0; k < hoeveel; ++k) {
            const auto c = static_cast<std::size_t>(toeval() % Computers);
            kill(kinderen[c], SIGKILL);
            waitpid(kinderen[c], nullptr, 0);
            kinderen[c] = StartKind(boeken[c], server.poort(), schrijfEinde);
            std::this_thread::sleep_for(std::chrono::milliseconds(toeval() % 200));
        }
    };
    tot(1500ms);
    doodEnHerstart(5);
    ASSERT_TRUE(server.Stop());
    tot(2500ms);
    doodEnHerstart(5);
    ASSERT_TRUE(server.Start());
    tot(4000ms);
    doodEnHerstart(5);
    ASSERT_TRUE(server.Stop());
    tot(std::chrono::milliseconds(SchrijfMs + 500));   // every computer has stopped writing
    ASSERT_TRUE(server.Start());
    const auto herstart = std::chrono::steady_clock::now();

    std::set<std::string> samen;
    for (const fs::path& boek : boeken) {
        const std::set<std::string> rondes = Rondes(boek);
        EXPECT_GT(rondes.size(), 50u) << boek;
        samen.insert(rondes.begin(), rondes.end());
    }
    const std::string verwacht = std::to_string(samen.size());
    std::string opServer;
    while (std::chrono::steady_clock::now() - herstart < 20s &&
           (opServer = server.Psql("SELECT COUNT(*) FROM ronde")) != verwacht)
        std::this_thread::sleep_for(100ms);
    const auto gevolgd = std::chrono::steady_clock::now() - herstart;
    for (const pid_t kind : kinderen) {
        kill(kind, SIGKILL);
        waitpid(kind, nullptr, 0);
    }
    ASSERT_EQ(opServer, verwacht);
    EXPECT_LT(gevolgd, 5s) << "within seconds of the last restart";
    // Exactly the union: the same rounds, each with its five pictures.
    std::set<std::string> op;
    std::istringstream regels(server.Psql("SELECT computer || ' ' || lokaal FROM ronde"));
    for (std::string regel; std::getline(regels, regel);) op.insert(regel);
    EXPECT_EQ(op, samen);

    EXPECT_EQ(server.Psql("SELECT COUNT(*) FROM plaatje"), std::to_string(5 * samen.size()));
    std::printf("%zu rounds of %d computers on the server %.2f s after the last restart\n", samen.size(), Computers,
                std::chrono::duration<double>(gevolgd).count());
}

}   // namespace
