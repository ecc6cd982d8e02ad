#pragma once
// The cheer for a round of 10 op 10: golden stars rise gently where the pictures stood and fade,
// for about a second and a half. Nothing flashes; the game goes on underneath, and "Nog eens" ends it.
#include <QRegion>
#include <vector>

class QPainter;
class Viewport;

inline constexpr int JuichMs = 1500;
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
