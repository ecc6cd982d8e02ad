#pragma once
// The cheer for a round of 10 op 10: large golden stars rise over the whole playing field, the
// bags included, and fade, for about two seconds. Every picture is in a bag then, and they all
// pass, so nothing counted stays hidden; they stay above the score the child is looking at.
// Nothing flashes; the game goes on underneath, and "Nog eens" ends it.
#include <QRegion>
#include <vector>

class QPainter;
class Viewport;

inline constexpr int JuichMs = 2000;
inline constexpr unsigned SterGoud = 0xFFC21A;   // warmer than the yellow of the focus ring

struct Ster {
    QPointF midden;   // in pixels
    double straal;
    double dekking;   // 1 whole, 0 gone
};

// Where the stars are at `t` (0 at the start, 1 at the end).
std::vector<Ster> Sterren(double t, const Viewport& vp);
void TekenSterren(QPainter& p, const std::vector<Ster>& sterren);
// What the stars cover, to repaint only there.
QRegion SterVlak(const std::vector<Ster>& sterren);
