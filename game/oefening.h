#pragma once
// Practice that fits the child, as the game plays it: the ratings that the rounds on this
// computer taught, the child now playing and what an adult chose for it. It deals each next
// round and learns from each round checked. What the book taught is read on the writer's thread
// and comes through a post; until it is there, the child is dealt to as a new one.
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "game/oefenpeil.h"
#include "game/rondekeuze.h"
#include "uitslagen/oefenkeuze.h"
#include "uitslagen/uitslag.h"

class QSqlDatabase;

// A round of the results as the ratings learn from it. A round kept before the game noted the
// counts on the bags and the times takes the counts of its pictures for the labels, and half
// the time allowed for each drop: it teaches, but less.
NagekekenRonde AlsOefenronde(const Uitslag& ronde);

// What the book taught.
struct Boekles {
    Oefenpeilen peilen;
    std::map<QString, Oefenkeuze> keuzes;
    std::size_t gezien = 0;   // this run's checked rounds that it holds already
};
// Learns from every round of the book on `db`, oldest first, and from those still waiting to go
// in; reads the adults' choices. Stops when `stop` is set. False when the book could not be read.
bool LeesLes(const QSqlDatabase& db, const std::vector<Uitslag>& wachtend, Boekles& les,
             const std::atomic<bool>* stop = nullptr);

// Hands what the book taught from the writer's thread to the game's.
class Lespost {
public:
    void Geef(Boekles les);
    // The lesson, once; waits at most `wacht` for it.
    std::optional<Boekles> Neem(std::chrono::milliseconds wacht = {});

private:
    std::mutex slot_;
    std::condition_variable wacht_;
    std::optional<Boekles> les_;
};

// How surely a child drops a picture of a count right in an ordinary round.
enum class Beheersing { NogNiet, Oefent, Zeker };
// Drops a child's rating must have learned from before its counts are judged: three rounds.
inline constexpr int AntwoordenVoorStand = 3 * AantalVoorwerpen;
// Per count 1..10 ([n - 1]). "Zeker": at least 85 % of the child's last drops of it were right
// (once it met it EigenGenoeg times), or the ratings expect it right 85 % of the time among three
// bags and its own record is not poor (60 %). Practised: 40 % of its own right, or expected right
// at least half the time where it is easiest.
inline constexpr int EigenGenoeg = 5;
std::array<Beheersing, HoogsteAantal> Stand(const Kindpeil& kind, const Itempeilen& items);

class Oefening {
public:
    explicit Oefening(Toevalsbron& toeval, std::shared_ptr<Lespost> post = nullptr);

    // The child now playing. One without a name begins afresh every run; set again while it
    // plays, it goes on.
    void ZetKind(const QString& naam, bool naamloos);
    // An adult's choice for a child, from now on.
    void ZetKeuze(const QString& naam, const Oefenkeuze& keuze);
    // Takes what the book taught when it is there, waiting at most `wacht` for it.
    void HaalLes(std::chrono::milliseconds wacht = {});
    // The child's next round: one that fits it, or one drawn within its range when an adult
    // switched that off.
    Deling Volgende();
    // A checked round of this run teaches the ratings.
    void Nagekeken(const Uitslag& ronde);
    // An adult removed the child's results: its rating and its choice go too, also for a child
    // now playing, who goes on as a new one.
    void Vergeet(const QString& naam);

    Kindpeil kind() const { return peilen_.Kind(kind_); }
    Oefenkeuze keuze() const;
    const Oefenpeilen& peilen() const { return peilen_; }

private:
    Rondekeuze keuze_;
    std::shared_ptr<Lespost> post_;
    Oefenpeilen peilen_;
    std::map<QString, Oefenkeuze> keuzes_, dezeRunGekozen_;
    std::vector<NagekekenRonde> dezeRun_;
    std::map<std::string, std::size_t> vergetenTot_;   // removed children: their rounds of this run before this
    std::string kind_;
    QString naam_;
    bool naamloos_ = false;
    bool gekozen_ = false;   // a child was set
};
