#include "sound/geluid.h"

#include <QFile>
#include <set>

#include "platform/leesbytes.h"
#include "platform/meldingen.h"

namespace {

// Says once per run what is wrong with a sound file; the game goes on without the sound.
void Meld(const std::filesystem::path& pad, const char* wat) {
    static std::set<std::filesystem::path> gemeld;
    if (gemeld.insert(pad).second)
        qCWarning(MeldingGeluid).noquote().nospace() << "the sound " << QFile::decodeName(pad.c_str()) << ' ' << wat;
}

}   // namespace

Geluidsclip LeesGeluid(const std::filesystem::path& programmaMap, const std::string& naam) {
    const auto pad = programmaMap / "Geluid" / naam;
    Gelezen gelezen = LeesBytes(pad, MaxClipBytes);
    switch (gelezen.fout) {
        case Leesfout::Geen:
            break;
        case Leesfout::Ontbreekt:
            Meld(pad, "is missing");
            return {};
        case Leesfout::GeenBestand:
            Meld(pad, "is not a plain file");
            return {};
        case Leesfout::TeGroot:
            Meld(pad, "is far too large for a drop sound");
            return {};
        case Leesfout::Onleesbaar:
            Meld(pad, "cannot be read");
            return {};
    }
    if (gelezen.bytes.empty()) Meld(pad, "is empty");
    return std::move(gelezen.bytes);
}
