#pragma once
// Keeps the checked rounds without holding up the game: the game hands over a round and goes
// on at once, while a thread of its own with its own connection writes the queue into the book
// one round at a time, in order. A round the book cannot take now (another program holds the
// file, the disk is full, the folder may only be read) is not dropped: it waits, also in a
// small journal beside the book, and is tried again until it is in, once. When the game ends
// the waiting rounds get a moment to go in; what is still waiting then stays in the journal
// for the next start. What the book cannot take is said once and shown to the adult; the
// child plays on as if nothing happened.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "uitslagen/toestand.h"
#include "uitslagen/uitslag.h"
#include "uitslagen/wachtrij.h"

class Uitslagenboek;

class Uitslagschrijver {
public:
    // How long the end of the game waits for rounds that are still waiting.
    static constexpr std::chrono::milliseconds Sluittijd{1000};
    // How long one write waits for another program that holds the book, before it is tried
    // again later.
    static constexpr std::chrono::milliseconds Geduld{200};
    // Opens the book at `bestand` on the writer's thread, with the rounds an earlier run left
    // in its journal first; `nu` dates a damaged file put aside.
    Uitslagschrijver(std::filesystem::path bestand, QDateTime nu);
    // Sluit, and waits for the writer: never much longer than Sluittijd.
    ~Uitslagschrijver();
    Uitslagschrijver(const Uitslagschrijver&) = delete;
    Uitslagschrijver& operator=(const Uitslagschrijver&) = delete;

    // Queues one round, with a key of its own made now, and returns at once.
    void Bewaar(Uitslag uitslag);
    // The game ends: the waiting rounds go into the book if that can be done within Sluittijd;
    // the rest stays in the journal.
    void Sluit();
    // Waits until the book is open and every round handed over so far is written or has been
    // tried and waits: what an adult's screen reads is then as complete as it can be now.
    void WachtTotBijgewerkt();
    // The same, for at most `hoogstens`: true when it is so.
    bool WachtTotBijgewerkt(std::chrono::milliseconds hoogstens);
    Toestand toestand() const;
    const std::filesystem::path& bestand() const { return bestand_; }
    // Reads the book on the writer's thread, before the next round goes in: `taak` gets the book,
    // the rounds that still wait for it, how many of the rounds handed over so far are in the
    // one or the other (all of them), and a flag that says the game ends: a long read stops then,
    // so that the end never waits for it. Not begun once the game ends.
    using Leestaak = std::function<void(const Uitslagenboek& boek, const std::vector<Uitslag>& wachtend,
                                        std::size_t overhandigd, const std::atomic<bool>& einde)>;
    void Lees(Leestaak taak);

private:
    using Klok = std::chrono::steady_clock;
    void Werk(QDateTime nu);
    // Puts the queue in the journal, without the lock while the disk works.
    void BewaarWachtrij(std::unique_lock<std::mutex>& slot);
    void WerkToestandBij(const Toestand& boek);

    const std::filesystem::path bestand_;
    const std::filesystem::path wachtrij_;
    mutable std::mutex slot_;
    std::condition_variable wacht_;
    std::deque<WachtendeRonde> rij_;
    std::deque<Leestaak> taken_;
    std::size_t overhandigd_ = 0;   // rounds handed over by this run
    Toestand toestand_;
    bool geopend_ = false;
    bool bezig_ = false;   // a round is being written
    bool pauze_ = false;   // the front round failed; it is tried again after a pause
    bool stoppen_ = false;
    std::atomic<bool> einde_{false};   // stoppen_, for a read under way
    Klok::time_point sluitGrens_;
    std::uint64_t wijziging_ = 0;    // counts the changes of the queue
    std::uint64_t opgeslagen_ = 0;   // the change the journal on the disk holds
    bool opSchijf_ = false;          // there is a journal on the disk
    bool wachtrijGemeld_ = false;    // the journal could not be written, and it was said
    std::thread draad_;
};
