// How the results weigh on the game and on the adult: handing a checked round to the writer
// (what "Juist ?" pays; it must stay far below a frame), writing one round into the book (what
// the writer's own thread pays, in WAL with a transaction each), and opening the results
// screen at 1920 x 1080 over a book of 10,000 rounds of 20 children until it is painted (goal:
// at most 200 ms), beside a floor measured in the same run: a bare widget of that size painted
// once. Over a book of 1,000,000 rounds of 8 children (made in SQL at once, as an earlier
// release left it, without sums): the sums added when the game opens it, the screen until its
// children are filled in (goal: at most 200 ms) and how long the window waited meanwhile, the
// reading the way a book without sums is read, and the CSV of it all, streamed on its thread
// beside made whole in memory, each with the peak memory it took. And "Juist ?" until the score is painted, with and
// without the book behind it, taken in turns in one run (goal: with the book at most 1.1 times without).
#include <benchmark/benchmark.h>

#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <fstream>
#include <memory>
#include <string>

#include "bench/stille_diensten.h"
#include "game/oefening.h"
#include "game/spelscherm.h"
#include "screens/programma.h"
#include "screens/resultatenscherm.h"
#include "uitslagen/csvbestand.h"
#include "uitslagen/overzicht.h"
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

using Klok = std::chrono::steady_clock;
double Ms(Klok::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The most this process has held in memory since the last call, in MB: the kernel's high-water
// mark, set back to now at each call.
double PiekMb() {
    std::ifstream status("/proc/self/status");
    double kb = 0;
    for (std::string regel; std::getline(status, regel);)
        if (regel.rfind("VmHWM:", 0) == 0) kb = std::stod(regel.substr(6));
    std::ofstream("/proc/self/clear_refs") << "5";
    return kb / 1024;
}
double NuMb() {
    std::ifstream status("/proc/self/status");
    for (std::string regel; std::getline(status, regel);)
        if (regel.rfind("VmRSS:", 0) == 0) return std::stod(regel.substr(6)) / 1024;
    return 0;
}

// A book of `rondes` rounds of 8 children as an earlier release left it: no sums. Made in SQL
// in one transaction, a million rounds in seconds.
void MaakGrootBoek(const std::filesystem::path& pad, int rondes) {
    { Uitslagenboek nieuw(pad, Begin); }   // the tables of a new book
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("groot"));
        db.setDatabaseName(QFile::decodeName(pad.c_str()));
        db.open();
        QSqlQuery q(db);
        for (const QString& opdracht :
             {QStringLiteral("BEGIN"),
              QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1)"
                             " INSERT INTO ronde (id, naam, tijd, score) SELECT i + 1, 'kind ' || (i %% 8),"
                             " strftime('%%Y-%%m-%%dT%%H:%%M:%%S.000Z', '2026-12-01 09:00:00', '+' || i || ' minutes'),"
                             " 2 * ((i %% 3 != 0) + ((i + 1) %% 3 != 0) + ((i + 2) %% 3 != 0) + ((i + 3) %% 3 != 0)"
                             " + ((i + 4) %% 3 != 0)) FROM n")
                  .arg(rondes)
                  .replace(QStringLiteral("%%"), QStringLiteral("%")),
              QStringLiteral("INSERT INTO plaatje (ronde, nummer, aantal, zak, goed) SELECT r.id, k.k + 1,"
                             " 1 + (r.id + 2 * k.k) % 10, 1 + k.k % 3, (r.id - 1 + k.k) % 3 != 0 FROM ronde r,"
                             " (SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL"
                             " SELECT 4) k"),
              QStringLiteral("COMMIT")})
            if (!q.exec(opdracht)) qFatal("%s", qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("groot"));
}

struct GrootBoek {
    QTemporaryDir map;
    std::filesystem::path zonderSommen, metSommen;
    double makenMs = 0, sommenMs = 0;
    GrootBoek() {
        zonderSommen = QFile::encodeName(map.filePath(QStringLiteral("zonder.sqlite"))).toStdString();
        metSommen = QFile::encodeName(map.filePath(QStringLiteral("uitslagen.sqlite"))).toStdString();
        auto begin = Klok::now();
        MaakGrootBoek(zonderSommen, 1000000);
        makenMs = Ms(Klok::now() - begin);
        std::filesystem::copy_file(zonderSommen, metSommen);
        begin = Klok::now();
        { Uitslagenboek boek(metSommen, Begin); }   // the game's first opening adds the sums
        sommenMs = Ms(Klok::now() - begin);
    }
};

GrootBoek& Miljoen() {
    static GrootBoek boek;
    return boek;
}

std::filesystem::path TienDuizend(const QTemporaryDir& map) {
    {
        Uitslagenboek boek(Bestand(map), Begin);
        for (int r = 0; r < 10000; ++r) boek.Schrijf(Voorbeeld(r));
    }
    { Uitslagenboek weer(Bestand(map), Begin); }   // the next start of the game adds the sums
    return Bestand(map);
}

