#pragma once
// A row of ten marks, one per count 1..10, for how surely a child drops a picture of that count:
// a box filled green says "zeker", a box half filled orange "oefent", an empty grey box "nog
// niet". Shape, colour and word each tell it, so no one needs to tell the colours apart. Every
// mark is a widget of its own with a name a screen reader says ("6: oefent").
#include <QWidget>
#include <array>

#include "game/oefening.h"

// Draws a mark in `vak`: its colour filling all, the lower half or nothing, its edge (dashed
// for "nog niet"), and `boven` (its count) over its word; the word alone when `boven` is empty.
void TekenMerk(QPainter& p, const QRectF& vak, Beheersing beheersing, const QString& boven, const QFont& letter);
// The part of a mark's height that is filled with its colour: 1, 1/2 or 0.
double Vulling(Beheersing beheersing);

class Beheersingsmerk : public QWidget {
public:
    Beheersingsmerk(int aantal, QWidget* ouder);
    void Zet(Beheersing beheersing);
    int aantal() const { return aantal_; }
    Beheersing beheersing() const { return beheersing_; }
    double Vulling() const { return ::Vulling(beheersing_); }
    static QColor Kleur(Beheersing beheersing);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int aantal_;
    Beheersing beheersing_ = Beheersing::NogNiet;
};

class Beheersingsrij : public QWidget {
public:
    explicit Beheersingsrij(QWidget* ouder);
    // Per count 1..10 ([n - 1]).
    void Zet(const std::array<Beheersing, HoogsteAantal>& stand);
    Beheersingsmerk* merk(int aantal) const { return merken_[static_cast<std::size_t>(aantal - 1)]; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    std::array<Beheersingsmerk*, HoogsteAantal> merken_{};
};
