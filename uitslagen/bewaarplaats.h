#pragma once
// Where the results live on this computer: one file in the user's data folder of the game
// (~/.local/share/krimbodravel/uitslagen.sqlite on Linux). Needs the application's name set.
#include <QString>
#include <filesystem>

std::filesystem::path UitslagenBestand();
// A path as the adult reads it in a message.
QString Pad(const std::filesystem::path& pad);
