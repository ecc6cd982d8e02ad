#include "beeldcache.h"

#include <QFile>
#include <QPainter>

const QImage& Beeldcache::Bestand(const std::filesystem::path& pad) {
    auto gevonden = bestanden_.find(pad.native());
    if (gevonden == bestanden_.end()) {
        QImage beeld;
        // The file system's own bytes, whatever language the folder names are in.
        if (!pad.empty()) beeld.load(QFile::decodeName(pad.c_str()));
        gevonden = bestanden_.emplace(pad.native(), std::move(beeld)).first;
    }
    return gevonden->second;
}

const QPixmap& Beeldcache::Geschaald(const std::filesystem::path& pad, QSize plek, qreal dpr) {
    const QSize pixels = plek * dpr;
    const auto sleutel = std::make_pair(pad.native(), std::make_pair(pixels.width(), pixels.height()));
    auto gevonden = geschaald_.find(sleutel);
    if (gevonden == geschaald_.end()) {
        const QImage& beeld = Bestand(pad);
        QPixmap klaar;
        if (!beeld.isNull() && !pixels.isEmpty()) {
            klaar = QPixmap::fromImage(beeld.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            klaar.setDevicePixelRatio(dpr);
        }
        gevonden = geschaald_.emplace(sleutel, std::move(klaar)).first;
    }
    return gevonden->second;
}

void Beeldcache::Teken(QPainter& p, const std::filesystem::path& pad, const QRectF& doel) {
    const QRect plek = doel.toAlignedRect();
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPixmap& beeld = Geschaald(pad, plek.size(), dpr);
    if (!beeld.isNull()) p.drawPixmap(plek.topLeft(), beeld);
}
