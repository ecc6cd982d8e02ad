#include "platform/beeldcache.h"

#include <QPainter>

namespace {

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

QPixmap Klaar(QImage beeld, QSize pixels, qreal dpr) {
    if (beeld.isNull()) return Plaatsvervanger(pixels, dpr);
    QPixmap klaar = QPixmap::fromImage(std::move(beeld));
    klaar.setDevicePixelRatio(dpr);
    return klaar;
}

}   // namespace

const QPixmap& Beeldcache::Geschaald(const std::filesystem::path& pad, QSize plek, qreal dpr) {
    const QSize pixels = plek * dpr;
    const auto sleutel = std::make_pair(pad.native(), std::make_pair(pixels.width(), pixels.height()));
    auto gevonden = geschaald_.find(sleutel);
    // A copy from an earlier round is shown again only while its file is unchanged.
    if (gevonden != geschaald_.end() && gevonden->second.ronde != ronde_) {
        if (!pad.empty() && StempelVan(pad) != gevonden->second.stempel) {
            geschaald_.erase(gevonden);
            gevonden = geschaald_.end();
        } else {
            gevonden->second.ronde = ronde_;
        }
    }
    if (gevonden != geschaald_.end()) return gevonden->second.beeld;

    Kopie kopie{{}, std::nullopt, ronde_};
    // No path means no picture; a path whose file cannot be shown gets the card.
    if (!pad.empty() && !pixels.isEmpty()) {
        auto vooraf = lader_ ? lader_->Neem(pad, pixels) : std::nullopt;
        if (vooraf && vooraf->second != StempelVan(pad)) vooraf.reset();   // changed since
        // A picture in a bag is smaller than in the column: it is scaled from the column's copy
        // rather than read from its file again.
        const Kopie* groter = vooraf ? nullptr : Groter(pad, pixels);
        if (groter) {
            kopie.beeld = Klaar(groter->beeld.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                pixels, dpr);
            kopie.stempel = groter->stempel;
        } else if (vooraf) {
            kopie.beeld = Klaar(std::move(vooraf->first), pixels, dpr);
            kopie.stempel = vooraf->second;
        } else {
            GelezenBeeld gelezen = LeesGeschaald(pad, {pixels});
            kopie.beeld = Klaar(std::move(gelezen.maten.begin()->second), pixels, dpr);
            kopie.stempel = gelezen.stempel;
        }
    }
    return geschaald_.emplace(sleutel, std::move(kopie)).first->second.beeld;
}

const Beeldcache::Kopie* Beeldcache::Groter(const std::filesystem::path& pad, QSize pixels) {
    for (auto k = geschaald_.lower_bound({pad.native(), {0, 0}});
         k != geschaald_.end() && k->first.first == pad.native(); ++k) {
        const Kopie& kopie = k->second;
        // Only a copy of a file that could be shown, checked against its file in this round.
        if (kopie.ronde != ronde_ || !kopie.stempel || kopie.beeld.isNull()) continue;
        if (kopie.beeld.width() >= pixels.width() && kopie.beeld.height() >= pixels.height()) return &kopie;
    }
    return nullptr;
}

void Beeldcache::Houd(const std::vector<std::filesystem::path>& paden) {
    std::erase_if(geschaald_, [&](const auto& k) {
        return std::none_of(paden.begin(), paden.end(), [&](const auto& pad) { return pad.native() == k.first.first; });
    });
}

void Beeldcache::Teken(QPainter& p, const std::filesystem::path& pad, const QRectF& doel) {
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPixmap& beeld = Geschaald(pad, Plek(doel), dpr);
    if (!beeld.isNull()) p.drawPixmap(doel.topLeft().toPoint(), beeld);
}

void Beeldcache::LeesVooruit(const std::vector<Vooraf>& wensen, qreal dpr) {
    std::vector<Beeldlader::Wens> lijst;
    for (const Vooraf& wens : wensen) {
        Beeldlader::Wens w{wens.pad, {}};
        for (const QSize plek : wens.plekken) {
            const QSize pixels = plek * dpr;
            if (!geschaald_.contains({wens.pad.native(), {pixels.width(), pixels.height()}})) w.maten.push_back(pixels);
        }
        if (!w.maten.empty()) lijst.push_back(std::move(w));
    }
    if (!lader_) lader_ = std::make_unique<Beeldlader>();
    lader_->Vooruit(std::move(lijst));
}
