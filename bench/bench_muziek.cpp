// "O.K." on the tune panel until the new tune is heard: the toggle and the choice as the
// panel runs them, with the real player, each time a tune the player has not read yet. The
// device adds its buffer (1024 frames, 23 ms) before the first notes reach the speaker.
#include <benchmark/benchmark.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "sound/geluidsapparaat.h"
#include "sound/muziek.h"

namespace {

void OKTotNieuwDeuntje(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    Geluidsapparaat apparaat;
    if (!apparaat.IsOpen()) {
        state.SkipWithError("no sound device");
        return;
    }
    frmMuziek host(apparaat.Muziekspeler(), KD_PROGRAMMAMAP);
    host.Form_Load();
    int keuze = 0;
    for (auto _ : state) {
        host.txtMuziek = std::to_string(keuze++ % 7 + 1);
        MuziekAanUit(host);
        SpeelKeuze(host);
        benchmark::DoNotOptimize(Mix_PlayingMusic());
    }
}
BENCHMARK(OKTotNieuwDeuntje)->Unit(benchmark::kMillisecond)->Iterations(14);

}   // namespace

BENCHMARK_MAIN();
