#pragma once
// What the "disk" sound driver has written is heard: a sample louder than silence.
#include <cstdint>
#include <filesystem>
#include <fstream>

// Whether the file holds a sample louder than silence from byte `vanaf` on.
inline bool Gehoord(const std::filesystem::path& bestand, std::uintmax_t vanaf) {
    std::ifstream in(bestand, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(vanaf & ~std::uintmax_t{1}));
    std::int16_t monster = 0;
    while (in.read(reinterpret_cast<char*>(&monster), 2))
        if (monster > 1000 || monster < -1000) return true;
    return false;
}
