#pragma once
// The music steps back while a word is said and comes back smoothly after it, so the word
// is heard and the tune never stops. The time is handed in, so a test can step it.
#include <cstdint>

class Demper {
public:
    // The mixer's music volumes: the tune as it plays, and under a word (12 dB lower).
    static constexpr int Vol = 128;
    static constexpr int Gedempt = 32;
    // After the last word the music climbs back over this many milliseconds.
    static constexpr std::int64_t TerugMs = 200;

    // The music's volume at `nuMs`, while a word is or is not being said.
    int Volume(bool spreekt, std::int64_t nuMs);
    // Whether the music plays at its own volume and nothing is left to step.
    bool InRust() const { return toestand_ == Toestand::Rust; }

private:
    enum class Toestand { Rust, Gedempt, Terug };
    Toestand toestand_ = Toestand::Rust;
    std::int64_t stilSinds_ = 0;
};
