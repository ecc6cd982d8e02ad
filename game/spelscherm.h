#pragma once
// The game screen: shows the round and turns the child's presses, drags, touches and keys into
// the verbs of the hand and the round. Its title turns; its icons open the agreement, the help,
// the tune panel and the end. Everything is placed through one viewport that scales the design
// to the window. A child can play with the keyboard alone: the arrow keys choose a picture,
// Enter or Space lifts it over a bag, Left and Right (or 1, 2, 3) choose the bag, Enter or
// Space drops it, Escape puts it back; Tab reaches the buttons and icons.
#include <array>
#include <functional>
#include <optional>

#include "game/hand.h"
#include "game/ronde.h"
#include "game/spelinvoer.h"
#include "game/verteller.h"
#include "platform/diensten.h"
#include "platform/maximaalscherm.h"
#include "platform/titel.h"

class FocusRing;
class Gereedschap;
class Plek;
class QPushButton;
class QTimer;
class QVariantAnimation;
class Spelweergave;
class Toetsenwacht;
class Achtergrondmuziek;

class Spelscherm : public MaximaalScherm {
    Q_OBJECT
public:
    Spelscherm(const Diensten& diensten, Achtergrondmuziek& muziek, QWidget* ouder = nullptr);
    ~Spelscherm() override;

    const Ronde& ronde() const { return ronde_; }
    const Hand& hand() const { return hand_; }
    const FocusRing& focusRing() const { return *ring_; }
    // A tick of the title clock: the title turns, and a tune that ended by itself shows.
    void TitelTik();
    // The first round of a run: the game says what to do.
    void Welkom();
    // Where the rounds come from once the child is known (none: drawn at random); a round that
    // the child has not touched yet is dealt again from there.
    void ZetDeler(std::function<std::optional<Deling>()> deler);

    QPushButton* knopJuist;
    QPushButton* knopNogEens;
    Gereedschap* gereedschap;   // the tool icons and the tune panel
    QTimer* titelklok;
    // The places of the five pictures ("plaatje 1".."plaatje 5"), where the keyboard focus
    // rests, and of the three bags ("zak 1".."zak 3", described by their counts).
    std::array<Plek*, AantalVoorwerpen> plaatjes{};
    std::array<Plek*, AantalZakken> zakken{};

signals:
    void InfoGevraagd();
    void HelpGevraagd();
    // The game screen closes: by its close icon or by the window manager.
    void EindeGevraagd();
    // A new round lies on the screen.
    void RondeGedeeld();
    // Picture `voorwerp` fell into bag `zak`, by mouse, finger or keyboard.
    void Gevallen(int voorwerp, int zak);
    // "Juist ?" has judged the round, before the next one is drawn; its score shows.
    void Nagekeken();

protected:
    void Plaats() override;
    void Teken(QPainter& p) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* object, QEvent* e) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void NieuweRonde();
    void Juist();
    void ToonKnoppen();
    void ToonPlekken();
    // What the hand now hangs over is said: at once for a keyboard lift, after a while for a drag.
    void ZegBoven();
    // A verb of the hand, with what it changed shown and said.
    template <typename Actie>
    void MetHand(Actie actie);
    void NaDrop(int voorwerp, std::optional<int> zak);
    // The keyboard with a picture lifted: carry it, drop it or put it back.
    bool Opgetild(const Toetsdruk& druk);
    int GefocustPlaatje() const;
    void FocusOpPlaatje(std::optional<int> i);
    void NaarPlaatjeOfKnop(int van);
    void ZetTabVolgorde();
    void FocusVeranderd(QWidget* oud, QWidget* nieuw);

    Ronde ronde_;
    Hand hand_;
    Draaititel titel_;
    Spelinvoer invoer_;
    FocusRing* ring_;
    Toetsenwacht* toetsen_;   // keys held down act once
    QVariantAnimation* terugglijden_;
    Verteller verteller_;
    QTimer* hangklok_;   // how long a dragged picture hangs over one bag
    bool foutenTonen_;   // a parent's choice: wrong pictures show at the check
    Spelweergave* weergave_;
    bool gesloten_ = false;
};
