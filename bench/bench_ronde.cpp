// How long the deal of a new round takes: the draws, and the drop sound read from the shipped
// file, as at every "Nog eens".
#include <benchmark/benchmark.h>

#include "game/ronde.h"
#include "sound/geluid.h"

static void RondeDelen(benchmark::State& state) {
    KlokToeval toeval;
    StilleSpeler speler;
    Ronde ronde(toeval, speler, [] { return LeesGeluid(KD_PROGRAMMAMAP, "blip.wav"); });
    for (auto _ : state) {
        ronde.Deel();
        benchmark::DoNotOptimize(ronde.blip().data());
    }
    if (ronde.blip().empty()) state.SkipWithError("no drop sound found below the program folder");
}
BENCHMARK(RondeDelen);

BENCHMARK_MAIN();
