#pragma once
// Reading a whole file of the game by the bytes of its name, as the file system names it,
// so a folder whose name is not UTF-8 works as well as any. Paths that start with ":/" are
// files built into the program.
#include <QByteArray>
#include <cstdint>
#include <filesystem>
#include <optional>

// The file's bytes; nothing when it is missing, not a plain file, larger than `max` bytes or
// unreadable.
std::optional<QByteArray> LeesBestand(const std::filesystem::path& pad, std::uintmax_t max);
