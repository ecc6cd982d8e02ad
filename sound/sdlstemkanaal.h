#pragma once
// The words on a channel of SDL2_mixer's own: reserved, so no sound put on any free channel
// takes it, and the drop blip keeps to the others (sound/sdlclipspeler.h) even before the
// voice is made. Playing returns at once. While a word sounds the music is
// ducked (sound/demper.h); a small thread of this channel steps the music back after it.
// Made only while the sound device is open.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/demper.h"
#include "sound/stemkanaal.h"

struct Mix_Chunk;

class SdlStemkanaal final : public Stemkanaal {
public:
    // The mixer channel the words are said on.
    static constexpr int Kanaal = 0;
    // The pause between two clips said one after the other, as between two sentences.
    static constexpr int PauzeMs = 150;

    SdlStemkanaal();
    ~SdlStemkanaal() override;
    SdlStemkanaal(const SdlStemkanaal&) = delete;
    SdlStemkanaal& operator=(const SdlStemkanaal&) = delete;

    std::string Neem(const std::string& naam, const std::string& bytes) override;
    void Speel(const Uiting& clips) override;
    void Zwijg() override;
    bool Speelt() const override;

private:
    void Demp(std::stop_token stop);
    void ZetMuziek(bool spreekt);

    std::map<std::string, std::vector<unsigned char>> klanken_;   // each clip in the mixer's own sound
    // The utterance that plays: the clips' sound one after the other, and the chunk over it.
    std::vector<unsigned char> uiting_;
    Mix_Chunk* speelt_ = nullptr;

    std::mutex slot_;   // guards the ducking, which the thread and Speel both step
    std::condition_variable_any wekker_;
    Demper demper_;
    int muziekVolume_ = Demper::Vol;
    std::jthread dempen_;
};
