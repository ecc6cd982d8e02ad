// Guards the book against the hard ends of a process: a writer killed with SIGKILL at random
// moments, fifty times in a row, leaves a sound file (integrity_check "ok") that holds every
// round it reported as committed; and two copies of the game that write at the same time both
// keep all their rounds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlQuery>
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "tests/gedeeld/tijdelijke_map.h"
#include "uitslagen/uitslagenboek.h"

namespace {

// A writing child process and the pipe it reports on.
class Kind {
public:
    Kind(const std::filesystem::path& bestand, const char* naam, long eerste, long aantal) {
        int buis[2];
        if (pipe(buis) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(buis[1], 1);
            close(buis[0]);
            close(buis[1]);
            const std::string e = std::to_string(eerste), a = std::to_string(aantal);
            execl(KD_SCHRIJVEND_KIND, KD_SCHRIJVEND_KIND, bestand.c_str(), naam, e.c_str(), a.c_str(), nullptr);
            _exit(127);
        }
        close(buis[1]);
        lees_ = buis[0];
    }
    ~Kind() {
        if (lees_ >= 0) close(lees_);
    }
    bool gestart() const { return pid_ > 0; }
    // The numbers of whole lines read so far; blocks until at least one more line or the end.
    bool LeesMeer() {
        char blok[4096];
        const ssize_t n = read(lees_, blok, sizeof blok);
        if (n <= 0) return false;
        rest_.append(blok, static_cast<std::size_t>(n));
        for (std::size_t eind; (eind = rest_.find('\n')) != std::string::npos; rest_.erase(0, eind + 1))
            gemeld.insert(std::stol(rest_.substr(0, eind)));
        return true;
    }
    void Dood() { kill(pid_, SIGKILL); }
    int Wacht() {
        while (LeesMeer()) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        return status;
    }
    std::set<long> gemeld;

private:
    pid_t pid_ = -1;
    int lees_ = -1;
    std::string rest_;   // a line cut off by the kill was never reported
};

std::set<QString> Namen(const std::filesystem::path& bestand, QString* controle) {
    std::set<QString> namen;
    Uitslagenboek boek(bestand, QDateTime(), false);
    QSqlQuery q(boek.database());
    if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next()) *controle = q.value(0).toString();
    for (const Uitslag& u : boek.Rondes()) namen.insert(u.naam);
    return namen;
}

class Processen : public TijdelijkeMap {
protected:
    std::filesystem::path bestand = map / "uitslagen.sqlite";
};

TEST_F(Processen, AWriterKilledAtRandomMomentsLosesNoCommittedRound) {
    std::mt19937 toeval(20261216);
    std::set<long> gemeld;
    long volgende = 0;
    for (int keer = 0; keer < 50; ++keer) {
        Kind kind(bestand, "kind", volgende, 0);
        ASSERT_TRUE(kind.gestart());
        // Once it writes, let it go on for a random while, then kill it mid-stride.
        ASSERT_TRUE(kind.LeesMeer()) << "run " << keer << " wrote nothing";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(toeval)));
        kind.Dood();
        const int status = kind.Wacht();
        EXPECT_TRUE(WIFSIGNALED(status)) << "run " << keer << " ended by itself: " << status;
        gemeld.insert(kind.gemeld.begin(), kind.gemeld.end());
        // A round that was written but not yet reported may be there: numbers go on after it.
        volgende = (kind.gemeld.empty() ? volgende : *kind.gemeld.rbegin()) + 1000;
    }
    QString controle;
    const std::set<QString> namen = Namen(bestand, &controle);
    EXPECT_EQ(controle, QStringLiteral("ok"));
    int kwijt = 0;
    for (long n : gemeld)
        if (!namen.count(QStringLiteral("kind %1").arg(n))) ++kwijt;
    EXPECT_EQ(kwijt, 0) << "of " << gemeld.size() << " committed rounds";
    EXPECT_GT(gemeld.size(), 50u);
}

TEST_F(Processen, TwoCopiesWritingAtOnceBothKeepAllTheirRounds) {
    constexpr long Aantal = 300;
    Kind a(bestand, "a", 0, Aantal), b(bestand, "b", 0, Aantal);
    ASSERT_TRUE(a.gestart() && b.gestart());
    const int statusA = a.Wacht(), statusB = b.Wacht();
    EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << statusA;
    EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0) << statusB;
    QString controle;
    const std::set<QString> namen = Namen(bestand, &controle);
    EXPECT_EQ(controle, QStringLiteral("ok"));
    for (const char* naam : {"a", "b"})
        for (long n = 0; n < Aantal; ++n)
            EXPECT_TRUE(namen.count(QStringLiteral("%1 %2").arg(naam).arg(n))) << naam << n;
    EXPECT_EQ(namen.size(), 2u * Aantal);
}

}   // namespace
