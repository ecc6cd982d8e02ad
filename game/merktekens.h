#pragma once
// The check's marks: what a child sees beside each picture once the round is checked. A right
// picture carries a green tick. A wrong one lies on a pale card, so it stays clear on a bag of
// its own colour and the child can count it again, with a red cross and under it the count it
// belonged to, on a disc in that bag's colour (a child who cannot read yet matches the colour).
// A picture left in the column gets a red frame.
#include <QRectF>

#include "platform/twips.h"

class QPainter;

// The colours of the marks (#RRGGBB): a green tick, a red cross, the pale card.
inline constexpr unsigned VinkjeGroen = 0x007A1F, KruisRood = 0xC80000, Kaartkleur = 0xFFF8E6;

// The strip just right of a slot where its marks go: inside the bag, so no mark hides one of the
// things a child counts.
TwipRect Merkstrook(const TwipRect& vakje);
// The tick of a right picture, in the middle of the strip; the cross of a wrong one at its top
// and the count it belonged to below it.
TwipRect Vinkvlak(const TwipRect& vakje);
TwipRect Kruisvlak(const TwipRect& vakje);
TwipRect Bordvlak(const TwipRect& vakje);

// A round white sign with a dark rim and a green tick or a red cross on it: the shape, not only
// the colour, tells right from wrong.
void TekenOordeel(QPainter& p, const QRectF& r, bool goed);
// The card under a wrong picture.
void TekenKaart(QPainter& p, const QRectF& r, double straal);
// The count `aantal` on a disc of `kleur` (#RRGGBB) with a white rim, in the count labels' yellow.
void TekenBord(QPainter& p, const Viewport& vp, const QRectF& r, unsigned kleur, int aantal);
// The frame round a picture that was left in the column.
void TekenLaten(QPainter& p, const QRectF& r, double dikte);
