/*
 * Turns key presses into verbs and decides which presses and clicks count. Klik, and Toets for the
 * verb Kies, put the press to one shared Haastwacht through Haastig and keep the time of one that
 * counts in laatste_. Nagekeken copies that time to rust_, and InRust measures later presses
 * against the copy, so the press must have gone through Toets or Klik first.
 */
#include "game/spelinvoer.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/meldingen.h"

Spelinvoer::Spelinvoer() : haast_(QApplication::doubleClickInterval()) { aankomst_.start(); }

Spelinvoer::Tijdstip Spelinvoer::Wanneer(const QInputEvent* e) const {
    if (e->timestamp() != 0) return {e->timestamp(), true};
    return {Nu(), false};
}

bool Spelinvoer::Haastig(const QInputEvent* e, Haastwacht::Handeling handeling) {
    haast_.ZetInterval(QApplication::doubleClickInterval());
    const Tijdstip t = Wanneer(e);
    return haast_.Herhaald(handeling, t.ms, t.eigen);
}

std::optional<Toetsdruk> Spelinvoer::Toets(const QKeyEvent* e) {
    toetsenbord_ = true;
    const Toetsdruk druk = VanToets(e->key());
    // Repeats are turned away before the guard sees them, so holding a key neither feeds Haastig
    // nor moves laatste_.
    if (EenmaalPerDruk(druk.verb) && e->isAutoRepeat()) {
        qCDebug(MeldingInvoer) << "key" << e->key() << "held: no new press";
        return std::nullopt;
    }
    if (druk.verb == Verb::Kies && Haastig(e, Haastwacht::Handeling::Toets(druk.toets))) {
        qCDebug(MeldingInvoer) << "key" << e->key() << "pressed again in a hurry: counted once";
        return std::nullopt;
    }
    qCDebug(MeldingInvoer) << "key" << e->key() << "asks" << static_cast<int>(druk.verb) << druk.zak;
    if (druk.verb == Verb::Kies) laatste_ = Wanneer(e);
    return druk;
}

bool Spelinvoer::Klik(const QInputEvent* e) {
    toetsenbord_ = false;
    const bool haastig = Haastig(e, Haastwacht::Handeling::Klik());
    if (haastig) qCDebug(MeldingInvoer) << "the rest of a double click: counted once";
    if (!haastig) laatste_ = Wanneer(e);
    return !haastig;
}

bool Spelinvoer::InRust(const QInputEvent* e) const {
    // Before a check rust_ is empty and the press counts. After a check at 5000 ms, a press at
    // 5999 is too soon and one at 6000 counts.
    const Tijdstip t = Wanneer(e);
    // Times on two clocks say nothing about each other: then the press counts.
    const bool rust = rust_ && rust_->eigen == t.eigen && t.ms < rust_->ms + RustMs;
    if (rust) qCDebug(MeldingInvoer) << "Nog eens pressed" << t.ms - rust_->ms << "ms after the check: too soon";
    return rust;
}
