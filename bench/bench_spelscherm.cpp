// How fast the game screen answers a child, at 1920 x 1080 and 3840 x 2160: one frame of a
// drag (the copy moves a few pixels under the pointer) over no bag and over a lit bag, a drop
// until the screen is repainted (without the blip's own length), "Nog eens" until the new round
// is on the screen, and a frame of the golden stars of a 10 op 10 round, each beside a floor
// measured in the same run: a bare widget of the same size painting one prepared window-sized
// picture. The screen and the floor live across all samples and are warm before timing, as a
// child's screen is after the first seconds. A drop and "Nog eens" come after a moment in which
// the computer had nothing to do, and then cost more, whatever is drawn: beside them stands the
// floor after the same pause (`VloerNaPauze`), and the floor without it; the drop is also timed
// without the pause, and once more with the blip on its real way: the drop sound listening to the
// screen and playing through the mixer on SDL's disk driver, as on a computer with a sound card.
// Medians and 95th percentiles over 300 single frames; the table after Google Benchmark's own
// gives the ratios and the floor's spread.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "bench/stille_diensten.h"
#include "game/indeling.h"
#include "game/juichen.h"
#include "game/spelscherm.h"
#include "sound/geluidsapparaat.h"
#include "sound/muziek.h"
#include "sound/valgeluid.h"

