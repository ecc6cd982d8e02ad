#pragma once
// Pictures as a screen shows them: each is read from its file and scaled once per shown size,
// so a repaint (while a child drags, say) only copies pixels. Keyed by path and size; only the
// scaled copies are kept, so a picture costs the memory of what the screen shows. The copies
// last from round to round: a new round only looks whether a file changed on disk, and reads
// again only the pictures that did. What the screen will show next can be read ahead
// (beeldlader.h), so a new round finds its pictures ready.
#include <QPixmap>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/beeldlader.h"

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
    // The size a picture drawn at `doel` is kept at: what to read ahead for it.
    static QSize Plek(const QRectF& doel) { return {qRound(doel.width()), qRound(doel.height())}; }
    // Forgets every copy: the window changed size.
    void Wis() { geschaald_.clear(); }
    // A new round: each copy is shown again only after a look whether its file is still the
    // one it was read from, so a picture replaced on disk shows in the next round.
    void Herzie() { ++ronde_; }
    // Keeps only the copies of these files: what the round on the screen shows. The rest
    // would only take memory.
    void Houd(const std::vector<std::filesystem::path>& paden);
    // Reads these pictures ahead (`plek` in device-independent pixels), on a thread of its own,
    // in this order.
    struct Vooraf {
        std::filesystem::path pad;
        std::vector<QSize> plekken;
    };
    void LeesVooruit(const std::vector<Vooraf>& wensen, qreal dpr);
    // Whether everything asked to be read ahead has been read.
    bool VooruitGelezen() { return !lader_ || lader_->Klaar(); }

private:
    struct Kopie {
        QPixmap beeld;
        std::optional<Stempel> stempel;
        std::uint64_t ronde = 0;   // the round it was last found to match its file
    };
    // A copy of this round at least as large as `pixels`, to scale a smaller one from.
    const Kopie* Groter(const std::filesystem::path& pad, QSize pixels);

    std::map<std::pair<std::string, std::pair<int, int>>, Kopie> geschaald_;
    std::uint64_t ronde_ = 0;
    std::unique_ptr<Beeldlader> lader_;
};
