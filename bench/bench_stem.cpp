// From Zeg until the first sound of the word leaves the device (goal: at most 100 ms), with
// the real voice and a shipped clip: a count, as when a child taps a bag. The device is
// SDL's "disk" driver, which writes in real time as a card plays; the time runs until a
// sample of the word is in its file, so the device's buffer (1024 frames, 23 ms) is in it.
// Beside it the first word of a run, when the clips are still to be read and decoded: the
// score and its praise, the longest pair.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

#include "bench/gehoord.h"
#include "sound/geluidsapparaat.h"
#include "sound/sdlstemkanaal.h"
#include "sound/stem.h"
#include "sound/zinnen.h"

namespace {

namespace fs = std::filesystem;

// Says `uiting` as the benchmark's iteration, until its first sound is in `bestand`.
void MeetTotKlank(benchmark::State& state, Stem& stem, const Uiting& uiting, const fs::path& bestand) {
    const auto vanaf = fs::file_size(bestand);
    const auto begin = std::chrono::steady_clock::now();
    stem.Zeg(uiting);
    while (!Gehoord(bestand, vanaf)) std::this_thread::sleep_for(std::chrono::microseconds(500));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
}

// The device on the disk driver, writing to a file of this run's own.
fs::path Opname() {
    const fs::path bestand = fs::temp_directory_path() / ("kd-bench-stem-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", bestand.c_str(), 1);
    return bestand;
}

void Stil() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

void ZegTotEersteKlank(benchmark::State& state) {
    const fs::path bestand = Opname();
    {
        Geluidsapparaat apparaat;
        if (!apparaat.IsOpen()) {
            state.SkipWithError("no sound device");
            return;
        }
        SdlStemkanaal kanaal;
        Stem stem(fs::path(KD_PROGRAMMAMAP) / "Stem", kanaal);
        for (int aantal = 1; aantal <= 10; ++aantal) stem.Zeg(ZegAantal(aantal));   // read once, as after a few taps
        kanaal.Zwijg();
        Stil();
        int aantal = 0;
        for (auto _ : state) {
            MeetTotKlank(state, stem, ZegAantal(aantal++ % 10 + 1), bestand);
            kanaal.Zwijg();
            Stil();
        }
    }
    fs::remove(bestand);
}
BENCHMARK(ZegTotEersteKlank)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void EersteWoordVanDeRun(benchmark::State& state) {
    const fs::path bestand = Opname();
    {
        Geluidsapparaat apparaat;
        if (!apparaat.IsOpen()) {
            state.SkipWithError("no sound device");
            return;
        }
        Stil();
        for (auto _ : state) {
            SdlStemkanaal kanaal;
            Stem stem(fs::path(KD_PROGRAMMAMAP) / "Stem", kanaal);
            MeetTotKlank(state, stem, ZegScore(8), bestand);
            kanaal.Zwijg();
            Stil();
        }
    }
    fs::remove(bestand);
}
BENCHMARK(EersteWoordVanDeRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}   // namespace

BENCHMARK_MAIN();
