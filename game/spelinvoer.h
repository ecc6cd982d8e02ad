#pragma once
// The child's keys and clicks on the game screen as what they ask of the game, with the guards
// against hurried hands applied in one place: a key that lifts, drops or puts back acts once
// however long it is held, and Enter, Space or a click pressed again within the double-click
// interval counts once, judged by the times the presses happened. The screen and its two round
// buttons share one guard, so the second Enter after the last drop does not check the round.
#include <QElapsedTimer>
#include <cstdint>
#include <optional>

#include "platform/haastwacht.h"
#include "platform/toetsen.h"

class QInputEvent;
class QKeyEvent;

class Spelinvoer {
public:
    Spelinvoer();

    // When an event happened: by its own time, or, for one that carries none, when it arrived.
    struct Tijdstip {
        std::uint64_t ms;
        bool eigen;
    };
    Tijdstip Wanneer(const QInputEvent* e) const;
    std::uint64_t Nu() const { return static_cast<std::uint64_t>(aankomst_.elapsed()); }

    // What a key press asks (Verb::Geen: a key the game leaves alone), or nothing when the press
    // does not count: a key held down, or pressed again too soon.
    std::optional<Toetsdruk> Toets(const QKeyEvent* e);
    // Whether a press or touch of a round button counts: not the rest of a double click.
    bool Klik(const QInputEvent* e);
    // "Nog eens" takes nothing in the first second after the press that checked the round: the
    // rest of a triple click, or Enter hammered, must not deal the next round before the child
    // saw the score.
    static constexpr std::uint64_t RustMs = 1000;
    void Nagekeken() { rust_ = laatste_; }
    bool InRust(const QInputEvent* e) const;
    // The mouse or a finger was used on the screen itself.
    void Muis() { toetsenbord_ = false; }

    // Whether the child plays with the keyboard now; a mouse press ends that.
    bool toetsenbord() const { return toetsenbord_; }

private:
    bool Haastig(const QInputEvent* e, Haastwacht::Handeling handeling);

    Haastwacht haast_;
    std::optional<Tijdstip> laatste_;   // the last press or Enter that counted
    std::optional<Tijdstip> rust_;      // the one that checked the round
    QElapsedTimer aankomst_;            // the clock for events that carry no time of their own
    bool toetsenbord_ = false;
};
