#include "geluid.h"

#include <cstdio>
#include <memory>
#include <set>
#include <system_error>

namespace {

// Says once per run what is wrong with a sound file; the game goes on without the sound.
void Meld(const std::filesystem::path& pad, const char* wat) {
    static std::set<std::filesystem::path> gemeld;
    if (gemeld.insert(pad).second) std::fprintf(stderr, "krimbodravel: the sound %s %s\n", pad.c_str(), wat);
}

}  // namespace

Geluidsclip LeesGeluid(const std::filesystem::path& programmaMap, const std::string& naam) {
    const auto pad = programmaMap / "Geluid" / naam;
    // Only a plain file: a pipe or a device would hold the game before it even shows.
    std::error_code fout;
    const auto status = std::filesystem::status(pad, fout);
    if (!std::filesystem::is_regular_file(status)) {
        Meld(pad, std::filesystem::exists(status) ? "is not a plain file" : "is missing");
        return {};
    }
    const auto grootte = std::filesystem::file_size(pad, fout);
    if (!fout && grootte > MaxClipBytes) {
        Meld(pad, "is far too large for a drop sound");
        return {};
    }
    // C streams report a read error (a bad disk) as a flag rather than an exception, and any
    // failure means silence.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> bestand(std::fopen(pad.c_str(), "rb"), &std::fclose);
    if (!bestand) {
        Meld(pad, "cannot be read");
        return {};
    }
    Geluidsclip clip;
    char stuk[4096];
    std::size_t gelezen;
    while ((gelezen = std::fread(stuk, 1, sizeof stuk, bestand.get())) > 0 && clip.size() <= MaxClipBytes)
        clip.append(stuk, gelezen);
    if (std::ferror(bestand.get()) || clip.size() > MaxClipBytes) {
        Meld(pad, "cannot be read");
        return {};
    }
    if (clip.empty()) Meld(pad, "is empty");
    return clip;
}
