// How long the round reset with its deal takes: the pictures resolved to paths and the drop
// sound read from the shipped file, as at every "Nog eens".
#include <benchmark/benchmark.h>

#include "game/ronde.h"

static void RondeHerstel(benchmark::State& state) {
    KlokToeval toeval;
    StilleSpeler speler;
    Ronde ronde(KD_PROGRAMMAMAP, toeval, speler);
    for (auto _ : state) {
        ronde.Form_Load();
        benchmark::DoNotOptimize(ronde.Blip.data());
    }
    if (ronde.Blip.empty()) state.SkipWithError("no drop sound found below the program folder");
}
BENCHMARK(RondeHerstel);

BENCHMARK_MAIN();
