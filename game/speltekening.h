#pragma once
// How the game screen draws a round: the bags, the pictures, the tallies, the score line and
// the copy in the child's hand, back to front in the order of one drawing list, so that what
// a child must see (a count, a cross, a lit bag) is never hidden under a neighbour.
#include <QRectF>
#include <filesystem>

class Beeldcache;
class Hand;
class QPainter;
class Ronde;
class Viewport;

// The colours of the check's marks beside a slot: a green tick, a red cross (#RRGGBB).
inline constexpr unsigned VinkjeGroen = 0x007A1F, KruisRood = 0xC80000;

// Everything but the copy in the hand, within the painter's clip. After the check a wrong
// picture shows dimmed with its cross, unless `foutenTonen` is off.
void TekenRonde(QPainter& p, const Viewport& vp, Beeldcache& beelden, const std::filesystem::path& beeldMap,
                const Ronde& ronde, const Hand& hand, bool foutenTonen = true);
// The copy in the child's hand or gliding back, half transparent, over everything.
void TekenKopie(QPainter& p, const Viewport& vp, Beeldcache& beelden, const std::filesystem::path& beeldMap,
                const Ronde& ronde, const Hand& hand);
// Where that copy is drawn, in pixels; empty when there is none.
QRectF KopieRect(const Viewport& vp, const Hand& hand);
