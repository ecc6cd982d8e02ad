#include "platform/beeldcache.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <set>
#include <system_error>

#include "platform/bestand.h"
#include "platform/meldingen.h"

namespace {

// No picture of the game is anywhere near this; a file that claims more is broken.
constexpr int MaxZijde = 8192;

// Says once per run which picture cannot be shown: a parent must learn that the
// installation is broken, but not from a flood of lines at every repaint.
void Meld(const std::filesystem::path& pad, const char* wat) {
    static std::set<std::string> gemeld;
    if (gemeld.insert(pad.native()).second)
        qCWarning(MeldingBeeld).noquote().nospace() << "the picture " << QFile::decodeName(pad.c_str()) << ' ' << wat;
}

QImage Lees(const std::filesystem::path& pad) {
    // By the bytes of its name, whatever language the folder names are in.
    const auto bytes = LeesBestand(pad, 64u * 1024 * 1024);
    std::error_code fout;
    if (!bytes) {
        Meld(pad, std::filesystem::exists(pad, fout) ? "cannot be read" : "is missing");
        return {};
    }
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader lezer(&buffer);
    const QSize grootte = lezer.size();
    if (grootte.isValid() && (grootte.width() > MaxZijde || grootte.height() > MaxZijde)) {
        Meld(pad, "claims an impossible size");
        return {};
    }
    QImage beeld = lezer.read();
    if (beeld.isNull()) Meld(pad, "cannot be read");
    return beeld;
}

// Where a picture cannot be shown: a white card with a red cross, plain to see.
QPixmap Plaatsvervanger(QSize pixels, qreal dpr) {
    QPixmap kaart(pixels);
    kaart.setDevicePixelRatio(dpr);
    kaart.fill(Qt::white);
    QPainter p(&kaart);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vlak(QPointF(0, 0), QSizeF(pixels) / dpr);
    const double dik = std::max(2.0, std::min(vlak.width(), vlak.height()) / 20);
    p.setPen(QPen(QColor(200, 0, 0), dik));
    p.drawRect(vlak.adjusted(dik / 2, dik / 2, -dik / 2, -dik / 2));
    p.drawLine(vlak.topLeft(), vlak.bottomRight());
    p.drawLine(vlak.topRight(), vlak.bottomLeft());
    return kaart;
}

}   // namespace

const QPixmap& Beeldcache::Geschaald(const std::filesystem::path& pad, QSize plek, qreal dpr) {
    const QSize pixels = plek * dpr;
    const auto sleutel = std::make_pair(pad.native(), std::make_pair(pixels.width(), pixels.height()));
    auto gevonden = geschaald_.find(sleutel);
    if (gevonden == geschaald_.end()) {
        QPixmap klaar;
        // No path means no picture; a path whose file cannot be shown gets the card.
        if (!pad.empty() && !pixels.isEmpty()) {
            const QImage beeld = Lees(pad);
            if (beeld.isNull()) {
                klaar = Plaatsvervanger(pixels, dpr);
            } else {
                klaar = QPixmap::fromImage(beeld.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                klaar.setDevicePixelRatio(dpr);
            }
        }
        gevonden = geschaald_.emplace(sleutel, std::move(klaar)).first;
    }
    return gevonden->second;
}

void Beeldcache::Teken(QPainter& p, const std::filesystem::path& pad, const QRectF& doel) {
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPixmap& beeld = Geschaald(pad, QSize(qRound(doel.width()), qRound(doel.height())), dpr);
    if (!beeld.isNull()) p.drawPixmap(doel.topLeft().toPoint(), beeld);
}
