// How long the choice of a round that fits the child takes with 10 000 rounds kept, and how
// long the ratings take to rebuild from those rounds; and the figures of the learners' run:
// how many stay in the band of 70 to 80 % right, beside today's random deal.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "tests/gedeeld/oefenleerling.h"

namespace {

// 10 000 rounds of twenty children, played by learners of the model.
std::vector<NagekekenRonde> BewaardeRondes() {
    ZaadToeval toeval(7);
    Oefenpeilen peilen;
    std::vector<NagekekenRonde> rondes;
    Ronde ronde(toeval);
    Rondekeuze keuze(toeval);
    for (int r = 0; r < 10000; ++r) {
        const std::string naam = "kind " + std::to_string(r % 20);
        ronde.DeelMetAlleLabels(keuze.Kies(peilen.Kind(naam), peilen.items));
        rondes.push_back(SpeelRonde(ronde, -2.0 + 0.25 * (r % 20), naam, toeval));
        peilen.Werkbij(rondes.back());
    }
    return rondes;
}

const std::vector<NagekekenRonde>& Rondes() {
    static const std::vector<NagekekenRonde> rondes = BewaardeRondes();
    return rondes;
}

void KiesRonde(benchmark::State& state) {
    const Oefenpeilen peilen = HerbouwPeilen(Rondes());
    const Kindpeil kind = peilen.Kind("kind 7");
    KlokToeval toeval;
    Rondekeuze keuze(toeval);
    for (auto _ : state) benchmark::DoNotOptimize(keuze.Kies(kind, peilen.items));
}
BENCHMARK(KiesRonde)->Unit(benchmark::kMicrosecond);

void HerbouwPeilenUitRondes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(HerbouwPeilen(Rondes()).items.aantal[0].waarde);
}
BENCHMARK(HerbouwPeilenUitRondes)->Unit(benchmark::kMillisecond);

void DrukKlasfiguren() {
    const Klasfiguren aangepast = LaatKlasSpelen(300, true, 29);
    const Klasfiguren vandaag = LaatKlasSpelen(300, false, 29);
    std::printf("learners in the 70-80 %% band, rounds 20-60: %.1f %% chosen to fit, %.1f %% dealt as today\n",
                100 * aangepast.inBand, 100 * vandaag.inBand);
    std::printf("rating after 20 rounds vs ability: r = %.3f\n", aangepast.peilNa20);
    std::printf("after 300 learners, count ratings vs difficulty: r = %.3f; all parts: r = %.3f\n",
                aangepast.aantallenNaAlles, aangepast.onderdelenNaAlles);
}

}   // namespace

int main(int argc, char** argv) {
    DrukKlasfiguren();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
