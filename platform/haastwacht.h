#pragma once
// A child presses twice in a hurry: the second press of the same key, or the rest of a double
// click, counts once. Only the same action repeated within the double-click interval is
// eaten, and it is judged by the times the presses happened, not by when the game gets round
// to them: a busy school computer that delivers a deliberate press late must not eat it.
#include <cstdint>
#include <map>
#include <optional>
#include <set>

class Haastwacht {
public:
    // What was pressed or touched: a key, a mouse button, a bag's label or the instruction.
    struct Handeling {
        enum class Soort { Toets, MuisKlik, Zaklabel, Opdracht };
        Soort soort;
        int nummer = 0;   // the key's code, or the bag
        static Handeling Toets(int code) { return {Soort::Toets, code}; }
        static Handeling Klik() { return {Soort::MuisKlik}; }
        static Handeling Zaklabel(int zak) { return {Soort::Zaklabel, zak}; }
        static Handeling Opdracht() { return {Soort::Opdracht}; }
        bool operator==(const Handeling&) const = default;
    };

    explicit Haastwacht(int intervalMs) : interval_(intervalMs) {}
    void ZetInterval(int intervalMs) { interval_ = intervalMs; }

    // True when `h` at time `tijdMs` repeats the last press that counted, too soon to be
    // meant; a press that counts is remembered. Times come from one clock: the events' own,
    // or, for an event that carries none, the time it arrived (`eigenTijd` false), and the
    // two are never compared with each other.
    bool Herhaald(Handeling h, std::uint64_t tijdMs, bool eigenTijd = true);

private:
    struct Druk {
        Handeling h;
        std::uint64_t tijd;
        bool eigenTijd;
    };
    int interval_;
    std::optional<Druk> vorige_;
};

// Keys held down. A key that has not been let go does nothing again, whether the keyboard's
// repeats come flagged as repeats or not: on a busy computer the window system hands over
// some repeats as a release and a press at the same moment, which is no child letting go.
// A release can also go astray: pressed as the name prompt closes, Enter may come up while
// no window of the game has the keyboard. A held key repeats well within a second, so a
// press after a second without a press or repeat of that key is a new press.
class Vastgehouden {
public:
    static constexpr std::uint64_t StilNaMs = 1000;

    // True when this press of `toets` is a key still held, repeating.
    bool Herhaalt(int toets, std::uint64_t tijdMs, bool herhaling);
    void Los(int toets, std::uint64_t tijdMs, bool herhaling);
    // The game lost the keyboard: what was held may be let go elsewhere.
    void AllesLos();

private:
    std::set<int> ingedrukt_;
    std::map<int, std::uint64_t> losgelaten_;
    std::map<int, std::uint64_t> laatstGedrukt_;   // the last press or repeat, by its time
};
