#pragma once
// How the game screen draws a round: the bags, the pictures, the tallies, the score line and
// the copy in the child's hand, back to front in the order of one drawing list, so that what
// a child must see (a count, a cross, a lit bag) is never hidden under a neighbour.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <filesystem>
#include <map>

class Beeldcache;
class Hand;
class QPainter;
class Ronde;
class Viewport;

// What stands still while a child plays, prepared once so that a drop, a lit bag or a drag
// frame copies it instead of drawing it again: the bags with the instruction and the frame line
// where they stand, on the grey (made again when the window changes size or a bag's file
// changes), and the light of the bag a picture hangs over (made when a bag lights up).
struct Voorbereid {
    QImage zakken;      // the bags' area, at device pixels
    QRect zakkenVlak;   // where it lies on the screen, in pixels
    QImage licht;
    int lichtZak = -1;
    // Counts, tallies and the score, each with its text, once drawn twice or made ahead; and the
    // text each label showed last.
    struct Label {
        QImage beeld;
        QRect vlak;
    };
    std::map<std::pair<const void*, QString>, Label> labels;
    std::map<const void*, QString> getoond;
};
// Makes the tally of bag `zak` with one cross more ready, for the drop a lit bag waits for.
void BereidTurfVoor(Voorbereid& v, const Viewport& vp, qreal dpr, const Ronde& ronde, int zak);
// Prepares the bags' area for this viewport and device pixel ratio.
void BereidZakkenVoor(Voorbereid& v, const Viewport& vp, qreal dpr, Beeldcache& beelden,
                      const std::filesystem::path& beeldMap, const Ronde& ronde, const Hand& hand);

// Everything but the copy in the hand, within the part of the screen being painted (a step
// wholly outside it is not drawn at all). After the check a wrong picture shows with its marks
// (game/merktekens.h), unless `foutenTonen` is off. What `voorbereid` holds is copied, not drawn again.
void TekenRonde(QPainter& p, const Viewport& vp, Beeldcache& beelden, const std::filesystem::path& beeldMap,
                const Ronde& ronde, const Hand& hand, bool foutenTonen = true, Voorbereid* voorbereid = nullptr);
// The copy in the child's hand or gliding back, half transparent, over everything.
void TekenKopie(QPainter& p, const Viewport& vp, Beeldcache& beelden, const std::filesystem::path& beeldMap,
                const Ronde& ronde, const Hand& hand);
// Where that copy is drawn, in pixels; empty when there is none.
QRectF KopieRect(const Viewport& vp, const Hand& hand);
