/*
 * Fetches a whole file through QFile or LeesBytes, and turns a failed open, an excess size or a
 * reading error into the same nullopt.
 */
#include "platform/bestand.h"

#include <QFile>

#include "platform/leesbytes.h"

std::optional<QByteArray> LeesBestand(const std::filesystem::path& pad, std::uintmax_t max) {
    if (pad.native().rfind(":/", 0) == 0) {
        QFile ingebouwd(QString::fromStdString(pad.native()));
        // Size is compared before reading; exactly `max` bytes still passes.
        if (!ingebouwd.open(QIODevice::ReadOnly) || static_cast<std::uintmax_t>(ingebouwd.size()) > max)
            return std::nullopt;
        return ingebouwd.readAll();
    }
    Gelezen gelezen = LeesBytes(pad, max);
    if (gelezen.fout != Leesfout::Geen) return std::nullopt;
    return QByteArray::fromStdString(gelezen.bytes);
}
