#pragma once
// The channel the game's words are played on, beneath the voice (sound/stem.h): it holds
// the clips it was given and plays them. Over SDL2_mixer in sound/sdlstemkanaal.h; a test
// hands in one that only notes what it was asked.
#include <string>

#include "sound/spreker.h"

class Stemkanaal {
public:
    virtual ~Stemkanaal() = default;
    // Takes the bytes of clip `naam` (an Ogg Vorbis or WAV file) to play later; says why not
    // when they cannot be played ("cannot be played", "lasts ..."), nothing when they can.
    virtual std::string Neem(const std::string& naam, const std::string& bytes) = 0;
    // Plays clips it has taken, one after the other, in place of whatever it still plays.
    virtual void Speel(const Uiting& clips) = 0;
    // Stops what it plays.
    virtual void Zwijg() = 0;
    // Whether it still plays.
    virtual bool Speelt() const = 0;
};
