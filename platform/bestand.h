#pragma once
// A whole file of the game as Qt wants it. Paths that start with ":/" are files built into
// the program; all others are read by the bytes of their names (leesbytes.h).
#include <QByteArray>
#include <cstdint>
#include <filesystem>
#include <optional>

// The file's bytes; nothing when it is missing, not a plain file, larger than `max` bytes or
// unreadable.
std::optional<QByteArray> LeesBestand(const std::filesystem::path& pad, std::uintmax_t max);
