#pragma once
// What the results screen reads at once, however many rounds a child played: per child the
// number of rounds and their points, and per count how often it was seen and put in a wrong
// bag. The book keeps these sums itself, with triggers on its rounds and pictures, so that
// every writer (also an older copy of the game) keeps them right; the last scores come from
// the index on (naam, id). A book without them gets them in one transaction that keeps every
// round; a book that cannot be written stays as it is and is read the slow way.
#include <QSqlDatabase>

// Adds the sums to the book on `db` when they are missing and its rounds are there; writes
// nothing to a book that has them. False when they could not be added now.
bool HoudSommenBij(const QSqlDatabase& db);
// Whether the book on `db` keeps the sums.
bool HeeftSommen(const QSqlDatabase& db);
