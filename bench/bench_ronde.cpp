// How long the deal of a new round takes: the draws, as at every "Nog eens".
#include <benchmark/benchmark.h>

#include "game/ronde.h"

static void RondeDelen(benchmark::State& state) {
    KlokToeval toeval;
    Ronde ronde(toeval);
    for (auto _ : state) {
        ronde.Deel();
        benchmark::DoNotOptimize(ronde.voorwerp(0).aantal);
    }
}
BENCHMARK(RondeDelen);

BENCHMARK_MAIN();
