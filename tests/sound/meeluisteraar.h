#pragma once
// Hears what the mixer sends to the sound card, block by block, from the first block in which
// a tune plays to a second after it ends. Opened on SDL's "disk" driver writing to nothing and
// without its wait between blocks, the mixer runs as fast as the computer can: FluidSynth
// times a tune by the samples it has made, not by the clock, so a tune comes out the same at
// any speed.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class Meeluisteraar {
public:
    // One block of the mixer: where its samples begin, and whether the tune was dying away.
    struct Blok {
        std::size_t begin;
        bool sterftUit;
    };

    // The next sound device runs at full speed into nothing. Call before it opens.
    static void ZonderWachten() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    // The next sound device plays into nothing as a sound card would, block after block in
    // real time, for what depends on the clock. Call before it opens.
    static void OpDeKlok() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        unsetenv("SDL_DISKAUDIODELAY");
    }

    // Listens to the open mixer, `frequentie` frames a second of `kanalen` channels, until the
    // listener goes; keeps at most `hoogstens` samples.
    Meeluisteraar(int frequentie, int kanalen, std::size_t hoogstens)
        : naloop_(static_cast<std::size_t>(frequentie) * static_cast<std::size_t>(kanalen)), hoogstens_(hoogstens) {
        Mix_SetPostMix(&Hoor, this);
    }
    ~Meeluisteraar() { Mix_SetPostMix(nullptr, nullptr); }
    Meeluisteraar(const Meeluisteraar&) = delete;
    Meeluisteraar& operator=(const Meeluisteraar&) = delete;

    // Forgets what it heard and waits for the next block in which a tune plays.
    void Opnieuw() {
        const std::scoped_lock slot(slot_);
        monsters_.clear();
        blokken_.clear();
        einde_.reset();
        actie_ = nullptr;
    }

    // Does `actie` between two blocks, once `monster` samples are heard, so that it takes
    // effect at a sample known to the test: the first of the block after (see Blokken).
    void Bij(std::size_t monster, std::function<void()> actie) {
        const std::scoped_lock slot(slot_);
        actieBij_ = monster;
        actie_ = std::move(actie);
    }

    // Waits until `aantal` samples are heard (the tune going on or not); false when the mixer
    // sends nothing more for five seconds.
    bool WachtOp(std::size_t aantal) const {
        return Wacht([this, aantal] { return monsters_.size() >= aantal; });
    }
    // Waits until the tune has ended and the second after it is heard, or no more is kept.
    bool WachtOpEinde() const {
        return Wacht(
            [this] { return monsters_.size() >= hoogstens_ || (einde_ && monsters_.size() >= *einde_ + naloop_); });
    }

    std::vector<std::int16_t> Monsters() const {
        const std::scoped_lock slot(slot_);
        return monsters_;
    }
    std::vector<Blok> Blokken() const {
        const std::scoped_lock slot(slot_);
        return blokken_;
    }
    // Where the tune ended: the first sample of the first block it no longer played in.
    std::optional<std::size_t> Einde() const {
        const std::scoped_lock slot(slot_);
        return einde_;
    }

private:
    template <typename Klaar>
    bool Wacht(Klaar klaar) const {
        std::size_t vorig = 0;
        for (int stil = 0; stil < 5000; ++stil) {
            {
                const std::scoped_lock slot(slot_);
                if (klaar()) return true;
                if (monsters_.size() != vorig) stil = 0;
                vorig = monsters_.size();
            }
            SDL_Delay(1);
        }
        return false;
    }

    // On the sound thread, with the mixer locked: the tune's state is that of this block.
    static void SDLCALL Hoor(void* zelf, Uint8* stroom, int lengte) {
        auto& m = *static_cast<Meeluisteraar*>(zelf);
        const std::scoped_lock slot(m.slot_);
        const bool speelt = Mix_PlayingMusic() != 0;
        if (m.monsters_.empty() && !speelt) return;
        if (!speelt && !m.einde_) m.einde_ = m.monsters_.size();
        if (m.monsters_.size() >= m.hoogstens_ || (m.einde_ && m.monsters_.size() >= *m.einde_ + m.naloop_)) return;
        const std::size_t begin = m.monsters_.size();
        m.blokken_.push_back({begin, Mix_FadingMusic() == MIX_FADING_OUT});
        m.monsters_.resize(begin + static_cast<std::size_t>(lengte) / 2);
        std::memcpy(m.monsters_.data() + begin, stroom, static_cast<std::size_t>(lengte) / 2 * 2);
        if (m.actie_ && m.monsters_.size() >= m.actieBij_) std::exchange(m.actie_, nullptr)();
    }

    const std::size_t naloop_;   // a second of samples after the end
    const std::size_t hoogstens_;
    mutable std::mutex slot_;
    std::vector<std::int16_t> monsters_;
    std::vector<Blok> blokken_;
    std::optional<std::size_t> einde_;
    std::size_t actieBij_ = 0;
    std::function<void()> actie_;
};
