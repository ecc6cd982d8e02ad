#include "tekstbestand.h"

#include <QFile>
#include <QStringDecoder>
#include <array>

QString VanWindows1252(QByteArrayView bytes) {
    // 0x80-0x9F hold the curly quotes, dashes and the euro sign; the rest is Latin-1.
    static constexpr std::array<char16_t, 32> k80 = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
    };
    QString tekst;
    tekst.reserve(bytes.size());
    for (const char teken : bytes) {
        const auto b = static_cast<unsigned char>(teken);
        tekst.append(QChar(b >= 0x80 && b < 0xA0 ? k80[b - 0x80] : char16_t{b}));
    }
    return tekst;
}

std::optional<QString> LeesTekstbestand(const std::filesystem::path& pad) {
    QFile bestand(QString::fromStdString(pad.string()));
    if (!bestand.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(bytes);
    if (!utf8.hasError()) return tekst;
    return VanWindows1252(bytes);
}
