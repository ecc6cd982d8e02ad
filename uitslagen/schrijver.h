#pragma once
// Keeps the checked rounds without holding up the game: the game hands over a round and goes
// on at once, while a thread of its own with its own connection writes the queue into the book
// one round at a time. What the book cannot take is said once and shown to the adult; the
// child plays on as if nothing happened.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "uitslagen/toestand.h"
#include "uitslagen/uitslag.h"

class Uitslagenboek;

class Uitslagschrijver {
public:
    // Opens the book at `bestand` on the writer's thread; `nu` dates a damaged file put aside.
    Uitslagschrijver(std::filesystem::path bestand, QDateTime nu);
    // Writes what is still queued, then stops.
    ~Uitslagschrijver();
    Uitslagschrijver(const Uitslagschrijver&) = delete;
    Uitslagschrijver& operator=(const Uitslagschrijver&) = delete;

    // Queues one round and returns at once.
    void Bewaar(Uitslag uitslag);
    // Waits until the book is open and every round handed over so far is written (or refused):
    // what an adult's screen reads is then complete.
    void WachtTotBijgewerkt();
    Toestand toestand() const;
    const std::filesystem::path& bestand() const { return bestand_; }

private:
    void Werk(QDateTime nu);

    const std::filesystem::path bestand_;
    mutable std::mutex slot_;
    std::condition_variable wacht_;
    std::deque<Uitslag> rij_;
    Toestand toestand_;
    bool geopend_ = false;
    bool bezig_ = false;   // a round is being written
    bool stoppen_ = false;
    std::thread draad_;
};
