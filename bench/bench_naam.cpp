// How soon the game answers once a child has typed the name and pressed Return, beside the same
// name prompt over a bare window of the same size: from the key until the prompt is gone and the
// program is back in its event loop with everything that key set going (the intro closed, the
// first round's words, the screen behind repainted). In both, the prompt has stood open for half
// a second first, as it does while a child types. Also from the intro's tick until the prompt has
// painted itself, beside a bare window shown with the same prompt over it. At 1920 x 1080 and 3840 x 2160, offscreen,
// or on a real X screen with QT_QPA_PLATFORM=xcb (bench/op_x).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "bench/stille_diensten.h"
#include "screens/programma.h"

namespace {

// Inside the prompt's own loop: once it has stood open a while, `voor` sizes what stands behind
// it, the name is typed and Return pressed, with the clock started at the key.
void BeantwoordStraks(QElapsedTimer& klok, std::function<void()> voor) {
    auto* kijker = new QTimer;
    auto* open = new QElapsedTimer;
    QObject::connect(kijker, &QTimer::timeout, [kijker, open, &klok, voor] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (!open->isValid()) {
            open->start();
            voor();
            return;
        }
        if (open->elapsed() < 500) return;
        kijker->stop();
        kijker->deleteLater();
        delete open;
        QTest::keyClicks(box, QStringLiteral("Tijl"));
        klok.start();
        QTest::keyClick(box, Qt::Key_Return);
    });
    kijker->start(10);
}

// What the key set going, also what the window system answers (on X: the screen behind the
// prompt shown again and repainted).
void Afhandelen() {
    QApplication::processEvents();
    QGuiApplication::sync();
    QApplication::processEvents();
}

QSize Grootte(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void NaamTotSpel(benchmark::State& state) {
    StilleDiensten stil;
    const Diensten& diensten = stil.diensten;
    for (auto _ : state) {
        Programma programma(diensten);
        Introscherm* intro = programma.ToonIntro();
        QElapsedTimer klok;
        BeantwoordStraks(klok, [&] {
            // Offscreen no window manager maximises the screen.
            if (programma.spel() && QGuiApplication::platformName() == QLatin1String("offscreen"))
                programma.spel()->resize(Grootte(state));
        });
        emit intro->WachttijdOm();   // the intro has waited: the game starts and asks the name
        Afhandelen();
        state.SetIterationTime(static_cast<double>(klok.nsecsElapsed()) / 1e9);
    }
}

// The floor: the same prompt over a bare window, answered the same way.
void KaleNaamvraag(benchmark::State& state) {
    DialoogNaamVraag naam;
    for (auto _ : state) {
        QWidget kaal;
        kaal.resize(Grootte(state));
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) kaal.setWindowState(Qt::WindowMaximized);
        kaal.show();
        QElapsedTimer klok;
        BeantwoordStraks(klok, [] {});
        const auto antwoord = naam.Vraag(&kaal, QStringLiteral("Je naam ?"), QStringLiteral("JE NAAM IS"));
        benchmark::DoNotOptimize(antwoord);
        Afhandelen();
        state.SetIterationTime(static_cast<double>(klok.nsecsElapsed()) / 1e9);
    }
}

// Until the prompt has painted itself, from the intro's tick (the game) or from the bare window
// being shown with the prompt over it (the floor).
struct EersteVerf : QObject {
    QElapsedTimer klok;
    double ms = -1;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (ms < 0 && e->type() == QEvent::Paint && qobject_cast<QInputDialog*>(o))
            ms = static_cast<double>(klok.nsecsElapsed()) / 1e6;
        return false;
    }
};

void TikTotNaamvraag(benchmark::State& state) {
    StilleDiensten stil;
    const Diensten& diensten = stil.diensten;
    for (auto _ : state) {
        Programma programma(diensten);
        Introscherm* intro = programma.ToonIntro();
        EersteVerf verf;
        qApp->installEventFilter(&verf);
        QElapsedTimer klok;
        BeantwoordStraks(klok, [] {});
        verf.klok.start();
        emit intro->WachttijdOm();
        qApp->removeEventFilter(&verf);
        state.SetIterationTime(verf.ms / 1e3);
    }
}

void KaleNaamvraagVerschijnt(benchmark::State& state) {
    DialoogNaamVraag naam;
    for (auto _ : state) {
        EersteVerf verf;
        qApp->installEventFilter(&verf);
        QElapsedTimer klok;
        BeantwoordStraks(klok, [] {});
        verf.klok.start();
        QWidget kaal;
        kaal.resize(Grootte(state));
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) kaal.setWindowState(Qt::WindowMaximized);
        kaal.show();
        const auto antwoord = naam.Vraag(&kaal, QStringLiteral("Je naam ?"), QStringLiteral("JE NAAM IS"));
        benchmark::DoNotOptimize(antwoord);
        qApp->removeEventFilter(&verf);
        state.SetIterationTime(verf.ms / 1e3);
    }
}

void Maten(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})
        ->Args({3840, 2160})
        ->Iterations(1)
        ->Repetitions(20)
        ->UseManualTime()
        ->ComputeStatistics("p95", P95)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(KaleNaamvraag)->Apply(Maten);
BENCHMARK(NaamTotSpel)->Apply(Maten);
BENCHMARK(KaleNaamvraagVerschijnt)->Apply(Maten);
BENCHMARK(TikTotNaamvraag)->Apply(Maten);

}   // namespace
