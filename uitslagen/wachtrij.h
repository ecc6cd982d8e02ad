#pragma once
// Rounds that could not be written into the book yet (another program held it, the disk was
// full) wait in a small journal of their own beside it, so that a game that ends, or is
// killed, before the book is free again loses none of them. The next start writes them into
// the book, in order, and removes the journal. The journal is replaced whole: a new one is
// written beside it, flushed to the disk and renamed over it, so a kill at any moment leaves
// either the old journal or the new one, never half of one. For this user alone, as the book.
#include <QString>
#include <deque>
#include <filesystem>

#include "uitslagen/uitslag.h"

// A checked round with the key it was given when it was checked.
struct WachtendeRonde {
    QString sleutel;
    Uitslag uitslag;
    bool operator==(const WachtendeRonde&) const = default;
};

// The journal that belongs with the book `boek`: "<name>-wachtrij.json" beside it.
std::filesystem::path WachtrijBij(const std::filesystem::path& boek);
// The rounds in the journal, oldest first; none when there is no journal. A round that does
// not read as one is left out, with one line.
std::deque<WachtendeRonde> LeesWachtrij(const std::filesystem::path& wachtrij);
// Replaces the journal by `rondes` (removes it when there are none); false when the disk did
// not take it, and the old journal is then as it was.
bool SchrijfWachtrij(const std::filesystem::path& wachtrij, const std::deque<WachtendeRonde>& rondes);
