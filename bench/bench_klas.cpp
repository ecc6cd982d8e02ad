// How fast a class's rounds reach the class server: 25 computers with 1 000 rounds each, their
// own senders all at once, on a PostgreSQL of the bench's own (as the tests start it).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTimeZone>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "klas/klaszender.h"
#include "tests/klas/klasserver.h"
#include "uitslagen/uitslagenboek.h"

namespace {

// Together these make 25 * 1000 = 25000 rounds, the total the benchmark waits for and divides by
// the elapsed time.
constexpr int Computers = 25, RondesPerComputer = 1000;

// One book of 1 000 rounds, copied for every computer: each copy makes its own computer id.
std::vector<std::filesystem::path> Boeken(const QTemporaryDir& map) {
    const std::filesystem::path eerste = QFile::encodeName(map.filePath(QStringLiteral("boek-0.sqlite"))).toStdString();
    {
        const QDateTime moment(QDate(2026, 12, 16), QTime(9, 0), QTimeZone::utc());
        // The book lives in this inner block so that it is destroyed before its file is copied.
        Uitslagenboek boek(eerste, moment);
        for (int r = 0; r < RondesPerComputer; ++r) {
            // For r = 7: "kind 7", 280 seconds after nine o'clock, score 2 * (7 % 6) = 2.
            Uitslag u{QStringLiteral("kind %1").arg(r % 25), moment.addSecs(40 * r), 2 * (r % 6), {}, {2, 5, 9}};
            // The first value runs 2, 5, 9 and repeats, matching the round's three labels; i = 3
            // gives 2, 1, false, 3200.
            for (int i = 0; i < PlaatjesPerRonde; ++i)
                u.plaatjes[static_cast<std::size_t>(i)] = {2 + 3 * (i % 3) + (i % 3 == 2), 1 + i % 3, i % 4 != 3,
                                                           800 * (i + 1)};
            boek.Schrijf(u);
        }
    }
    std::vector<std::filesystem::path> boeken{eerste};
    // Starts at 1 because boek-0 is already in the list.
    for (int c = 1; c < Computers; ++c) {
        boeken.push_back(QFile::encodeName(map.filePath(QStringLiteral("boek-%1.sqlite").arg(c))).toStdString());
        std::filesystem::copy_file(eerste, boeken.back());
    }
    return boeken;
}

void KlasNaarServer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Klasserver server;
        if (!server.klaar()) {
            state.SkipWithError("PostgreSQL did not start");
            return;
        }
        // Declared before the senders, so the folder with their books outlives them.
        QTemporaryDir map;
        const std::vector<std::filesystem::path> boeken = Boeken(map);
        // Text, because it is compared with what Psql returns.
        const std::string verwacht = std::to_string(Computers * RondesPerComputer);
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        {
            // The senders are destroyed at the end of this block, so their shutdown counts in the
            // measured time.
            std::vector<std::unique_ptr<Klaszender>> zenders;
            for (const auto& boek : boeken)
                zenders.push_back(
                    std::make_unique<Klaszender>(boek, server.Instellingen(), std::chrono::milliseconds(50)));
            // Polling adds up to about 20 ms, plus the query, to the result.
            while (server.Psql("SELECT COUNT(*) FROM ronde") != verwacht)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.counters["rondes_per_s"] = Computers * RondesPerComputer / s;
    }
}
// Wall time, because this thread mostly sleeps while the rounds are sent.
BENCHMARK(KlasNaarServer)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}   // namespace
