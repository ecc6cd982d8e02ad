// How the results weigh on the game and on the adult: handing a checked round to the writer
// (what "Juist ?" pays; it must stay far below a frame), writing one round into the book (what
// the writer's own thread pays, in WAL with a transaction each), and opening the results
// screen at 1920 x 1080 over a book of 10,000 rounds of 20 children until it is painted (goal:
// at most 200 ms), beside a floor measured in the same run: a bare widget of that size painted
// once. And "Juist ?" until the score is painted, with and without the book behind it, taken in
// turns in one run (goal: with the book at most 1.1 times without).
#include <benchmark/benchmark.h>

#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "bench/stille_diensten.h"
#include "game/spelscherm.h"
#include "screens/programma.h"
#include "screens/resultatenscherm.h"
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
        Resultatenscherm scherm(Bestand(map), Toestand{}, Begin);
        scherm.resize(1920, 1080);
        scherm.show();
        QApplication::processEvents();
    }
}

// "Juist ?" pressed and the score painted on a game screen of 1920 x 1080, in a run that keeps
// its rounds or not; the two are taken in turns, so that the machine's noise falls on both.
void JuistMetEnZonderBoek(benchmark::State& state) {
    QTemporaryDir map;
    Uitslagschrijver schrijver(Bestand(map), Begin);
    schrijver.WachtTotBijgewerkt();
    StilleDiensten stil;
    const Diensten& diensten = stil.diensten;
    Programma zonder(diensten), met(diensten);
    met.BewaarUitslagenIn(&schrijver);
    std::vector<double> tijden[2];
    bool metEerst = false;
    for (auto _ : state) {
        metEerst = !metEerst;
        for (const int i : {metEerst ? 1 : 0, metEerst ? 0 : 1}) {
            Spelscherm* spel = (i ? met : zonder).spel() ? (i ? met : zonder).spel() : (i ? met : zonder).ToonSpel();
            spel->resize(1920, 1080);
            spel->knopNogEens->click();
            QApplication::processEvents();
            const auto begin = std::chrono::steady_clock::now();
            spel->knopJuist->click();
            spel->repaint();
            tijden[i].push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    schrijver.WachtTotBijgewerkt();
    const auto mediaan = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["zonder_us"] = mediaan(tijden[0]);
    state.counters["met_us"] = mediaan(tijden[1]);
    state.counters["verhouding"] = mediaan(tijden[1]) / mediaan(tijden[0]);
}

BENCHMARK(JuistMetEnZonderBoek)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(RondeAanSchrijver)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(RondeInBoek)->Unit(benchmark::kMicrosecond);
BENCHMARK(VloerScherm)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ResultatenOpenen)->Unit(benchmark::kMillisecond)->Iterations(20);

}   // namespace