namespace {

void Wacht(int ms) {
    QElapsedTimer klok;
    klok.start();
    while (klok.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

struct Scherm {
    StilleDiensten stil;
    Achtergrondmuziek muziek{stil.media, KD_PROGRAMMAMAP};
    Spelscherm scherm{stil.diensten, muziek};
    std::unique_ptr<Geluidsapparaat> apparaat;
    std::optional<Valgeluid> valgeluid;
    Scherm(QSize grootte, bool hoorbaar) {
        if (hoorbaar) {
            // SDL's disk driver plays in real time into a file no one reads.
            qputenv("SDL_AUDIODRIVER", "disk");
            qputenv("SDL_DISKAUDIOFILE", "/dev/null");
            apparaat = std::make_unique<Geluidsapparaat>();
            if (!apparaat->IsOpen()) qFatal("the disk driver of SDL did not open");
            valgeluid.emplace(apparaat->Speler(), KD_PROGRAMMAMAP);
            valgeluid->RondeGedeeld();
            QObject::connect(&scherm, &Spelscherm::RondeGedeeld, [this] { valgeluid->RondeGedeeld(); });
            QObject::connect(&scherm, &Spelscherm::Gevallen, [this] { valgeluid->Gevallen(); });
        }
        scherm.resize(grootte);
        scherm.show();
        // The pictures are read ahead while the child types the name.
        Wacht(4000);
    }
    QPoint Midden(const TwipRect& r) const { return scherm.viewport().NaarPixels(r).center().toPoint(); }
    void Sleep(const QPoint& van, const QPoint& naar) {
        QTest::mousePress(&scherm, Qt::LeftButton, {}, van);
        QTest::mouseMove(&scherm, naar);
        QTest::mouseRelease(&scherm, Qt::LeftButton, {}, naar);
    }
    // A new round on the screen, with nothing in the hand.
    void NieuweRonde() {
        QTest::mouseRelease(&scherm, Qt::LeftButton, {}, QPoint(1, 1));
        if (scherm.knopJuist->isVisible()) scherm.knopJuist->click();
        scherm.knopNogEens->click();
        QApplication::processEvents();
    }
};

// One screen per size for the whole run, as a child has one; one more that is heard.
Scherm& SchermVan(QSize grootte, bool hoorbaar = false) {
    static std::map<std::tuple<int, int, bool>, Scherm*> schermen;
    Scherm*& s = schermen[{grootte.width(), grootte.height(), hoorbaar}];
    if (!s) s = new Scherm(grootte, hoorbaar);   // lives until the run ends
    return *s;
}

class Vloer : public QWidget {
public:
    explicit Vloer(QSize grootte) : beeld_(grootte) {
        beeld_.fill(QColor(224, 224, 224));
        resize(grootte);
        setAttribute(Qt::WA_OpaquePaintEvent);
        show();
        for (int i = 0; i < 20; ++i) {
            update();
            QApplication::processEvents();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, beeld_); }

private:
    QPixmap beeld_;
};

QSize Grootte(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

Vloer& VloerVan(QSize grootte) {
    static std::map<std::pair<int, int>, Vloer*> vloeren;
    Vloer*& vloer = vloeren[{grootte.width(), grootte.height()}];
    if (!vloer) vloer = new Vloer(grootte);   // lives until the run ends
    return *vloer;
}

// The time a hand takes to bring a picture to a bag, or a child to look at the score.
constexpr int PauzeMs = 15;

void VloerFrame(benchmark::State& state) {
    Vloer& vloer = VloerVan(Grootte(state));
    for (auto _ : state) {
        vloer.update();
        QApplication::processEvents();
    }
}

void VloerNaPauze(benchmark::State& state) {
    Vloer& vloer = VloerVan(Grootte(state));
    for (auto _ : state) {
        state.PauseTiming();
        Wacht(PauzeMs);
        state.ResumeTiming();
        vloer.update();
        QApplication::processEvents();
    }
}

// Frames of a drag that goes on from sample to sample, up and down around `doel`.
void Slepen(benchmark::State& state, const TwipRect& doel) {
    Scherm& s = SchermVan(Grootte(state));
    static int stap = 0;
    const QPoint midden = s.Midden(doel);
    if (s.scherm.hand().toestand() != Hand::Toestand::Slepen) {
        s.NieuweRonde();
        QTest::mousePress(&s.scherm, Qt::LeftButton, {}, s.Midden(indeling::Voorwerpen[2]));
        for (int i = 0; i < 20; ++i) {
            QTest::mouseMove(&s.scherm, midden + QPoint(0, i % 2));
            QApplication::processEvents();
        }
        Wacht(50);   // the hand has hung there a moment: the screen is ready for it
    }
    for (auto _ : state) {
        const int dy = (stap++ % 20) - 10;
        QTest::mouseMove(&s.scherm, midden + QPoint(0, dy * 3));
        QApplication::processEvents();
    }
}

void SleepFrame(benchmark::State& state) { Slepen(state, indeling::Voorwerpen[2]); }
void SleepFrameBovenZak(benchmark::State& state) { Slepen(state, indeling::Valvlakken[1]); }

// A drop after the hand's way to the bag, or straight after the frames that brought it there,
// the machine as warm as for the floor without a pause.
void Loslaten(benchmark::State& state, bool pauze, bool hoorbaar = false) {
    Scherm& s = SchermVan(Grootte(state), hoorbaar);
    if (s.scherm.hand().toestand() == Hand::Toestand::Slepen || !s.scherm.knopJuist->isVisible()) s.NieuweRonde();
    const QPoint zak = s.Midden(indeling::Valvlakken[1]);
    for (auto _ : state) {
        state.PauseTiming();
        auto& ronde = s.scherm.ronde();
        int volgende = 0;
        while (volgende < AantalVoorwerpen && ronde.voorwerp(volgende).inZak) ++volgende;
        if (volgende == AantalVoorwerpen) {   // all five dropped: a new round, shown before timing on
            s.NieuweRonde();
            volgende = 0;
        }
        QTest::mousePress(&s.scherm, Qt::LeftButton, {},
                          s.Midden(indeling::Voorwerpen[static_cast<std::size_t>(volgende)]));
        QTest::mouseMove(&s.scherm, zak);
        if (pauze) {
            Wacht(PauzeMs);
        } else {
            for (int i = 0; i < 3; ++i) QApplication::processEvents();   // the frame, then what it made ready
        }
        state.ResumeTiming();
        QTest::mouseRelease(&s.scherm, Qt::LeftButton, {}, zak);
        QApplication::processEvents();
    }
}

void LoslatenTotHertekend(benchmark::State& state) { Loslaten(state, true); }
void LoslatenZonderPauze(benchmark::State& state) { Loslaten(state, false); }
void LoslatenHoorbaar(benchmark::State& state) { Loslaten(state, true, true); }

void NogEensTotGetoond(benchmark::State& state) {
    Scherm& s = SchermVan(Grootte(state));
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseRelease(&s.scherm, Qt::LeftButton, {}, QPoint(1, 1));
        if (s.scherm.knopJuist->isVisible()) s.scherm.knopJuist->click();
        Wacht(PauzeMs);
        state.ResumeTiming();
        s.scherm.knopNogEens->click();
        QApplication::processEvents();
    }
}

// A frame of the golden stars while the pointer moves: the round of 10 op 10 is played again
// whenever the stars have gone.
void JuichFrame(benchmark::State& state) {
    Scherm& s = SchermVan(Grootte(state));
    static QElapsedTimer juicht;
    for (auto _ : state) {
        state.PauseTiming();
        if (!juicht.isValid() || juicht.elapsed() > JuichMs - 100) {
            s.NieuweRonde();
            const Ronde& ronde = s.scherm.ronde();
            for (int i = 0; i < AantalVoorwerpen; ++i)
                for (int z = 0; z < AantalZakken; ++z)
                    if (ronde.zak(z).aantal == ronde.voorwerp(i).aantal)
                        s.Sleep(s.Midden(indeling::Voorwerpen[static_cast<std::size_t>(i)]),
                                s.Midden(indeling::Valvlakken[static_cast<std::size_t>(z)]));
            s.scherm.knopJuist->click();
            juicht.start();
        }
        QThread::msleep(17);   // the next tick of the stars is due
        state.ResumeTiming();
        QTest::mouseMove(&s.scherm, s.Midden(indeling::Voorwerpen[juicht.elapsed() % 5]));
        QApplication::processEvents();
    }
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
BENCHMARK(VloerNaPauze)->Apply(Maten);
BENCHMARK(SleepFrame)->Apply(Maten);
BENCHMARK(SleepFrameBovenZak)->Apply(Maten);
BENCHMARK(LoslatenTotHertekend)->Apply(Maten);
BENCHMARK(LoslatenZonderPauze)->Apply(Maten);
BENCHMARK(LoslatenHoorbaar)->Apply(Maten);
BENCHMARK(NogEensTotGetoond)->Apply(Maten);
BENCHMARK(JuichFrame)->Apply(Maten);

}   // namespace
