#pragma once
// Pictures as a screen shows them: each file is read once and scaled once per shown size,
// so a repaint (while a child drags, say) only copies pixels. Keyed by path and size.
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

class QPainter;

class Beeldcache {
public:
    // The picture of `pad` scaled to `plek` (device-independent pixels) at the device pixel
    // ratio `dpr`; a null pixmap when the file cannot be read.
    const QPixmap& Geschaald(const std::filesystem::path& pad, QSize plek, qreal dpr);
    // Draws the picture stretched to `doel`, sharp at the painter's device pixel ratio.
    void Teken(QPainter& p, const std::filesystem::path& pad, const QRectF& doel);
    // Forgets the scaled copies (the window changed size); the files stay read.
    void WisGeschaald() { geschaald_.clear(); }
    // Forgets everything, so a file replaced on disk is read again.
    void Wis() {
        bestanden_.clear();
        geschaald_.clear();
    }

private:
    const QImage& Bestand(const std::filesystem::path& pad);

    // As read: a GIF stays at one byte a pixel until it is scaled for the screen.
    std::map<std::string, QImage> bestanden_;
    std::map<std::pair<std::string, std::pair<int, int>>, QPixmap> geschaald_;
};