// The screen until its children are filled in; beside it how long its making and showing held
// the window (the rest is read on its thread), and in turns how long after the list what every
// child counts took, or how long closing the screen took while that was still being learned.
void ResultatenOpenen(benchmark::State& state) {
    QTemporaryDir map;
    const std::filesystem::path bestand = state.range(0) == 10000 ? TienDuizend(map) : Miljoen().metSommen;
    std::vector<double> venster, lijst, stand, sluiten;
    for (auto _ : state) {
        const auto begin = Klok::now();
        auto scherm = std::make_unique<Resultatenscherm>(bestand, Toestand{}, Begin);
        scherm->resize(1920, 1080);
        scherm->show();
        QApplication::processEvents();
        venster.push_back(Ms(Klok::now() - begin));
        while (scherm->lijstKinderen->count() == 0) QApplication::processEvents(QEventLoop::AllEvents, 1);
        lijst.push_back(Ms(Klok::now() - begin));
        if (lijst.size() % 2) {
            scherm->WachtTotKlaar(600000);
            stand.push_back(Ms(Klok::now() - begin));
        }
        scherm->repaint();
        const auto dicht = Klok::now();
        scherm.reset();
        sluiten.push_back(Ms(Klok::now() - dicht));
    }
    const auto hoogste = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    state.counters["venster_vast_ms"] = hoogste(venster);
    state.counters["lijst_ms"] = hoogste(lijst);
    state.counters["stand_ms"] = hoogste(stand);
    std::vector<double> tijdensLeren;   // the closings of the turns that did not wait for the levels
    for (std::size_t i = 1; i < sluiten.size(); i += 2) tijdensLeren.push_back(sluiten[i]);
    if (!tijdensLeren.empty()) state.counters["sluiten_tijdens_leren_ms"] = hoogste(tijdensLeren);
    if (state.range(0) > 10000) {
        state.counters["boek_maken_s"] = Miljoen().makenMs / 1000;
        state.counters["sommen_toevoegen_s"] = Miljoen().sommenMs / 1000;
    }
}

// What the game reads on the writer's thread at its start, for the dealer: every round of the
// book learned from, oldest first. The first round waits for it at most a moment.
void LesBijStart(benchmark::State& state) {
    QTemporaryDir map;
    const std::filesystem::path bestand = state.range(0) == 10000 ? TienDuizend(map) : Miljoen().metSommen;
    const Leesverbinding verbinding(QFile::decodeName(bestand.c_str()), 5000);
    for (auto _ : state) {
        Boekles les;
        LeesLes(verbinding.database(), {}, les);
        benchmark::DoNotOptimize(les.peilen.items.aantal[0].waarde);
    }
}

// The reading of a book without sums (one that could not be written): its rounds counted.
void OverzichtZonderSommen(benchmark::State& state) {
    const Leesverbinding verbinding(QFile::decodeName(Miljoen().zonderSommen.c_str()), 5000);
    for (auto _ : state) {
        std::vector<Kindoverzicht> kinderen;
        LeesOverzicht(verbinding.database(), kinderen);
        benchmark::DoNotOptimize(kinderen);
    }
}

// The CSV of a million rounds, streamed on the screen's thread; the peak memory beside it.
void CsvGestroomd(benchmark::State& state) {
    QTemporaryDir uit;
    const QString pad = uit.filePath(QStringLiteral("resultaten.csv"));
    Resultatenscherm scherm(Miljoen().metSommen, Toestand{}, Begin);
    scherm.WachtTotKlaar();
    scherm.kiesCsvBestand = [&pad](const QString&) { return pad; };
    const double voor = NuMb();
    PiekMb();
    for (auto _ : state) {
        scherm.Exporteer();
        scherm.WachtTotKlaar(600000);
    }
    state.counters["piek_erbij_mb"] = PiekMb() - voor;
    state.counters["bestand_mb"] = static_cast<double>(QFile(pad).size()) / 1e6;
}

// The same made whole in memory first, every round read at once, as it was done before.
void CsvInGeheugen(benchmark::State& state) {
    QTemporaryDir uit;
    Uitslagenboek boek(Miljoen().metSommen, Begin);
    const double voor = NuMb();
    PiekMb();
    for (auto _ : state)
        SchrijfHeel(QFile::encodeName(uit.filePath(QStringLiteral("resultaten.csv"))).toStdString(),
                    MaakCsv(boek.Rondes(), QTimeZone::systemTimeZone()));
    state.counters["piek_erbij_mb"] = PiekMb() - voor;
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
BENCHMARK(ResultatenOpenen)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(1000000)->Iterations(20);
BENCHMARK(LesBijStart)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(1000000)->Iterations(3);
BENCHMARK(OverzichtZonderSommen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CsvGestroomd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CsvInGeheugen)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace
