#pragma once
// Every round carries a key made when it was checked. A round tried again after a write whose
// answer was lost (a lock, a killed game, the journal played in once more) finds its key
// already in the book and is not kept twice. Rounds of an older book have no key and keep
// none; nothing of them changes.
#include <QSqlQuery>

// Whether the book's rounds have their key column yet.
bool HeeftRondesleutel(QSqlQuery& q);
// Adds the key column and its unique index, inside the caller's transaction; a book that has
// them is left as it is.
bool GeefRondesleutel(QSqlQuery& q);
