/*
 * Shows how well each count is mastered as a row of boxes. The row creates one widget per count
 * and passes each its state by index; the widget keeps the state, renames itself after it and asks
 * for a repaint. All drawing goes through TekenMerk, which needs only a painter and a place and
 * takes fill, colour, edge and word from that same state.
 */
#include "screens/beheersingsrij.h"

#include <QPainter>

#include "screens/standwoorden.h"

namespace {

// The edge of each mark, darker than its colour so that the shape stands out on the grey.
QColor Rand(Beheersing beheersing) {
    switch (beheersing) {
        case Beheersing::Zeker:
            return QColor(0x1E, 0x6B, 0x1E);
        case Beheersing::Oefent:
            return QColor(0xA8, 0x5A, 0x00);
        case Beheersing::NogNiet:
            break;
    }
    return QColor(0x70, 0x70, 0x70);
}

}   // namespace

Beheersingsmerk::Beheersingsmerk(int aantal, QWidget* ouder) : QWidget(ouder), aantal_(aantal) {
    setObjectName(QStringLiteral("merk%1").arg(aantal));
    // Goes through Zet, although the field already has this value, so that the name and tooltip
    // exist before the first real state arrives.
    Zet(Beheersing::NogNiet);
}

void Beheersingsmerk::Zet(Beheersing beheersing) {
    beheersing_ = beheersing;
    const QString naam = QStringLiteral("%1: %2").arg(aantal_).arg(MerkWoord(beheersing));
    setAccessibleName(naam);
    setToolTip(naam);
    update();
}

double Vulling(Beheersing beheersing) {
    return beheersing == Beheersing::Zeker ? 1.0 : beheersing == Beheersing::Oefent ? 0.5 : 0.0;
}

QColor Beheersingsmerk::Kleur(Beheersing beheersing) {
    switch (beheersing) {
        case Beheersing::Zeker:
            return QColor(0x8C, 0xD4, 0x8C);
        case Beheersing::Oefent:
            return QColor(0xF6, 0xB9, 0x5A);
        case Beheersing::NogNiet:
            break;
    }
    return QColor(0xFF, 0xFF, 0xFF);
}

void TekenMerk(QPainter& p, const QRectF& plaats, Beheersing beheersing, const QString& boven, const QFont& letter) {
    const double rand = std::max(1.0, plaats.height() / 20.0);
    // A pen straddles the line it follows, so half its width is taken off each side to keep the
    // edge inside plaats; the extra pixel left and right separates neighbouring marks.
    const QRectF vak = plaats.adjusted(rand / 2 + 1, rand / 2, -rand / 2 - 1, -rand / 2);
    p.fillRect(vak, Qt::white);
    // Full, the lower half, or nothing: the shape says it without the colour.
    const double vol = vak.height() * Vulling(beheersing);
    // Measured up from the bottom: a place 60 high has a 3 pixel edge and a box of 57, of which
    // Oefent fills the lowest 28.5.
    p.fillRect(QRectF(vak.left(), vak.bottom() - vol, vak.width(), vol), Beheersingsmerk::Kleur(beheersing));
    // The edge comes after the fill, which would otherwise cover the inner half of the line.
    p.setPen(QPen(Rand(beheersing), rand, beheersing == Beheersing::NogNiet ? Qt::DashLine : Qt::SolidLine));
    p.drawRect(vak);
    p.setPen(Qt::black);
    if (boven.isEmpty()) {
        p.setFont(letter);
        p.drawText(vak, Qt::AlignCenter, MerkWoord(beheersing));
        return;
    }
    QFont vet = letter;
    vet.setBold(true);
    p.setFont(vet);
    const QRectF bovenste(vak.left(), vak.top(), vak.width(), vak.height() / 2);
    p.drawText(bovenste, Qt::AlignCenter, boven);
    p.setFont(letter);
    p.drawText(bovenste.translated(0, vak.height() / 2), Qt::AlignCenter, MerkWoord(beheersing));
}

void Beheersingsmerk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    TekenMerk(p, QRectF(rect()), beheersing_, QString::number(aantal_), font());
}

Beheersingsrij::Beheersingsrij(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("merken"));
    setAccessibleName(QStringLiteral("Wat het kind per aantal kan"));
    for (int n = 1; n <= HoogsteAantal; ++n) merken_[static_cast<std::size_t>(n - 1)] = new Beheersingsmerk(n, this);
}

void Beheersingsrij::Zet(const std::array<Beheersing, HoogsteAantal>& stand) {
    for (std::size_t n = 0; n < merken_.size(); ++n) merken_[n]->Zet(stand[n]);
}

// Both edges of a mark come from the same rounded division, so each mark ends exactly where the
// next begins: a width of 105 gives edges 0, 10, 21, 31 and so on, without gaps or overlap.
void Beheersingsrij::resizeEvent(QResizeEvent*) {
    // Ten equal places side by side, the pixels left over spread from the left.
    for (int n = 0; n < HoogsteAantal; ++n)
        merken_[static_cast<std::size_t>(n)]->setGeometry(
            width() * n / HoogsteAantal, 0, width() * (n + 1) / HoogsteAantal - width() * n / HoogsteAantal, height());
}
