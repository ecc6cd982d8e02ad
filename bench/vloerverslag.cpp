// The main of the screen benchmark: a QApplication without a display, Google Benchmark's own
// table, and after it every measure beside the floor of the same size from the same run: the
// ratio of the medians and of the 95th percentiles, with the floor's own spread, so that a
// ratio can be trusted from one run to the next. A measure taken after a pause stands beside
// the floor after the same pause, and beside the floor without it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

// The measures that follow a pause, as a drop follows the hand's way to the bag.
bool NaPauze(const std::string& naam) {
    return naam == "LoslatenTotHertekend" || naam == "LoslatenHoorbaar" || naam == "NogEensTotGetoond";
}

class Vloerverslag : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate)
                maten_[{run.run_name.function_name, run.run_name.args}][run.aggregate_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %-10s %-13s %10s %10s %9s %9s   floor median, p95, stddev (us)\n", "measure", "size",
                    "floor", "median us", "p95 us", "x median", "x p95");
        for (const auto& [naam, maat] : maten_) {
            if (naam.first.starts_with("Vloer")) continue;
            for (const char* vloerNaam : {"VloerNaPauze", "VloerFrame"}) {
                if (vloerNaam == std::string("VloerNaPauze") && !NaPauze(naam.first)) continue;
                const auto vloer = maten_.find({vloerNaam, naam.second});
                if (vloer == maten_.end()) continue;
                auto& v = vloer->second;
                std::printf("%-22s %-10s %-13s %10.0f %10.0f %9.2f %9.2f   %.0f, %.0f, %.0f\n", naam.first.c_str(),
                            naam.second.c_str(), vloerNaam, maat.at("median"), maat.at("p95"),
                            maat.at("median") / v.at("median"), maat.at("p95") / v.at("p95"), v.at("median"),
                            v.at("p95"), v.at("stddev"));
            }
        }
    }

private:
    std::map<std::pair<std::string, std::string>, std::map<std::string, double>> maten_;
};

}   // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Vloerverslag verslag;
    benchmark::RunSpecifiedBenchmarks(&verslag);
    benchmark::Shutdown();
    return 0;
}
