#pragma once
// Text files of the game (help text, usage agreement). They are written in Windows-1252, the
// classic form of this game's files; a file that someone saved again as UTF-8 reads as well.
#include <QByteArrayView>
#include <QString>
#include <filesystem>
#include <optional>

// Windows-1252 to text; the five bytes that mean nothing there become U+FFFD.
QString VanWindows1252(QByteArrayView bytes);

// The text of a file: UTF-8 when the bytes are valid UTF-8, else Windows-1252. Nothing when
// the file cannot be read.
std::optional<QString> LeesTekstbestand(const std::filesystem::path& pad);
