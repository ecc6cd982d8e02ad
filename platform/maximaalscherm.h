#pragma once
// The base of our maximised screens: a window without title-bar buttons whose design (in
// twips) is scaled to the window through one viewport, on the light grey of every screen,
// with a picture cache and the game's button style.
#include <QWidget>

#include "platform/beeldcache.h"
#include "platform/twips.h"

class QPushButton;

class MaximaalScherm : public QWidget {
    Q_OBJECT
public:
    MaximaalScherm(const QString& naam, const TwipRect& ontwerp, QWidget* ouder = nullptr);

    const Viewport& viewport() const { return viewport_; }
    // The scale (pixels per twip) of this screen once maximised on the screen it stands on,
    // known before the window system has given it that size.
    double Schaal() const;

    // A big friendly button in the face colour `kleur` (#RRGGBB as text), darker when pressed.
    static QPushButton* MaakKnop(const QString& tekst, const char* kleur, const char* ingedrukt, QWidget* ouder);

protected:
    // Places the screen's widgets after the viewport changed.
    virtual void Plaats() {}
    // Draws the screen over its background.
    virtual void Teken(QPainter& p) = 0;
    void TekenBeeld(QPainter& p, const std::filesystem::path& pad, const TwipRect& plaats) {
        beelden_.Teken(p, pad, viewport_.NaarPixels(plaats));
    }

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    // A screen shows no focus of its own (its buttons and the focus ring do), so taking the
    // keyboard, when the name prompt closes say, does not paint it again whole.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

    Beeldcache beelden_;

private:
    TwipRect ontwerp_;
    Viewport viewport_;
};

// The scale (pixels per twip) of a window opened over `boven`: that of `boven` when it is one
// of our maximised screens, so that what opens over the game (the name prompt, a help window)
// is as large beside it as the game itself; else the design's own, 15 twips to a pixel.
double SchaalBoven(const QWidget* boven);

inline constexpr std::uint32_t Schermgrijs = 0xE0E0E0;   // the light grey of every screen
