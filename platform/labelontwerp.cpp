#include "platform/labelontwerp.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace {

int Vlaggen(const LabelOntwerp& label) {
    int v = Qt::AlignTop | Qt::TextExpandTabs;
    switch (label.uitlijning) {
        case Uitlijning::Links:
            v |= Qt::AlignLeft;
            break;
        case Uitlijning::Midden:
            v |= Qt::AlignHCenter;
            break;
        case Uitlijning::Rechts:
            v |= Qt::AlignRight;
            break;
    }
    if (label.maat == Maat::Terugloop) v |= Qt::TextWordWrap;
    return v;
}

}   // namespace

QRectF LabelVlak(const Viewport& vp, const LabelOntwerp& label, const QString& tekst) {
    const QRectF box = vp.NaarPixels(label.plaats);
    if (label.maat != Maat::NaarTekst) return box;
    const QFontMetricsF maten(Arial(label.punten, label.vet, vp, label.onderstreept));
    const double breedte = maten.horizontalAdvance(tekst);
    const double hoogte = std::max(box.height(), maten.height());
    switch (label.uitlijning) {
        case Uitlijning::Links:
            return {box.left(), box.top(), std::max(box.width(), breedte), hoogte};
        case Uitlijning::Rechts:
            return {box.right() - breedte, box.top(), breedte, hoogte};
        case Uitlijning::Midden:
            break;
    }
    return {box.center().x() - breedte / 2, box.top(), breedte, hoogte};
}

void TekenLabel(QPainter& p, const Viewport& vp, const LabelOntwerp& label, const QString& tekst) {
    if (tekst.isEmpty()) return;
    p.save();
    p.setFont(Arial(label.punten, label.vet, vp, label.onderstreept));
    p.setPen(Kleur(label.kleur));
    const QRectF vlak = LabelVlak(vp, label, tekst);
    if (label.maat == Maat::NaarTekst) {
        p.drawText(vlak, Vlaggen(label) | Qt::TextDontClip | Qt::TextSingleLine, tekst);
    } else {
        // A long run of blanks was typed to push what follows onto the next line.
        static const QRegularExpression regelEinde(QStringLiteral(" {8,}"));
        // What does not fit below is cut off, but a line that stands in the label keeps the
        // tails of its g and p, also when they hang just below the label's edge.
        const QFontMetricsF maten(p.font());
        p.setClipRect(vlak.adjusted(0, 0, 0, maten.descent() + 1), Qt::IntersectClip);
        p.drawText(vlak, Vlaggen(label) | Qt::TextDontClip, QString(tekst).replace(regelEinde, QStringLiteral("\n")));
    }
    p.restore();
}
