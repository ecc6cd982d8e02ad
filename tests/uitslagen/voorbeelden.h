#pragma once
// Rounds to keep in a test: a name, a moment, and five pictures of which some went right.
#include <QTimeZone>

#include "uitslagen/uitslag.h"

// 16 December 2026, 13:20 UTC, plus `minuten`.
inline QDateTime Moment(int minuten = 0) {
    return QDateTime(QDate(2026, 12, 16), QTime(13, 20), QTimeZone::utc()).addSecs(60LL * minuten);
}

// Pictures of 1..5 things; the first `goed` in the right bag, the others in bag 3 but the last
// one, which stayed in the column.
inline Uitslag Voorbeeld(const QString& naam, int goed, int minuten = 0) {
    Uitslag u{naam, Moment(minuten), 2 * goed, {}};
    for (int i = 0; i < PlaatjesPerRonde; ++i) {
        const auto p = static_cast<std::size_t>(i);
        if (i < goed)
            u.plaatjes[p] = {i + 1, 1 + i % 3, true};
        else
            u.plaatjes[p] = {i + 1, i == PlaatjesPerRonde - 1 ? 0 : 3, false};
    }
    return u;
}
