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
    Zet(Beheersing::NogNiet);
}

void Beheersingsmerk::Zet(Beheersing beheersing) {
    beheersing_ = beheersing;
    const QString naam = QStringLiteral("%1: %2").arg(aantal_).arg(MerkWoord(beheersing));
    setAccessibleName(naam);
    setToolTip(naam);
    update();
}

double Beheersingsmerk::Vulling() const {
    return beheersing_ == Beheersing::Zeker ? 1.0 : beheersing_ == Beheersing::Oefent ? 0.5 : 0.0;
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

void Beheersingsmerk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double rand = std::max(1.0, height() / 20.0);
    const QRectF vak = QRectF(rect()).adjusted(rand / 2 + 1, rand / 2, -rand / 2 - 1, -rand / 2);
    p.fillRect(vak, Qt::white);
    // Full, the lower half, or nothing: the shape says it without the colour.
    const double vol = vak.height() * Vulling();
    p.fillRect(QRectF(vak.left(), vak.bottom() - vol, vak.width(), vol), Kleur(beheersing_));
    p.setPen(QPen(Rand(beheersing_), rand, beheersing_ == Beheersing::NogNiet ? Qt::DashLine : Qt::SolidLine));
    p.drawRect(vak);
    p.setPen(Qt::black);
    QFont vet = font();
    vet.setBold(true);
    p.setFont(vet);
    const QRectF boven(vak.left(), vak.top(), vak.width(), vak.height() / 2);
    p.drawText(boven, Qt::AlignCenter, QString::number(aantal_));
    p.setFont(font());
    p.drawText(boven.translated(0, vak.height() / 2), Qt::AlignCenter, MerkWoord(beheersing_));
}

Beheersingsrij::Beheersingsrij(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("merken"));
    setAccessibleName(QStringLiteral("Wat het kind per aantal kan"));
    for (int n = 1; n <= HoogsteAantal; ++n) merken_[static_cast<std::size_t>(n - 1)] = new Beheersingsmerk(n, this);
}

void Beheersingsrij::Zet(const std::array<Beheersing, HoogsteAantal>& stand) {
    for (std::size_t n = 0; n < merken_.size(); ++n) merken_[n]->Zet(stand[n]);
}

void Beheersingsrij::resizeEvent(QResizeEvent*) {
    // Ten equal places side by side, the pixels left over spread from the left.
    for (int n = 0; n < HoogsteAantal; ++n)
        merken_[static_cast<std::size_t>(n)]->setGeometry(
            width() * n / HoogsteAantal, 0, width() * (n + 1) / HoogsteAantal - width() * n / HoogsteAantal, height());
}
