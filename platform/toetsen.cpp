/*
 * Translates a key code into a verb, a bag index and a normalised key, keeping no state between
 * calls.
 */
#include "platform/toetsen.h"

#include <Qt>

bool IsEnter(int toets) { return toets == Qt::Key_Return || toets == Qt::Key_Enter; }

Toetsdruk VanToets(int toets) {
    // Both Enter codes leave as Key_Return, so a caller that compares toets sees one key.
    if (IsEnter(toets)) return {Verb::Kies, 0, Qt::Key_Return};
    switch (toets) {
        case Qt::Key_Space:
            return {Verb::Kies, 0, toets};
        case Qt::Key_Escape:
            return {Verb::ZetTerug, 0, toets};
        case Qt::Key_Up:
            return {Verb::Omhoog, 0, toets};
        case Qt::Key_Down:
            return {Verb::Omlaag, 0, toets};
        case Qt::Key_Left:
            return {Verb::NaarLinks, 0, toets};
        case Qt::Key_Right:
            return {Verb::NaarRechts, 0, toets};
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
            // Qt numbers the digit keys consecutively, so Key_3 - Key_1 gives bag 2.
            return {Verb::NaarZak, toets - Qt::Key_1, toets};
        default:
            return {Verb::Geen, 0, toets};
    }
}

bool EenmaalPerDruk(Verb verb) { return verb == Verb::Kies || verb == Verb::ZetTerug || verb == Verb::NaarZak; }
