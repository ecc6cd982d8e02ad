#pragma once
// What the child holds, the same for the mouse, a finger and the keyboard: nothing, a picture
// dragged under the pointer, a picture lifted by the keys over a bag, or a copy gliding back
// to its place after a release beside the bags. Places are design points in twips. The game
// screen turns events into these verbs and draws what the hand says; a drop goes to the round.
#include <QPointF>
#include <optional>

class Ronde;

class Hand {
public:
    enum class Toestand { InRust, Slepen, Opgetild, Terugglijden };

    explicit Hand(Ronde& ronde) : ronde_(ronde) {}

    // The mouse or a finger: a press takes the picture under it (a keyboard lift goes back
    // first), a move carries it and lights the bag under it, a release drops it there or lets
    // it glide back. A press says whether it took a picture, a release the bag it dropped into.
    bool Druk(QPointF punt);
    void Beweeg(QPointF punt);
    std::optional<int> Los(QPointF punt);

    // The keyboard: lift a picture over a bag, carry it to another bag, drop it in the lit
    // bag, or put it back.
    void TilOp(int voorwerp, int zak);
    void NaarZak(int zak);
    std::optional<int> LaatVallen();
    void ZetTerug();

    // The glide back, `fractie` (0..1) of the way; at its end the copy is gone.
    void Glijd(double fractie);
    void Geland();
    // A new round: whatever was held is gone.
    void Leeg();

    Toestand toestand() const { return toestand_; }
    // The picture whose copy is drawn: in the hand or gliding back.
    std::optional<int> kopie() const;
    // The bag lit under the copy.
    std::optional<int> opgelicht() const { return opgelicht_; }
    // The top left corner of the copy.
    QPointF kopieHoek() const;

    // The bag a picture released at this point falls into: a tally lies inside its bag's drop
    // area, so a release over it counts for that bag.
    static std::optional<int> ZakOnder(QPointF punt);
    // The picture still in the column at this point, front first.
    std::optional<int> VoorwerpOnder(QPointF punt) const;

private:
    Ronde& ronde_;
    Toestand toestand_ = Toestand::InRust;
    int voorwerp_ = 0;
    std::optional<int> opgelicht_;
    QPointF greep_;                // where the picture was grasped, from its corner
    QPointF wijzer_;               // where the pointer (or the middle of the lit bag) is
    QPointF van_, naar_, terug_;   // the glide back, and where the copy is on it
};
