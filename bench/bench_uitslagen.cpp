// How the results weigh on the game and on the adult: handing a checked round to the writer
// (what "Juist ?" pays; it must stay far below a frame), writing one round into the book (what
// the writer's own thread pays, in WAL with a transaction each), and opening the results
// screen at 1920 x 1080 over a book of 10,000 rounds of 20 children until it is painted (goal:
// at most 200 ms), beside a floor measured in the same run: a bare widget of that size painted
// once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "screens/frmresultaten.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"

namespace {

const QDateTime Begin(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc());

Uitslag Voorbeeld(int r) {
    Uitslag u{QStringLiteral("kind %1").arg(r % 20), Begin.addSecs(60LL * r), 0, {}};
    for (int i = 0; i < PlaatjesPerRonde; ++i) {
        const bool goed = (r + i) % 3 != 0;
        u.plaatjes[static_cast<std::size_t>(i)] = {1 + (r + 2 * i) % 10, 1 + i % 3, goed};
        u.score += goed ? 2 : 0;
    }
    return u;
}

std::filesystem::path Bestand(const QTemporaryDir& map) {
    return QFile::encodeName(map.filePath(QStringLiteral("uitslagen.sqlite"))).toStdString();
}

void RondeAanSchrijver(benchmark::State& state) {
    QTemporaryDir map;
    Uitslagschrijver schrijver(Bestand(map), Begin);
    schrijver.WachtTotBijgewerkt();
    int r = 0;
    for (auto _ : state) schrijver.Bewaar(Voorbeeld(r++));
    schrijver.WachtTotBijgewerkt();   // after the timing: the queue is written before the book goes
}

void RondeInBoek(benchmark::State& state) {
    QTemporaryDir map;
    Uitslagenboek boek(Bestand(map), Begin);
    int r = 0;
    for (auto _ : state) benchmark::DoNotOptimize(boek.Schrijf(Voorbeeld(r++)));
}

void VloerScherm(benchmark::State& state) {
    for (auto _ : state) {
        QWidget leeg;
        leeg.resize(1920, 1080);
        leeg.show();
        QApplication::processEvents();
    }
}

void ResultatenOpenen(benchmark::State& state) {
    QTemporaryDir map;
    {
        Uitslagenboek boek(Bestand(map), Begin);
        for (int r = 0; r < 10000; ++r) boek.Schrijf(Voorbeeld(r));
    }
    for (auto _ : state) {
        frmResultaten scherm(Bestand(map), Toestand{}, Begin);
        scherm.resize(1920, 1080);
        scherm.show();
        QApplication::processEvents();
    }
}

BENCHMARK(RondeAanSchrijver)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(RondeInBoek)->Unit(benchmark::kMicrosecond);
BENCHMARK(VloerScherm)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ResultatenOpenen)->Unit(benchmark::kMillisecond)->Iterations(20);

}   // namespace
