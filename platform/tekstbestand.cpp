#include "platform/tekstbestand.h"

#include <QStringDecoder>
#include "platform/bestand.h"

QString VanWindows1252(QByteArrayView bytes) {
    QStringDecoder windows("windows-1252", QStringDecoder::Flag::Stateless);
    if (!windows.isValid()) return QString::fromLatin1(bytes);
    return windows.decode(bytes);
}

std::optional<QString> LeesTekstbestand(const std::filesystem::path& pad) {
    // A text of the game is a few hundred kilobytes at most; 64 MB is surely no text of ours.
    const auto gelezen = LeesBestand(pad, 64u * 1024 * 1024);
    if (!gelezen) return std::nullopt;
    const QByteArray& bytes = *gelezen;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(bytes);
    if (!utf8.hasError()) return tekst;
    return VanWindows1252(bytes);
}
