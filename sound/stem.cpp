#include "sound/stem.h"

#include <QFile>

#include "platform/leesbytes.h"
#include "platform/meldingen.h"

namespace {

void Meld(const std::filesystem::path& pad, const std::string& wat) {
    qCWarning(MeldingGeluid).noquote().nospace()
        << "the spoken clip " << QFile::decodeName(pad.c_str()) << ' ' << QString::fromStdString(wat);
}

}   // namespace

Stem::Stem(std::filesystem::path stemmap, Stemkanaal& kanaal) : stemmap_(std::move(stemmap)), kanaal_(kanaal) {}

void Stem::Zeg(const Uiting& clips) {
    if (!aan_) return;
    Uiting klaar;
    for (const std::string& clip : clips)
        if (Klaar(clip)) klaar.push_back(clip);
    // Nothing that can be said leaves what is still being said alone.
    if (!klaar.empty()) kanaal_.Speel(klaar);
}

void Stem::ZetAan(bool aan) {
    if (aan_ && !aan) kanaal_.Zwijg();
    aan_ = aan;
}

bool Stem::Klaar(const std::string& naam) {
    if (const auto eerder = gelezen_.find(naam); eerder != gelezen_.end()) return eerder->second;
    // Tried once: a clip that cannot be used is named once and stays silent for the run.
    bool& klaar = gelezen_[naam];
    const auto pad = stemmap_ / (naam + ".ogg");
    Gelezen gelezen = LeesBytes(pad, MaxStemBytes);
    if (gelezen.fout != Leesfout::Geen) {
        Meld(pad, Waarom(gelezen.fout, "a spoken clip"));
        return false;
    }
    if (gelezen.bytes.empty()) {
        Meld(pad, "is empty");
        return false;
    }
    if (const std::string fout = kanaal_.Neem(naam, gelezen.bytes); !fout.empty()) {
        Meld(pad, fout);
        return false;
    }
    klaar = true;
    return true;
}
