#pragma once
// What an adult chose on the results screen for one child's rounds: whether they follow what the
// child can, and which counts they may show. Kept in the book beside the child's rounds, so that
// it holds on every start and goes when the child's results are removed.
#include <QSqlDatabase>
#include <QString>
#include <map>

#include "uitslagen/uitslag.h"

struct Oefenkeuze {
    bool aanpassen = true;   // the rounds follow what the child can; off: drawn at random
    int van = 1;             // the counts the bags may carry
    int tot = HoogsteAantal;
    bool operator==(const Oefenkeuze&) const = default;
};
// Three bags need three different counts.
inline constexpr int KleinsteBereik = ZakkenPerRonde;

// Which end of the range an adult just set, and which stays as they set it when the range must
// grow to hold three counts: the other end moves.
enum class Houd { Van, Tot };
// The same choice within what a round can show: counts 1..10, at least three of them.
Oefenkeuze Geldig(Oefenkeuze keuze, Houd houd = Houd::Van);

// Every child's choice that differs from the default; false when the book could not be read.
// A book from before these choices has none.
bool LeesOefenkeuzes(const QSqlDatabase& db, std::map<QString, Oefenkeuze>& keuzes);
// Keeps one child's choice; the default leaves no row behind.
bool BewaarOefenkeuze(const QSqlDatabase& db, const QString& naam, const Oefenkeuze& keuze);
