#pragma once
// Pictures as a screen shows them: each is read from its file and scaled once per shown size,
// so a repaint (while a child drags, say) only copies pixels. Keyed by path and size; only the
// scaled copies are kept, so a picture costs the memory of what the screen shows.
#include <QPixmap>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

class QPainter;

class Beeldcache {
public:
    // The picture of `pad` scaled to `plek` (device-independent pixels) at the device pixel
    // ratio `dpr`; a card with a red cross when the file cannot be shown (said once on
    // stderr), and nothing for the empty path.
    const QPixmap& Geschaald(const std::filesystem::path& pad, QSize plek, qreal dpr);
    // Draws the picture stretched to `doel`, sharp at the painter's device pixel ratio. The
    // size is rounded, not the corners, so a picture keeps one size wherever it is drawn.
    void Teken(QPainter& p, const std::filesystem::path& pad, const QRectF& doel);
    // Forgets every copy: the window changed size, or a new round reads its files anew.
    void Wis() { geschaald_.clear(); }

private:
    std::map<std::pair<std::string, std::pair<int, int>>, QPixmap> geschaald_;
};
