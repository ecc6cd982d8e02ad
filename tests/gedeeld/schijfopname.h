#pragma once
// What the game plays, heard without a sound card: SDL's "disk" audio driver writes the mixed
// sound to a file in real time, as a card would play it, and a test reads it back as 16-bit
// samples. Make the recording before the device is opened; the file goes when it ends.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

class Schijfopname {
public:
    // The next audio device writes to a file of its own, named after `naam`.
    explicit Schijfopname(const std::string& naam)
        : bestand(std::filesystem::temp_directory_path() / ("kd-" + naam + "-" + std::to_string(::getpid()) + ".raw")) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", bestand.c_str(), 1);
        unsetenv("SDL_DISKAUDIODELAY");   // real time: a test times what it hears against the clock
    }
    ~Schijfopname() {
        std::error_code fout;
        std::filesystem::remove(bestand, fout);
    }
    Schijfopname(const Schijfopname&) = delete;
    Schijfopname& operator=(const Schijfopname&) = delete;

    // How many bytes of sound the driver has written so far.
    std::uintmax_t Grootte() const {
        std::error_code fout;
        const auto grootte = std::filesystem::file_size(bestand, fout);
        return fout ? 0 : grootte;
    }

    // The samples written from byte `vanaf` on (from the sample it falls in), at most
    // `hoogstens` bytes of them.
    std::vector<std::int16_t> Monsters(std::uintmax_t vanaf = 0,
                                       std::uintmax_t hoogstens = std::numeric_limits<std::uintmax_t>::max()) const {
        std::ifstream in(bestand, std::ios::binary);
        const std::string ruw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::size_t begin = std::min<std::size_t>(vanaf & ~std::uintmax_t{1}, ruw.size());
        const std::size_t lengte = std::min<std::uintmax_t>(ruw.size() - begin, hoogstens);
        std::vector<std::int16_t> monsters(lengte / 2);
        std::memcpy(monsters.data(), ruw.data() + begin, monsters.size() * 2);
        return monsters;
    }

    const std::filesystem::path bestand;
};

// How many samples are louder than `drempel`: a tone is many, silence none.
inline int Luid(const std::vector<std::int16_t>& monsters, int drempel) {
    return static_cast<int>(
        std::count_if(monsters.begin(), monsters.end(), [drempel](std::int16_t s) { return std::abs(s) > drempel; }));
}
