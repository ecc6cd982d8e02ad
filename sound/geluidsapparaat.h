#pragma once
// The one owner of the sound device. It opens the device once, when it is first needed or
// when the game asks (after the intro shows, so nothing slow runs before it); when that fails
// (no sound card, no driver) the game runs silent behind the same players.
#include <cstdint>
#include <memory>

#include "sound/geluid.h"
#include "sound/mediaspeler.h"
#include "sound/spreker.h"
#include "sound/stemkanaal.h"

// The General MIDI sound font the tunes are played with.
inline constexpr const char* Klankbank = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// A tune is a few KB; a larger file is no tune of ours and would fill the memory.
inline constexpr std::uintmax_t MaxDeuntjeBytes = 1024 * 1024;
// How long the music takes to die away when the game ends. The windows go at once; the
// program lives on this long after them, so the last notes fade rather than break off.
inline constexpr int WegsterfMs = 250;

class Geluidsapparaat {
public:
    Geluidsapparaat();
    ~Geluidsapparaat();
    Geluidsapparaat(const Geluidsapparaat&) = delete;
    Geluidsapparaat& operator=(const Geluidsapparaat&) = delete;

    void Open();
    // Whether the device opened (trying it first, when nobody has yet).
    bool IsOpen() {
        Open();
        return open_;
    }
    // Plays clips through the device, or silence when the device did not open.
    ClipSpeler& Speler() { return clipVoor_; }
    // Plays the tunes through the device, or keeps only the play state without one.
    MediaSpeler& Muziekspeler() { return mediaVoor_; }
    // Says the game's words from the folder Stem below the program folder, on a channel of
    // their own, or nothing when the device did not open.
    Spreker& Spraak() { return spraakVoor_; }

private:
    // Stand in front of the real players, so the screens can hold them before the device opens.
    struct ClipVoor final : ClipSpeler {
        explicit ClipVoor(Geluidsapparaat& a) : apparaat(a) {}
        void Speel(const Geluidsclip& clip) override;
        Geluidsapparaat& apparaat;
    };
    struct MediaVoor final : MediaSpeler {
        explicit MediaVoor(Geluidsapparaat& a) : apparaat(a) {}
        MediaSpeler& Echt() const;
        void ZetBestandsnaam(const std::string& pad) override { Echt().ZetBestandsnaam(pad); }
        void ZetAantalKeer(std::int32_t keer) override { Echt().ZetAantalKeer(keer); }
        Speeltoestand toestand() const override { return Echt().toestand(); }
        void Start() override { Echt().Start(); }
        void Stop() override { Echt().Stop(); }
        // Before the device opened nothing played: no device is opened only to end.
        void Wegsterven() override {
            if (apparaat.media_) apparaat.media_->Wegsterven();
        }
        bool Hoorbaar() const override { return Echt().Hoorbaar(); }
        Geluidsapparaat& apparaat;
    };

    struct SpraakVoor final : Spreker {
        explicit SpraakVoor(Geluidsapparaat& a) : apparaat(a) {}
        void Zeg(const Uiting& clips) override;
        void ZetAan(bool aan) override;
        bool Spreekt() const override;
        void Zwijg() override;
        Geluidsapparaat& apparaat;
        bool aan = true;   // kept until the voice is made, which starts as the parent chose
    };
    // The voice is made at its first word, once the device is open, and goes before it closes.
    Spreker& EchteSpraak();
    void SluitSpraak();

    bool geprobeerd_ = false;
    bool open_ = false;
    std::unique_ptr<ClipSpeler> clip_;
    std::unique_ptr<MediaSpeler> media_;
    ClipVoor clipVoor_{*this};
    MediaVoor mediaVoor_{*this};
    std::unique_ptr<Stemkanaal> stemkanaal_;
    std::unique_ptr<Spreker> spraak_;
    SpraakVoor spraakVoor_{*this};
};
