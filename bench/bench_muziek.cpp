// "O.K." on the tune panel until the new tune is heard: the toggle and the choice as the
// panel runs them, with the real player, each time a tune the player has not read yet. The
// device adds its buffer (1024 frames, 23 ms) before the first notes reach the speaker: the
// second measure runs until the first sound of the new tune is in the file of SDL's "disk"
// driver, which writes in real time as a card plays, from a moment of silence.
#include <benchmark/benchmark.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

#include "bench/gehoord.h"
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
    Achtergrondmuziek host(apparaat.Muziekspeler(), KD_PROGRAMMAMAP);
    host.Laad();
    int keuze = 0;
    for (auto _ : state) {
        host.keuze = keuze++ % 7 + 1;
        MuziekAanUit(host);
        SpeelKeuze(host);
        benchmark::DoNotOptimize(Mix_PlayingMusic());
    }
}
BENCHMARK(OKTotNieuwDeuntje)->Unit(benchmark::kMillisecond)->Iterations(14);

namespace fs = std::filesystem;

void OKTotEersteKlank(benchmark::State& state) {
    const fs::path bestand = fs::temp_directory_path() / ("kd-bench-muziek-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", bestand.c_str(), 1);
    {
        Geluidsapparaat apparaat;
        if (!apparaat.IsOpen()) {
            state.SkipWithError("no sound device");
            return;
        }
        Achtergrondmuziek host(apparaat.Muziekspeler(), KD_PROGRAMMAMAP);
        host.Laad();
        int keuze = 0;
        for (auto _ : state) {
            host.speler.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(150));   // the tune before has died away
            host.keuze = keuze++ % 7 + 1;
            const auto vanaf = fs::file_size(bestand);
            const auto begin = std::chrono::steady_clock::now();
            SpeelKeuze(host);
            while (!Gehoord(bestand, vanaf)) std::this_thread::sleep_for(std::chrono::microseconds(500));
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
        host.speler.Stop();
    }
    fs::remove(bestand);
}
BENCHMARK(OKTotEersteKlank)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(14);

}   // namespace

BENCHMARK_MAIN();
