// The floor for the music measures: a bare SDL2_mixer program that plays one tune with the
// game's sound font and mixer settings until it is stopped.   kaal_muziek <tune.mid>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "sound/geluidsapparaat.h"

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return 1;
    Mix_SetSoundFonts(Klankbank);
    Mix_Music* muziek = Mix_LoadMUS(argv[1]);
    if (!muziek || Mix_PlayMusic(muziek, -1) != 0) {
        std::fprintf(stderr, "%s\n", Mix_GetError());
        return 1;
    }
    for (;;) SDL_Delay(1000);
}
