#pragma once
// The game screen: shows the round, hands the child's presses, drags and drops to it, plays
// the blip at every drop, turns its title and holds the music icons and the tune panel.
// Everything is placed through one viewport that scales the design to the window. A child
// can play with the keyboard alone: the arrow keys choose a picture, Enter or Space lifts it
// over a bag, Left and Right (or 1, 2, 3) choose the bag, Enter or Space drops it, Escape
// puts it back; Tab reaches the buttons and icons. The focus shows as a thick yellow ring.
#include <QElapsedTimer>
#include <QPointF>
#include <QPointer>
#include <array>

#include "platform/diensten.h"
#include "platform/maximaalscherm.h"
#include "game/ronde.h"

class QPushButton;
class QTimer;
class QVariantAnimation;
class MuziekPaneel;
class Pictogram;
class Plek;
class frmMuziek;

class frmKrimboDravel : public MaximaalScherm {
    Q_OBJECT
public:
    frmKrimboDravel(const Diensten& diensten, frmMuziek& muziek, QWidget* ouder = nullptr);
    ~frmKrimboDravel() override;

    Ronde& ronde() { return ronde_; }
    void tmrTitel_Timer();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();

    QPushButton* cmdControleer;
    QPushButton* cmdVolgende;
    // imgInfo, imgMuziek, imgMuziek2, imgHelp, imgSluiten
    std::array<Pictogram*, 5> pictogrammen{};
    MuziekPaneel* fraMuziek;
    QTimer* tmrTitel;
    // The places of the five object pictures ("plaatje 1".."plaatje 5"), where the keyboard
    // focus rests, and of the three bags ("zak 1".."zak 3", described by their counts).
    std::array<Plek*, 5> plaatjes{};
    std::array<Plek*, 3> zakken{};

    // The bag (1, 2, 3) that a picture released at this design point falls into, or 0.
    static int ZakOnder(QPointF twips);
    // The visible object (0..4) shown at this design point, or -1.
    int VoorwerpOnder(QPointF twips) const;
    bool SleeptNu() const { return sleepIndex_ >= 0; }
    bool OpgetildMetToetsen() const { return toetsLift_; }
    int OplichtZak() const { return oplichtZak_; }
    // Where the focus ring around this widget draws, or an empty rectangle when it has none.
    QRect RingVlak(const QWidget* w) const;
    double RingDikte() const { return viewport().Pixels(5); }

signals:
    void InfoGevraagd();
    void HelpGevraagd();
    // The game screen closes: by its close icon or by the window manager.
    void EindeGevraagd();

protected:
    void Plaats() override;
    void Teken(QPainter& p) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* knop, QEvent* e) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void Form_Load();
    void ToonKnoppen();
    void ToonMuziek();
    void TekenPlaatje(QPainter& p, const Plaatje& plaatje, const TwipRect& plaats);
    void TekenOplichten(QPainter& p, int zak);
    void StopSleep();
    void ToonPlekken();
    void FocusVeranderd(QWidget* oud, QWidget* nieuw);
    // The drop into a bag and the glide back, for the mouse and the keyboard alike.
    void LaatLos(int zak);
    void ZetTerug();
    // A picture taken in hand, by the mouse or the keyboard, and the bag lit under it (0: none).
    void Pak(int index);
    void LichtOp(int zak);
    // The keyboard: a lift over a bag, the bag it hangs over, and the next picture.
    void TilOp(int index, int zak);
    void BovenZak(int zak);
    int GefocustPlaatje() const;
    int VolgendPlaatje(int van, int stap) const;
    void NaarPlaatjeOfKnop(int van);
    // Only what changed is drawn again: the whole screen, or one part of the design (with a
    // small margin), or where the copy in the child's hand was and is.
    void Vernieuw();
    void Vernieuw(const TwipRect& deel);
    int KopieIndex() const;      // the object whose copy is in the hand or gliding back, or -1
    QRectF KopieRect() const;    // where that copy is drawn, in pixels
    QRect KopieVlak() const;     // what drawing it touches
    void VerplaatsKopie();

    Ronde ronde_;
    frmMuziek& muziek_;
    // A button that has just appeared where the child clicked: it ignores the rest of that
    // double click (or the second press of a key) for the double-click interval.
    QPointer<QPushButton> bewaakt_;
    QElapsedTimer verschenen_;
    bool gesloten_ = false;

    // The drag: which object, where it was grasped (design offset from its corner), where
    // the pointer is now and which bag lights up under it.
    int sleepIndex_ = -1;
    QPointF greep_, wijzer_;
    int oplichtZak_ = 0;
    // A copy released outside every bag glides back to its object and vanishes.
    int terugIndex_ = -1;
    QPointF terugPlaats_;
    QVariantAnimation* terugglijden_;

    QRect kopieVlak_;   // where the copy was drawn last, in pixels

    // A lift by the keyboard: the copy hangs over the lit bag until Enter, Space or Escape.
    bool toetsLift_ = false;
    // When Enter or Space last did something: the second press of a hurried double press
    // does nothing more.
    QElapsedTimer gekozen_;
    // Whether the child plays with the keyboard now; a mouse press ends that.
    bool toetsenbord_ = false;
    bool paneelMetToetsen_ = false;
};
