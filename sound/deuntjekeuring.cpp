/*
 * Walks through a tune's bytes and returns the first reason to refuse it, or nothing. Onspeelbaar
 * checks the header, then takes the file chunk by chunk and hands each track to SpoorLengte, which
 * reads the events and adds up their ticks. Both read through MidiLezer, whose reading methods
 * return false rather than pass the end, so a wrong length ends in a refusal. The longest track
 * decides whether the tune lasts any time.
 */
#include "sound/deuntjekeuring.h"

#include <algorithm>
#include <cstdint>

namespace {

// Reads a standard MIDI file within its bounds: big-endian numbers and the variable-length
// numbers of delta times and lengths.
class MidiLezer {
public:
    explicit MidiLezer(std::string_view bytes) : bytes_(bytes) {}
    bool Op() const { return plek_ >= bytes_.size(); }
    bool Byte(std::uint32_t& waarde) {
        if (Op()) return false;
        waarde = static_cast<unsigned char>(bytes_[plek_++]);
        return true;
    }
    // Needs a successful Byte before it: at place 0 the index would wrap around.
    void Terug() { --plek_; }
    bool Getal(int bytes, std::uint32_t& waarde) {
        waarde = 0;
        // The high byte comes first: 0x01 0xE0 gives 1 * 256 + 224 = 480.
        for (std::uint32_t b = 0; bytes-- > 0; waarde = (waarde << 8) | b)
            if (!Byte(b)) return false;
        return true;
    }
    bool Varlengte(std::uint32_t& waarde) {
        waarde = 0;
        // Each byte carries seven bits, and its high bit says that another follows: 0x81 0x48
        // gives 1 * 128 + 72 = 200. A fourth byte that still promises more is refused.
        for (int i = 0; i < 4; ++i) {
            std::uint32_t b = 0;
            if (!Byte(b)) return false;
            waarde = (waarde << 7) | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Stuk(std::uint32_t lengte, std::string_view& stuk) {
        // Compares with what is left instead of adding to plek_, so a huge length cannot overflow;
        // plek_ never exceeds the size, so the subtraction cannot wrap.
        if (lengte > bytes_.size() - plek_) return false;
        stuk = bytes_.substr(plek_, lengte);
        plek_ += lengte;
        return true;
    }
    bool Sla(std::uint32_t lengte) {
        std::string_view weg;
        return Stuk(lengte, weg);
    }

private:
    std::string_view bytes_;
    std::size_t plek_ = 0;
};

// The length of one track in ticks, or nothing when the track is cut short or damaged.
std::optional<std::uint64_t> SpoorLengte(std::string_view spoor) {
    MidiLezer lezer(spoor);
    std::uint64_t ticks = 0;
    std::uint32_t lopend = 0;   // the running status: a channel message may leave its status out
    while (!lezer.Op()) {
        std::uint32_t delta = 0, status = 0;
        if (!lezer.Varlengte(delta) || !lezer.Byte(status)) return {};
        ticks += delta;
        if (status == 0xFF) {
            std::uint32_t soort = 0, lengte = 0, tempo = 0;
            if (!lezer.Byte(soort) || !lezer.Varlengte(lengte)) return {};
            // The wait before the end event counts towards the length; whatever follows it in the
            // chunk is not read.
            if (soort == 0x2F) return lezer.Sla(lengte) ? std::optional(ticks) : std::nullopt;   // end of track
            if (soort == 0x51 && (lengte != 3 || !lezer.Getal(3, tempo) || tempo == 0)) return {};
            if (soort != 0x51 && !lezer.Sla(lengte)) return {};
        } else if (status == 0xF0 || status == 0xF7) {
            std::uint32_t lengte = 0;
            if (!lezer.Varlengte(lengte) || !lezer.Sla(lengte)) return {};
        } else if (status >= 0xF0) {
            return {};
        } else {
            if (status < 0x80) {
                // A byte below 0x80 is already data: the last channel status is used again and the
                // byte is put back for the data loop below. Without an earlier status the track is
                // refused.
                if (!lopend) return {};
                status = lopend;
                lezer.Terug();
            }
            lopend = status;
            const int data = (status & 0xE0) == 0xC0 ? 1 : 2;   // a program or pressure change has one
            for (int i = 0; i < data; ++i) {
                std::uint32_t b = 0;
                if (!lezer.Byte(b) || b >= 0x80) return {};
            }
        }
    }
    return {};   // a track must end with its end-of-track event
}

}   // namespace

std::optional<std::string> Onspeelbaar(std::string_view bytes) {
    if (bytes.empty()) return "it is empty";
    if (!bytes.starts_with("MThd")) return "it is not a MIDI file";
    MidiLezer lezer(bytes.substr(4));
    std::uint32_t kop = 0, vorm = 0, sporen = 0, deling = 0;
    // The order matters: kop < 6 is tested before kop - 6 is skipped, so the subtraction cannot
    // wrap. A longer header is accepted and its extra bytes are passed over.
    if (!lezer.Getal(4, kop) || kop < 6 || !lezer.Getal(2, vorm) || !lezer.Getal(2, sporen) ||
        !lezer.Getal(2, deling) || !lezer.Sla(kop - 6) || vorm > 2 || sporen == 0)
        return "it is cut short or damaged";
    if (deling & 0x8000) return "it counts its time in frames, which the synthesizer cannot play";
    std::uint64_t langste = 0;
    // Only MTrk chunks lower the count. A file with fewer tracks than its header promises runs out
    // of bytes and is refused, and anything after the last promised track is not looked at.
    while (sporen > 0) {
        std::string_view soort, spoor;
        std::uint32_t lengte = 0;
        if (!lezer.Stuk(4, soort) || !lezer.Getal(4, lengte) || !lezer.Stuk(lengte, spoor))
            return "it is cut short or damaged";
        if (soort != "MTrk") continue;   // a chunk of another kind is passed over
        const auto ticks = SpoorLengte(spoor);
        if (!ticks) return "it is cut short or damaged";
        langste = std::max(langste, *ticks);
        --sporen;
    }
    if (langste == 0 || deling == 0) return "it lasts no time";
    return std::nullopt;
}
