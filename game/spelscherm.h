#pragma once
// The game screen: shows the round and turns the child's presses, drags, touches and keys into
// the verbs of the hand and the round. Its title turns; its icons open the agreement, the help,
// the tune panel and the end. Everything is placed through one viewport that scales the design
// to the window. A child can play with the keyboard alone: the arrow keys choose a picture,
// Enter or Space lifts it over a bag, Left and Right (or 1, 2, 3) choose the bag, Enter or
// Space drops it, Escape puts it back; Tab reaches the buttons and icons.
#include <QElapsedTimer>
#include <array>
#include <filesystem>

#include "game/hand.h"
#include "game/juichen.h"
#include "game/ronde.h"
#include "game/speltekening.h"
#include "game/verteller.h"
#include "platform/diensten.h"
#include "platform/haastwacht.h"
#include "platform/maximaalscherm.h"
#include "platform/titel.h"

class FocusRing;
class Gereedschap;
class Toetsenwacht;
class Plek;
class QInputEvent;
class QPushButton;
class QTimer;
class QVariantAnimation;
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
    // "Juist ?" has judged the round; its score shows.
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
    // The pictures of the round on the screen that the cache keeps: the five in the column, and
    // the bags until they are prepared.
    std::vector<std::filesystem::path> RondeBeelden() const;
    // Has the pictures the screen will show read at their sizes on the cache's own thread.
    void LeesVooruit();
    void Juist();
    void ToonKnoppen();
    void ToonPlekken();
    // What the hand now hangs over is said: at once for a keyboard lift, after a while for a drag.
    void ZegBoven();
    void JuichTik(double t);
    void StopJuichen();
    // Whether this press repeats the one before it too soon to be meant.
    // When an event happened: by its own time, or, for one that carries none, when it arrived.
    struct Tijdstip {
        std::uint64_t ms;
        bool eigen;
    };
    Tijdstip Wanneer(const QInputEvent* e) const;
    bool Haastig(const QInputEvent* e, Haastwacht::Handeling handeling);
    // Hand verbs, with the screen repainted where the copy and the lit bag were and are.
    template <typename Actie>
    void MetHand(Actie actie);
    void NaDrop(int voorwerp, int zak);
    int GefocustPlaatje() const;
    void FocusOpPlaatje(std::optional<int> i);
    void NaarPlaatjeOfKnop(int van);
    void FocusVeranderd(QWidget* oud, QWidget* nieuw);
    void Vernieuw(const TwipRect& deel);
    QRect KopieVlak() const;

    std::filesystem::path beeldMap_;
    bool foutenTonen_;   // a wrong picture shows after the check, with its cross
    Ronde ronde_;
    Hand hand_;
    Draaititel titel_;
    FocusRing* ring_;
    Toetsenwacht* toetsen_;   // keys held down act once
    QVariantAnimation* terugglijden_;
    Haastwacht haast_;
    Verteller verteller_;
    QTimer* hangklok_;             // how long a dragged picture hangs over one bag
    QTimer* lichtUit_;             // lets the prepared light go once no bag is lit
    QVariantAnimation* juichen_;   // the stars of a round of 10 op 10
    std::vector<Ster> sterren_;
    QRegion sterVlak_;
    QElapsedTimer aankomst_;   // the clock for events that carry no time of their own
    QRect kopieVlak_;          // where the copy was drawn last, in pixels
    bool gesloten_ = false;
    bool geplaatst_ = false;   // the window has had its size
    Voorbereid voorbereid_;
    // The bags' files as they were when the bags were prepared: one replaced shows next round.
    std::array<std::optional<Stempel>, AantalZakken> zakStempels_{};
    // Whether the child plays with the keyboard now; a mouse press ends that.
    bool toetsenbord_ = false;
};
