#pragma once
// A help window: the help text rises over a blue-to-black gradient, one pixel every 100 ms.
// "Sluiten" shows once the text has passed by completely; the window manager's close and
// Escape close it at any time, so a child is never kept in front of it. Each window scrolls on
// its own, and stands within the screen's free area however small the screen. It takes the scale
// of the game screen it stands over: on a large screen it is as much larger as the game is.
#include <QPixmap>
#include <QWidget>
#include <filesystem>

#include "platform/twips.h"
#include "screens/help_indeling.h"
#include "screens/helprol.h"

class FocusRing;
class QPushButton;
class QScreen;
class QTimer;

class Helpvenster : public QWidget {
    Q_OBJECT
public:
    // Over `boven` (the game screen) it stays in front of it, goes when it goes and has its
    // scale; over nothing it has its design size.
    explicit Helpvenster(std::filesystem::path programmaMap, QWidget* boven = nullptr);

    // A pass begins: the text stands below the window and rises from there.
    void BeginRol();
    // A tick of the scroll clock: the text rises one pixel.
    void Stap();
    const help::Helprol& Rol() const { return rol_; }

    QPushButton* knopSluiten;
    QTimer* stapklok;

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void TekenVerloop();
    // Puts the window's frame at `linksboven`, moved in (and made smaller) where the screen's
    // free area is too small for it there.
    void Plaats(QPoint linksboven);
    // The screen it stands on: that of the game screen it stands over, else its own.
    const QScreen* Scherm() const;

    // Where the picture shows, in real pixels.
    QRect Beeld() const { return vp_.NaarPixels(helpscherm::Rolvlak).toAlignedRect(); }

    std::filesystem::path programmaMap_;
    // The window's design mapped at the game's scale; the scrolling itself counts in design
    // pixels, so a pass lasts as long at any scale.
    Viewport vp_;
    help::Helprol rol_;
    FocusRing* ring_;        // around "Sluiten"
    QPixmap verloop_;        // the gradient, prepared once a pass at the screen's pixel ratio
    bool leesbaar_ = true;   // the help text could be read and has lines
    bool gestart_ = false;   // the first tick has drawn the text
};
