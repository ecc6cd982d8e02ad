/*
 * Turns the bytes of a spoken clip into raw samples in the shape the mixer wants, or into a text
 * saying why not. The first four bytes pick the Ogg Vorbis or the WAV path; both hold the clip to
 * a longest duration and end in the same conversion. The Vorbis path reads from memory through
 * callbacks that share one read position.
 */
#include "sound/stemklank.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// A negative ms means the true length is unknown. Whole seconds are cut, not rounded: 12900 gives
// 12 s.
std::string TeLang(std::int64_t ms, int maxMs) {
    return "lasts " + (ms >= 0 ? std::to_string(ms / 1000) + " s" : std::string("longer")) +
           ", longer than a spoken clip may (" + std::to_string(maxMs / 1000) + " s)";
}

// Brings sound of one shape into the mixer's, whole (as the mixer converts its own chunks).
Klank Omzetten(const unsigned char* bron, std::size_t lengte, SDL_AudioFormat formaat, int kanalen, int frequentie,
               const Klankvorm& doel) {
    SDL_AudioCVT cvt;
    // The length must fit the int in cvt.len, with room to grow in conversion.
    if (lengte == 0 || lengte > static_cast<std::size_t>(INT_MAX / 16) ||
        SDL_BuildAudioCVT(&cvt, formaat, static_cast<Uint8>(kanalen), frequentie, doel.formaat,
                          static_cast<Uint8>(doel.kanalen), doel.frequentie) < 0)
        return {{}, "cannot be played"};
    Klank klank;
    // SDL converts in place, so the buffer must hold the largest stage, len_mult times the source,
    // not just the result.
    klank.monsters.resize(lengte * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(klank.monsters.data(), bron, lengte);
    cvt.buf = klank.monsters.data();
    cvt.len = static_cast<int>(lengte);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return {{}, "cannot be played"};
    // len_cvt counts only after a conversion; when none was needed, the copied bytes are the
    // result.
    klank.monsters.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : lengte);
    if (klank.monsters.empty()) klank.fout = "cannot be played";
    return klank;
}

// The file's bytes as vorbisfile reads them.
struct Geheugen {
    const std::string& bytes;
    std::size_t plek = 0;
};

std::size_t Lees(void* naar, std::size_t grootte, std::size_t aantal, void* bron) {
    auto& g = *static_cast<Geheugen*>(bron);
    // At the end n is 0, which vorbisfile takes as end of file. The subtraction cannot wrap,
    // because Zoek keeps plek within the bytes.
    const std::size_t n = std::min(grootte * aantal, g.bytes.size() - g.plek);
    std::memcpy(naar, g.bytes.data() + g.plek, n);
    g.plek += n;
    return grootte ? n / grootte : 0;
}

int Zoek(void* bron, ogg_int64_t plek, int vanaf) {
    auto& g = *static_cast<Geheugen*>(bron);
    const auto basis = vanaf == SEEK_SET   ? 0
                       : vanaf == SEEK_CUR ? static_cast<ogg_int64_t>(g.plek)
                                           : static_cast<ogg_int64_t>(g.bytes.size());
    const ogg_int64_t nieuw = basis + plek;
    if (nieuw < 0 || nieuw > static_cast<ogg_int64_t>(g.bytes.size())) return -1;
    g.plek = static_cast<std::size_t>(nieuw);
    return 0;
}

long Waar(void* bron) { return static_cast<long>(static_cast<Geheugen*>(bron)->plek); }

Klank Vorbis(const std::string& bytes, const Klankvorm& doel, int maxMs) {
    Geheugen geheugen{bytes};
    OggVorbis_File vf;
    // There is no close callback: the bytes stay the caller's, and ov_clear frees only the
    // decoder's own state.
    if (ov_open_callbacks(&geheugen, &vf, nullptr, 0, ov_callbacks{Lees, Zoek, nullptr, Waar}) != 0)
        return {{}, "cannot be played"};
    const vorbis_info* info = ov_info(&vf, -1);
    const long frequentie = info ? info->rate : 0;
    const int kanalen = info ? info->channels : 0;
    if (frequentie <= 0 || kanalen <= 0 || kanalen > 8) {
        ov_clear(&vf);
        return {{}, "cannot be played"};
    }
    // What the last page promises is checked before anything is decoded; the decoding itself
    // stops at the bound, for a file that promises less than it holds.
    const std::int64_t maxFrames = static_cast<std::int64_t>(frequentie) * maxMs / 1000;
    // A total that cannot be told is negative and passes here; the bound in the loop still holds.
    const ogg_int64_t belooft = ov_pcm_total(&vf, -1);
    if (belooft > maxFrames) {
        ov_clear(&vf);
        return {{}, TeLang(belooft * 1000 / frequentie, maxMs)};
    }
    const std::size_t frame = 2 * static_cast<std::size_t>(kanalen);
    // With 44100 Hz, stereo and a maxMs of 10000, this is 441000 frames of 4 bytes, 1764000 bytes.
    const std::size_t maxBytes = static_cast<std::size_t>(maxFrames) * frame;
    std::vector<unsigned char> ruw;
    char blok[8192];
    int deel = 0;
    for (;;) {
        // Asks for signed 16-bit samples in the machine's own byte order, matching AUDIO_S16SYS
        // below.
        const long n = ov_read(&vf, blok, sizeof blok, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &deel);
        if (n == OV_HOLE) continue;   // a gap in the stream: the sound goes on after it
        if (n < 0) {
            ov_clear(&vf);
            return {{}, "cannot be played"};
        }
        if (n == 0) break;
        ruw.insert(ruw.end(), blok, blok + n);
        if (ruw.size() > maxBytes) {
            ov_clear(&vf);
            return {{}, TeLang(-1, maxMs)};
        }
    }
    ov_clear(&vf);
    return Omzetten(ruw.data(), ruw.size(), AUDIO_S16SYS, kanalen, static_cast<int>(frequentie), doel);
}

Klank Wav(const std::string& bytes, const Klankvorm& doel, int maxMs) {
    SDL_AudioSpec vorm{};
    Uint8* monsters = nullptr;
    Uint32 lengte = 0;
    SDL_RWops* bron = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close bron, also when loading fails.
    if (!bron || !SDL_LoadWAV_RW(bron, 1, &vorm, &monsters, &lengte)) return {{}, "cannot be played"};
    const std::int64_t frame = SDL_AUDIO_BITSIZE(vorm.format) / 8 * std::max<int>(vorm.channels, 1);
    // 88200 bytes of 16-bit mono at 44100 Hz are 44100 frames, so 1000 ms. Unlike Vorbis, the
    // length is checked after loading.
    const std::int64_t ms = vorm.freq > 0 ? static_cast<std::int64_t>(lengte) / frame * 1000 / vorm.freq : 0;
    Klank klank = ms > maxMs ? Klank{{}, TeLang(ms, maxMs)}
                             : Omzetten(monsters, lengte, vorm.format, vorm.channels, vorm.freq, doel);
    // Freed only now, since Omzetten copies from monsters.
    SDL_FreeWAV(monsters);
    return klank;
}

}   // namespace

Klank MaakKlank(const std::string& bytes, const Klankvorm& doel, int maxMs) {
    // Both paths count on this bound; Wav casts the size to int.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return {{}, "cannot be played"};
    if (bytes.rfind("OggS", 0) == 0) return Vorbis(bytes, doel, maxMs);
    if (bytes.rfind("RIFF", 0) == 0) return Wav(bytes, doel, maxMs);
    return {{}, "cannot be played"};
}
