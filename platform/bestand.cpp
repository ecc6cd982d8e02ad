#include "bestand.h"

#include <QFile>
#include <cstdio>
#include <memory>
#include <system_error>

std::optional<QByteArray> LeesBestand(const std::filesystem::path& pad, std::uintmax_t max) {
    if (pad.native().rfind(":/", 0) == 0) {
        QFile ingebouwd(QString::fromStdString(pad.native()));
        if (!ingebouwd.open(QIODevice::ReadOnly) || static_cast<std::uintmax_t>(ingebouwd.size()) > max) return std::nullopt;
        return ingebouwd.readAll();
    }
    // Only a plain file: a pipe would hold the game.
    std::error_code fout;
    if (!std::filesystem::is_regular_file(pad, fout)) return std::nullopt;
    const auto grootte = std::filesystem::file_size(pad, fout);
    if (fout || grootte > max) return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> bestand(std::fopen(pad.c_str(), "rb"), &std::fclose);
    if (!bestand) return std::nullopt;
    QByteArray bytes;
    char stuk[65536];
    std::size_t gelezen;
    while ((gelezen = std::fread(stuk, 1, sizeof stuk, bestand.get())) > 0) {
        bytes.append(stuk, static_cast<qsizetype>(gelezen));
        if (static_cast<std::uintmax_t>(bytes.size()) > max) return std::nullopt;
    }
    if (std::ferror(bestand.get())) return std::nullopt;
    return bytes;
}
