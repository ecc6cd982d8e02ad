// How fast the game screen answers a child: painting the whole screen at 1920 x 1080, and a
// drop from the release of the mouse to the repainted screen (without the blip's own length).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "frmkrimbodravel.h"
#include "indeling.h"
#include "linkopener.h"
#include "muziek.h"
#include "naamvraag.h"

namespace {

struct Scherm {
    KlokToeval toeval;
    StilleSpeler speler;
    StilleMediaSpeler media;
    DialoogNaamVraag naam;
    BureaubladLinkOpener links;
    Diensten diensten{KD_PROGRAMMAMAP, KD_PROGRAMMAMAP, toeval, speler, media, naam, links};
    frmMuziek muziek{media, KD_PROGRAMMAMAP};
    frmKrimboDravel scherm{diensten, muziek};
    explicit Scherm(QSize grootte) {
        scherm.resize(grootte);
        scherm.show();
        QApplication::processEvents();
    }
};

void HeelSchermTekenen(benchmark::State& state) {
    Scherm s(QSize(1920, 1080));
    QImage doek(s.scherm.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        s.scherm.render(&doek);
        benchmark::DoNotOptimize(doek.bits());
    }
}
BENCHMARK(HeelSchermTekenen)->Unit(benchmark::kMillisecond);

void LoslatenTotHertekend(benchmark::State& state) {
    Scherm s(QSize(1920, 1080));
    auto& scherm = s.scherm;
    int volgende = 0;
    const QPoint zak = scherm.viewport().NaarPixels(indeling::lblZak[1]).center().toPoint();
    for (auto _ : state) {
        state.PauseTiming();
        if (volgende == 5) {   // all five dropped: deal a new round
            scherm.cmdControleer->click();
            scherm.cmdVolgende->click();
            volgende = 0;
        }
        const QPoint object = scherm.viewport().NaarPixels(indeling::imgVoorwerp[static_cast<std::size_t>(volgende++)]).center().toPoint();
        QTest::mousePress(&scherm, Qt::LeftButton, {}, object);
        QTest::mouseMove(&scherm, zak);
        state.ResumeTiming();
        QTest::mouseRelease(&scherm, Qt::LeftButton, {}, zak);
        scherm.repaint();
    }
}
BENCHMARK(LoslatenTotHertekend)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
