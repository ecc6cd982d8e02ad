// How long the teacher waits for the class: over a class server holding 100,000 rounds of 30
// children from 25 computers (made by one SQL statement), the class overview read over an open
// connection, the same with connecting and checking first (what each opening of the results
// pays), and the results screen at 1920 x 1080 until the class's children are filled in (goal
// for each: at most 200 ms); beside a floor measured in the same run: counting the rounds once.
// Every round of the class streamed one at a time (for the levels and the CSV) is measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include "klas/klaslezer.h"
#include "screens/resultatenscherm.h"
#include "tests/klas/klasserver.h"

namespace {

constexpr int Rondes = 100000;

// 100,000 rounds, a minute apart, each with its five pictures, in one statement.
const std::string Klasvullen =
    "WITH r AS (INSERT INTO ronde (computer, lokaal, naam, tijd, score, label1, label2, label3)"
    " SELECT md5('computer' || (i % 25))::uuid, i, 'kind ' || (i % 30),"
    " timestamptz '2026-01-05 09:00+00' + i * interval '1 minute', 2 * (i % 6),"
    " 1 + i % 10, 1 + (i + 3) % 10, 1 + (i + 6) % 10"
    " FROM generate_series(1, " +
    std::to_string(Rondes) +
    ") i RETURNING computer, lokaal)"
    " INSERT INTO plaatje (computer, lokaal, nummer, aantal, zak, goed, tijd_ms)"
    " SELECT computer, lokaal, n, 1 + (lokaal + 2 * n) % 10, 1 + n % 3, (lokaal + n) % 3 <> 0,"
    " 700 * n FROM r, generate_series(1, 5) n; ANALYZE";

Klasserver& Server() {
    static Klasserver server;
    static const bool gevuld = [] {
        if (!server.klaar()) return false;
        server.Psql(Klasvullen);
        return server.Psql("SELECT COUNT(*) FROM ronde") == std::to_string(Rondes);
    }();
    if (!gevuld) std::abort();
    return server;
}

void VloerTellen(benchmark::State& state) {
    Klasverbinding klas(Server().Instellingen(true));
    for (auto _ : state) benchmark::DoNotOptimize(TelKlasrondes(klas.database()));
}

void KlasoverzichtLezen(benchmark::State& state) {
    Klasverbinding klas(Server().Instellingen(true));
    std::vector<Kindoverzicht> kinderen;
    QString fout;
    for (auto _ : state)
        if (!LeesKlasoverzicht(klas.database(), kinderen, fout)) state.SkipWithError(qPrintable(fout));
    state.counters["kinderen"] = static_cast<double>(kinderen.size());
}

void KlasoverzichtMetVerbinden(benchmark::State& state) {
    std::vector<Kindoverzicht> kinderen;
    QString fout;
    for (auto _ : state) {
        Klasverbinding klas(Server().Instellingen(true));
        if (!klas.leraar() || !LeesKlasoverzicht(klas.database(), kinderen, fout)) state.SkipWithError("not read");
    }
}

void SchermTotKlas(benchmark::State& state) {
    QTemporaryDir map;
    const std::filesystem::path boek =
        QFile::encodeName(map.filePath(QStringLiteral("uitslagen.sqlite"))).toStdString();
    const Klasinstellingen klas = Server().Instellingen(true);
    for (auto _ : state) {
        QElapsedTimer klok;
        klok.start();
        Resultatenscherm scherm(boek, std::nullopt, QDateTime::currentDateTime(), klas);
        scherm.resize(1920, 1080);
        scherm.show();
        while (scherm.kinderen().empty() && klok.elapsed() < 20000) {
            QApplication::processEvents(QEventLoop::AllEvents, 1);
            QThread::usleep(200);
        }
        state.SetIterationTime(static_cast<double>(klok.nsecsElapsed()) / 1e9);
        if (!scherm.klasGetoond()) state.SkipWithError("the class did not show");
        // Closing waits for the levels being learned: not part of the time measured.
    }
}

void AlleKlasrondes(benchmark::State& state) {
    Klasverbinding klas(Server().Instellingen(true));
    QString fout;
    for (auto _ : state) {
        qint64 rondes = 0;
        LoopKlasrondes(
            klas.database(),
            [&rondes](const Uitslag&) {
                ++rondes;
                return true;
            },
            fout);
        if (rondes != Rondes) state.SkipWithError("not every round");
    }
}

}   // namespace

BENCHMARK(VloerTellen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(KlasoverzichtLezen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(KlasoverzichtMetVerbinden)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(SchermTotKlas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(AlleKlasrondes)->Unit(benchmark::kMillisecond)->Iterations(2);
