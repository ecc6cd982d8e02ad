// How fast the game screen answers a child, at 1920 x 1080 and 3840 x 2160: one frame of a
// drag (the copy moves a few pixels under the pointer) and a drop until the screen is
// repainted (without the blip's own length), each beside a floor measured in the same run: a
// bare widget of the same size painting one window-sized picture. Medians and 95th
// percentiles over 300 single frames.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

#include "game/frmkrimbodravel.h"
#include "game/indeling.h"
#include "platform/linkopener.h"
#include "platform/naamvraag.h"
#include "sound/muziek.h"
#include "sound/spreker.h"

namespace {

struct Scherm {
    KlokToeval toeval;
    StilleSpeler speler;
    StilleMediaSpeler media;
    DialoogNaamVraag naam;
    BureaubladLinkOpener links;
    StilleSpreker stem;
    Diensten diensten{KD_PROGRAMMAMAP, KD_PROGRAMMAMAP, toeval, speler, media, naam, links, stem};
    frmMuziek muziek{media, KD_PROGRAMMAMAP};
    frmKrimboDravel scherm{diensten, muziek};
    explicit Scherm(QSize grootte) {
        scherm.resize(grootte);
        scherm.show();
        QApplication::processEvents();
    }
    QPoint Midden(const TwipRect& r) const { return scherm.viewport().NaarPixels(r).center().toPoint(); }
};

class Vloer : public QWidget {
public:
    explicit Vloer(QSize grootte) : beeld_(grootte) {
        beeld_.fill(QColor(224, 224, 224));
        resize(grootte);
        setAttribute(Qt::WA_OpaquePaintEvent);
        show();
        QApplication::processEvents();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, beeld_); }

private:
    QPixmap beeld_;
};

QSize Grootte(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void VloerFrame(benchmark::State& state) {
    Vloer vloer(Grootte(state));
    for (auto _ : state) {
        vloer.update();
        QApplication::processEvents();
    }
}

void SleepFrame(benchmark::State& state) {
    Scherm s(Grootte(state));
    // Grasp the middle picture and move along the column of pictures, over no bag.
    const QPoint van = s.Midden(indeling::Voorwerpen[2]);
    QTest::mousePress(&s.scherm, Qt::LeftButton, {}, van);
    QApplication::processEvents();
    int stap = 0;
    for (auto _ : state) {
        const int dy = (stap++ % 40) - 20;
        QTest::mouseMove(&s.scherm, van + QPoint(0, dy * 3));
        QApplication::processEvents();
    }
    QTest::mouseRelease(&s.scherm, Qt::LeftButton, {}, van);
}

void LoslatenTotHertekend(benchmark::State& state) {
    Scherm s(Grootte(state));
    auto& scherm = s.scherm;
    int volgende = 0;
    const QPoint zak = s.Midden(indeling::Valvlakken[1]);
    for (auto _ : state) {
        state.PauseTiming();
        if (volgende == 5) {   // all five dropped: deal a new round and show it before timing on
            scherm.knopJuist->click();
            scherm.knopNogEens->click();
            scherm.repaint();
            volgende = 0;
        }
        QTest::mousePress(&scherm, Qt::LeftButton, {},
                          s.Midden(indeling::Voorwerpen[static_cast<std::size_t>(volgende++)]));
        QTest::mouseMove(&scherm, zak);
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseRelease(&scherm, Qt::LeftButton, {}, zak);
        QApplication::processEvents();
    }
}

double P95(const std::vector<double>& v) {
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s[static_cast<std::size_t>(0.95 * static_cast<double>(s.size() - 1))];
}

void Maten(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})
        ->Args({3840, 2160})
        ->Iterations(1)
        ->Repetitions(300)
        ->ComputeStatistics("p95", P95)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(VloerFrame)->Apply(Maten);
BENCHMARK(SleepFrame)->Apply(Maten);
BENCHMARK(LoslatenTotHertekend)->Apply(Maten);

}   // namespace
