#pragma once
// A results file that can no longer be read is not thrown away: it moves aside, with the
// date in its name, so that an adult can still take it to someone who can rescue it.
#include <QDateTime>
#include <filesystem>
#include <optional>

// Moves `bestand` (and its -wal and -shm companions) to "<name>-kapot-<date>.<ext>" in the same
// folder; the new name, or nothing when it could not be moved.
std::optional<std::filesystem::path> ZetOpzij(const std::filesystem::path& bestand, const QDateTime& nu);
