#include "beeldcache.h"

#include <QFile>
#include <QImage>
#include <QPainter>

const QPixmap& Beeldcache::Geschaald(const std::filesystem::path& pad, QSize plek, qreal dpr) {
    const QSize pixels = plek * dpr;
    const auto sleutel = std::make_pair(pad.native(), std::make_pair(pixels.width(), pixels.height()));
    auto gevonden = geschaald_.find(sleutel);
    if (gevonden == geschaald_.end()) {
        QPixmap klaar;
        QImage beeld;
        // The file system's own bytes, whatever language the folder names are in.
        if (!pad.empty() && !pixels.isEmpty() && beeld.load(QFile::decodeName(pad.c_str()))) {
            klaar = QPixmap::fromImage(beeld.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            klaar.setDevicePixelRatio(dpr);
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
