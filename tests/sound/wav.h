/*
 * Builds the whole file in memory as one string: a 44-byte header, its sizes worked out beforehand
 * from the number of samples, then the samples, with every number written low byte first.
 */
#pragma once
// A fixture: the bytes of a mono 16-bit WAV of `milliseconden` at `frequentie`, sample i being
// `monster(i)`.
#include <cstdint>
#include <string>
#include <utility>

template <class Monster>
std::string Wav(int milliseconden, Monster monster, std::uint32_t frequentie = 44100) {
    // Rounds down to whole samples: 10 ms at 44100 gives 441, 1 ms gives 44.
    const std::uint32_t monsters = frequentie * static_cast<std::uint32_t>(milliseconden) / 1000;
    std::string wav;
    auto schrijf = [&wav](std::uint32_t waarde, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((waarde >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36.
    schrijf(36 + monsters * 2, 4);
    wav += "WAVEfmt ";
    for (const auto& [waarde, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {frequentie, 4}, {frequentie * 2, 4}, {2u, 2}, {16u, 2}})
        schrijf(waarde, bytes);
    wav += "data";
    schrijf(monsters * 2, 4);
    for (std::uint32_t i = 0; i < monsters; ++i) schrijf(static_cast<std::uint16_t>(monster(i)), 2);
    return wav;
}
