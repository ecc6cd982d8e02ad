#pragma once
// A spoken clip's file turned into sound the mixer plays as it is: Ogg Vorbis or WAV, brought to
// the mixer's own rate, sample format and channels. A clip is a word or a short sentence (the
// longest we ship lasts under 3 s); a file that would play longer than a clip may is refused
// before its sound fills the memory or holds up the game, whatever its header claims.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int MaxKlankMs = 10'000;

// How the mixer plays: frames a second, SDL's sample format, channels.
struct Klankvorm {
    int frequentie;
    std::uint16_t formaat;
    int kanalen;
};

// The sound, or why there is none ("cannot be played", "lasts longer than 10 s ...").
struct Klank {
    std::vector<unsigned char> monsters;
    std::string fout;
};

Klank MaakKlank(const std::string& bytes, const Klankvorm& doel, int maxMs = MaxKlankMs);
