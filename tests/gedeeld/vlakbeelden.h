#pragma once
// A Beeld folder of solid-colour pictures: each bag one colour of its own and every picture of
// things magenta, so what lies over what on the game screen shows in single pixels. Written by
// the bytes of the folder's name, which need not be UTF-8.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

// Bag 1 shows zak3.gif, bag 3 zak1.gif.
inline const std::array<QColor, 3> VlakZak{QColor(Qt::darkGreen), QColor(Qt::darkCyan), QColor(Qt::darkRed)};
inline const QColor VlakVoorwerp(Qt::magenta);

inline void SchrijfVlak(const std::filesystem::path& pad, QColor kleur) {
    QImage beeld(40, 40, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    std::ofstream(pad, std::ios::binary).write(png.constData(), png.size());
}

inline void SchrijfVlakbeelden(const std::filesystem::path& programmaMap) {
    const auto beeld = programmaMap / "Beeld";
    std::filesystem::create_directories(beeld);
    for (int z = 0; z < 3; ++z)
        SchrijfVlak(beeld / ("zak" + std::to_string(3 - z) + ".gif"), VlakZak[static_cast<std::size_t>(z)]);
    for (int n = 1; n <= 10; ++n)
        for (const char* soort : {"boom", "appel", "cd", "huis", "boek", "zon", "bloem", "auto"})
            SchrijfVlak(beeld / (std::to_string(n) + soort + ".gif"), VlakVoorwerp);
}
