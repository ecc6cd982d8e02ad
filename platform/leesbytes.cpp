/*
 * Reads a plain file whole into memory under a size limit, and words each kind of failure for a
 * message. The limit counts twice: against the size on disk before opening, and against the bytes
 * gathered after each block.
 */
#include "platform/leesbytes.h"

#include <cstdio>
#include <memory>
#include <system_error>

Gelezen LeesBytes(const std::filesystem::path& pad, std::uintmax_t max) {
    std::error_code fout;
    const auto status = std::filesystem::status(pad, fout);
    if (!std::filesystem::exists(status)) return {{}, Leesfout::Ontbreekt};
    if (!std::filesystem::is_regular_file(status)) return {{}, Leesfout::GeenBestand};
    const auto grootte = std::filesystem::file_size(pad, fout);
    // A file of exactly `max` bytes still passes. When the size cannot be had, the count in the
    // loop decides.
    if (!fout && grootte > max) return {{}, Leesfout::TeGroot};
    // C streams report a read error (a bad disk) as a flag rather than an exception.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> bestand(std::fopen(pad.c_str(), "rb"), &std::fclose);
    if (!bestand) return {{}, Leesfout::Onleesbaar};
    Gelezen gelezen;
    char stuk[65536];
    std::size_t n;
    while ((n = std::fread(stuk, 1, sizeof stuk, bestand.get())) > 0) {
        gelezen.bytes.append(stuk, n);
        if (gelezen.bytes.size() > max) return {{}, Leesfout::TeGroot};   // it grew while being read
    }
    // fread gives 0 at the end of the file and on an error alike; without this a half-read file
    // would pass as whole.
    if (std::ferror(bestand.get())) return {{}, Leesfout::Onleesbaar};
    return gelezen;
}

std::string Waarom(Leesfout fout, const std::string& waarvoor) {
    switch (fout) {
        case Leesfout::Geen:
            break;
        case Leesfout::Ontbreekt:
            return "is missing";
        case Leesfout::GeenBestand:
            return "is not a plain file";
        case Leesfout::TeGroot:
            return "is far too large for " + waarvoor;
        case Leesfout::Onleesbaar:
            return "cannot be read";
    }
    return {};
}
