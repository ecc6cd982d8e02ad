// A help window's tick with the longest help text (3000 lines): the frame drawn and shown,
// against the floor of a bare widget painting one picture of the same size; and the memory
// that 20 open help windows take.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

#include "screens/helpvenster.h"

namespace fs = std::filesystem;

namespace {

// A program folder whose help text has 3000 lines, gone when the program ends.
fs::path LangeHelp() {
    static const struct Map {
        fs::path pad = fs::temp_directory_path() / ("kd-bench-help-" + std::to_string(getpid()));
        Map() {
            fs::create_directories(pad / "Data");
            std::ofstream uit(pad / "Data" / "Help.txt", std::ios::binary);
            for (int i = 1; i <= 3000; ++i) uit << "Regel " << i << " van de uitleg bij KRIMBO DRAVEL\r\n";
        }
        ~Map() { fs::remove_all(pad); }
    } map;
    return map.pad;
}

void HelpTik(benchmark::State& state) {
    Helpvenster venster(LangeHelp());
    venster.stapklok->stop();
    venster.show();
    QApplication::processEvents();
    for (auto _ : state) venster.Stap();
}
BENCHMARK(HelpTik)->Unit(benchmark::kMicrosecond);

// The floor: a bare widget that paints one picture of the help picture's size.
class Kaal : public QWidget {
public:
    Kaal() : beeld_(561, 281) { beeld_.fill(Qt::blue); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, beeld_); }

private:
    QPixmap beeld_;
};

void KaleTik(benchmark::State& state) {
    Kaal kaal;
    kaal.resize(561, 328);
    kaal.show();
    QApplication::processEvents();
    for (auto _ : state) kaal.repaint(0, 0, 561, 281);
}
BENCHMARK(KaleTik)->Unit(benchmark::kMicrosecond);

long Rss() {
    std::ifstream status("/proc/self/statm");
    long paginas = 0, rss = 0;
    status >> paginas >> rss;
    return rss * sysconf(_SC_PAGESIZE);
}

void TwintigHelpVensters(benchmark::State& state) {
    for (auto _ : state) {
        const long voor = Rss();
        std::vector<std::unique_ptr<Helpvenster>> vensters;
        for (int i = 0; i < 20; ++i) {
            vensters.push_back(std::make_unique<Helpvenster>(LangeHelp()));
            vensters.back()->stapklok->stop();
            vensters.back()->show();
        }
        QApplication::processEvents();
        for (auto& v : vensters) v->Stap();
        state.counters["MB"] = static_cast<double>(Rss() - voor) / (1024.0 * 1024.0);
    }
}
BENCHMARK(TwintigHelpVensters)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace
