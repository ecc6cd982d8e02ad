#pragma once
// Why a book of results that can be read cannot be written, in plain Dutch words for the adult:
// a full disk, or a folder or file that may only be read. What SQLite says ("disk I/O error")
// is seldom what the adult can act on; the disk itself tells better.
#include <QString>
#include <filesystem>

// The reason the disk gives why `bestand` cannot be written now; empty when it gives none.
QString WaaromNietTeSchrijven(const std::filesystem::path& bestand);
