#pragma once
// Where a parent saves the results as CSV, and how: in a folder of their own, never the
// program's; the folder they used last is offered again, also in a later run; the file is
// written whole or not at all, and what went wrong is said in plain Dutch.
#include <QString>
#include <filesystem>
#include <system_error>

#include "uitslagen/heelbestand.h"

// Why writing failed, in plain Dutch for the adult: "geen toestemming", "de schijf is vol", ...
QString Waarom(std::error_code fout);

// The folder offered: the one used last while it still exists, else the documents folder,
// else the home folder.
std::filesystem::path BeginMap(const std::filesystem::path& onthouden, const std::filesystem::path& documenten,
                               const std::filesystem::path& thuis);

// The small file that remembers the folder used last: $XDG_STATE_HOME/krimbodravel/csv-map,
// ~/.local/state/krimbodravel/csv-map when that is not set.
std::filesystem::path OnthoudenMapBestand();
// The folder remembered in `bestand`; empty when there is none or the file is no such memory.
std::filesystem::path LeesOnthoudenMap(const std::filesystem::path& bestand);
// Remembers `map` in `bestand`, making its folder when needed; a failure only means the next
// save offers the documents folder again.
void OnthoudMap(const std::filesystem::path& bestand, const std::filesystem::path& map);
