#include "sound/sdlstemkanaal.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>

#include "sound/stemklank.h"

namespace {

// The music is stepped back up in steps of this many milliseconds.
constexpr auto Stap = std::chrono::milliseconds(10);

std::int64_t NuMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}   // namespace

SdlStemkanaal::SdlStemkanaal() {
    Mix_ReserveChannels(Kanaal + 1);
    dempen_ = std::jthread([this](std::stop_token stop) { Demp(stop); });
}

SdlStemkanaal::~SdlStemkanaal() {
    dempen_.request_stop();
    dempen_.join();
    Mix_HaltChannel(Kanaal);
    if (speelt_) Mix_FreeChunk(speelt_);
    if (muziekVolume_ != Demper::Vol) Mix_VolumeMusic(Demper::Vol);
    Mix_ReserveChannels(0);
}

std::string SdlStemkanaal::Neem(const std::string& naam, const std::string& bytes) {
    Klankvorm vorm{};
    Mix_QuerySpec(&vorm.frequentie, &vorm.formaat, &vorm.kanalen);
    Klank klank = MaakKlank(bytes, vorm);
    if (klank.fout.empty()) klanken_[naam] = std::move(klank.monsters);
    return klank.fout;
}

void SdlStemkanaal::Speel(const Uiting& clips) {
    // The old words stop before their sound is overwritten.
    Mix_HaltChannel(Kanaal);
    if (speelt_) Mix_FreeChunk(speelt_);   // frees only the chunk: the sound is uiting_
    speelt_ = nullptr;

    int frequentie = 0, kanalen = 0;
    Uint16 formaat = 0;
    Mix_QuerySpec(&frequentie, &formaat, &kanalen);
    const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(formaat) / 8 * kanalen);
    const std::size_t pauze = static_cast<std::size_t>(frequentie) * PauzeMs / 1000 * frame;
    // Silence is zero in the signed formats the mixer opens; an unsigned one has its middle.
    const unsigned char stil = SDL_AUDIO_ISSIGNED(formaat) ? 0 : 0x80;
    uiting_.clear();
    for (const std::string& clip : clips) {
        const auto klank = klanken_.find(clip);
        if (klank == klanken_.end()) continue;
        if (!uiting_.empty()) uiting_.insert(uiting_.end(), pauze, stil);
        uiting_.insert(uiting_.end(), klank->second.begin(), klank->second.end());
    }
    if (uiting_.empty()) return;
    speelt_ = Mix_QuickLoad_RAW(uiting_.data(), static_cast<Uint32>(uiting_.size()));
    if (!speelt_ || Mix_PlayChannel(Kanaal, speelt_, 0) < 0) return;
    {
        // Ducked at once, not at the thread's next step: the word is heard from its start.
        const std::scoped_lock slot(slot_);
        ZetMuziek(true);
    }
    wekker_.notify_one();
}

void SdlStemkanaal::Zwijg() { Mix_HaltChannel(Kanaal); }

bool SdlStemkanaal::Speelt() const { return Mix_Playing(Kanaal) != 0; }

void SdlStemkanaal::ZetMuziek(bool spreekt) {
    const int volume = demper_.Volume(spreekt, NuMs());
    // A tune that dies away at the end of the game keeps going down: a word that ends then
    // does not bring it back up.
    if (volume == muziekVolume_ || Mix_FadingMusic() == MIX_FADING_OUT) return;
    Mix_VolumeMusic(volume);
    muziekVolume_ = volume;
}

void SdlStemkanaal::Demp(std::stop_token stop) {
    std::unique_lock slot(slot_);
    while (!stop.stop_requested()) {
        if (demper_.InRust())
            wekker_.wait(slot, stop, [this] { return !demper_.InRust(); });
        else
            wekker_.wait_for(slot, stop, Stap, [] { return false; });
        if (stop.stop_requested()) break;
        ZetMuziek(Mix_Playing(Kanaal) != 0);
    }
}
