#include "tekstbestand.h"

#include <QFile>
#include <QStringDecoder>

QString VanWindows1252(QByteArrayView bytes) {
    QStringDecoder windows("windows-1252", QStringDecoder::Flag::Stateless);
    if (!windows.isValid()) return QString::fromLatin1(bytes);
    return windows.decode(bytes);
}

std::optional<QString> LeesTekstbestand(const std::filesystem::path& pad) {
    QFile bestand(QFile::decodeName(pad.c_str()));
    if (!bestand.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(bytes);
    if (!utf8.hasError()) return tekst;
    return VanWindows1252(bytes);
}
