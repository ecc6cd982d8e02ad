#pragma once
// The player of the background music: the five things the music asks of it, and how the music
// ends with the game.
#include <cstdint>
#include <string>

// Whether a tune sounds now: all the music needs to know to switch it on and off.
enum class Speeltoestand { Gestopt, Speelt };

class MediaSpeler {
public:
    virtual ~MediaSpeler() = default;
    virtual void ZetBestandsnaam(const std::string& pad) = 0;
    // How many times a tune plays in a row, so a chosen tune does not go on for ever. Until
    // it is set, a tune repeats until it is stopped: the start-up tune plays on while the
    // child plays.
    virtual void ZetAantalKeer(std::int32_t keer) = 0;
    virtual Speeltoestand toestand() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // The game ends: the tune dies away in a moment instead of breaking off. Returns at once;
    // the play state reads stopped from now on. A player that cannot fade stops.
    virtual void Wegsterven() { Stop(); }
    // Whether this computer can make a tune heard at all; a parent who hears nothing sees why.
    virtual bool Hoorbaar() const { return true; }
};

// For a machine without sound: nothing is heard, but the play state follows start and stop
// as if it played, so the music icons and the tune panel behave the same.
class StilleMediaSpeler final : public MediaSpeler {
public:
    void ZetBestandsnaam(const std::string&) override {}
    void ZetAantalKeer(std::int32_t) override {}
    Speeltoestand toestand() const override { return toestand_; }
    void Start() override { toestand_ = Speeltoestand::Speelt; }
    void Stop() override { toestand_ = Speeltoestand::Gestopt; }
    bool Hoorbaar() const override { return false; }

private:
    Speeltoestand toestand_ = Speeltoestand::Gestopt;
};
