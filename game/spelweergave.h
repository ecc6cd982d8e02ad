#pragma once
// What the game screen shows, kept ready so that a drag, a lit bag or a drop only copies
// pixels: what the screen's picture cache keeps of the round (read ahead on its own thread,
// looked at again each round so a picture replaced on disk shows), the prepared bags with the files they were made
// from, the light of the bag a picture hangs over, the cheer of a round of 10 op 10, and which
// parts of the window a change must repaint. The screen says what changed; this paints.
#include <QObject>
#include <QRect>
#include <QRegion>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "game/juichen.h"
#include "game/ronde.h"
#include "game/speltekening.h"
#include "platform/beeldcache.h"
#include "platform/beeldlader.h"

class FocusRing;
class Hand;
class MaximaalScherm;
class QPaintEvent;
class QPainter;
class QTimer;
class QVariantAnimation;
struct TwipRect;

class Spelweergave : public QObject {
public:
    // `beelden` is the screen's own cache, which forgets every copy when the window changes size.
    Spelweergave(MaximaalScherm& scherm, Beeldcache& beelden, std::filesystem::path beeldMap, const Ronde& ronde,
                 const Hand& hand, bool foutenTonen);

    // A new round was dealt: its pictures are made ready, and the next round's once drawn.
    void NieuweRonde();
    // The window has a new size: everything prepared is made again for it.
    void Geplaatst();
    // The round was checked: the next round's pictures are read while the child looks.
    void Nagekeken() { LeesVooruit(); }
    // The hand changed (`lichtVoor` was lit before): the copy and the bags that lit up or went
    // out are repainted, and a newly lit bag has its tally with one more cross made ready.
    void HandVeranderd(std::optional<int> lichtVoor);
    // Picture `voorwerp` fell into bag `zak`: its place and the bag are repainted.
    void Gevallen(int voorwerp, int zak);
    void Juich();
    void StopJuichen();
    bool juicht() const { return !sterren_.empty(); }

    // Paints the parts of the window the event asks for, the focus ring among them.
    void Teken(QPaintEvent* e, const FocusRing& ring);
    // The round, everything but the copy in the hand, on a painter of any device.
    void TekenRonde(QPainter& p);

private:
    std::vector<std::filesystem::path> RondeBeelden() const;
    void LeesVooruit();
    void Vernieuw(const TwipRect& deel);
    QRect KopieVlak() const;
    void JuichTik(double t);

    MaximaalScherm& scherm_;
    std::filesystem::path beeldMap_;
    const Ronde& ronde_;
    const Hand& hand_;
    bool foutenTonen_;   // a wrong picture shows after the check, with its cross
    Beeldcache& beelden_;
    Voorbereid voorbereid_;
    // The bags' files as they were when the bags were prepared: one replaced shows next round.
    std::array<std::optional<Stempel>, AantalZakken> zakStempels_{};
    QTimer* lichtUit_;   // lets the prepared light go once no bag is lit
    QVariantAnimation* juichen_;
    std::vector<Ster> sterren_;
    QRegion sterVlak_;
    QRect kopieVlak_;          // where the copy was drawn last, in pixels
    bool geplaatst_ = false;   // the window has had its size
};
