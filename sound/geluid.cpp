#include "sound/geluid.h"

#include <QFile>

#include "platform/leesbytes.h"
#include "platform/meldingen.h"

namespace {

// Says once per run what is wrong with a sound file; the game goes on without the sound.
void Meld(const std::filesystem::path& pad, const std::string& wat) {
    if (EersteKeer(MeldingGeluid(), pad.native()))
        qCWarning(MeldingGeluid).noquote().nospace()
            << "the sound " << QFile::decodeName(pad.c_str()) << ' ' << QString::fromStdString(wat);
}

}   // namespace

Geluidsclip LeesGeluid(const std::filesystem::path& programmaMap, const std::string& naam) {
    const auto pad = programmaMap / "Geluid" / naam;
    Gelezen gelezen = LeesBytes(pad, MaxClipBytes);
    if (gelezen.fout != Leesfout::Geen) {
        Meld(pad, Waarom(gelezen.fout, "a drop sound"));
        return {};
    }
    if (gelezen.bytes.empty()) Meld(pad, "is empty");
    return std::move(gelezen.bytes);
}
