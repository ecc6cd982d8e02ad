#include "geluid.h"

#include <cstdio>
#include <memory>

Geluidsclip LeesGeluid(const std::filesystem::path& programmaMap, const std::string& naam) {
    // C streams report a read error (a folder by that name, a bad disk) as a flag rather
    // than an exception, and any failure means silence.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> bestand(
        std::fopen((programmaMap / "Geluid" / naam).c_str(), "rb"), &std::fclose);
    if (!bestand) return {};
    Geluidsclip clip;
    char stuk[4096];
    std::size_t gelezen;
    while ((gelezen = std::fread(stuk, 1, sizeof stuk, bestand.get())) > 0) clip.append(stuk, gelezen);
    if (std::ferror(bestand.get())) return {};
    return clip;
}
