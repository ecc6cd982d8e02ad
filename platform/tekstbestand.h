#pragma once
// Text files of the game (help text, usage agreement). They are written in Windows-1252, as
// this game's files always were; a file that someone saved again as UTF-8 reads as well.
#include <QByteArrayView>
#include <QString>
#include <filesystem>
#include <optional>

QString VanWindows1252(QByteArrayView bytes);

// The text of a file: UTF-8 when the bytes are valid UTF-8, else Windows-1252. Nothing when
// the file cannot be read.
std::optional<QString> LeesTekstbestand(const std::filesystem::path& pad);
