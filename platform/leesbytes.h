#pragma once
// Reading a whole file by the bytes of its name, as the file system names it, so a folder
// whose name is not UTF-8 works as well as any. Only plain files: a pipe would hold the game.
#include <cstdint>
#include <filesystem>
#include <string>

enum class Leesfout { Geen, Ontbreekt, GeenBestand, TeGroot, Onleesbaar };

struct Gelezen {
    std::string bytes;
    Leesfout fout = Leesfout::Geen;
};

// The file's bytes, or why there are none: missing, not a plain file, larger than `max`
// bytes, or unreadable.
Gelezen LeesBytes(const std::filesystem::path& pad, std::uintmax_t max);

// Why a file gave no bytes, in words that follow its name ("is missing"), with what it was to
// be for a file far too large ("… for a drop sound"); empty when nothing went wrong.
std::string Waarom(Leesfout fout, const std::string& waarvoor);
