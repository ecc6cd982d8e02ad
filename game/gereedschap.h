#pragma once
// The tool icons of the game screen on their pale panel: the maker's information, the music
// on and off (the loudspeaker struck through while it is off), the tune panel, the help and
// the close. The screen places them and hears what the child asks for.
#include <QObject>
#include <array>

class MuziekPaneel;
class Pictogram;
class QWidget;
class Viewport;
class Achtergrondmuziek;

class Gereedschap : public QObject {
    Q_OBJECT
public:
    enum Icoon { Info, Muziek, Keuze, Help, Sluiten };

    Gereedschap(Achtergrondmuziek& muziek, QWidget* scherm);
    void Plaats(const Viewport& vp);
    // A child who hears nothing sees why; also for a tune that ended by itself.
    void ToonMuziek();

    std::array<Pictogram*, 5> iconen{};
    MuziekPaneel* paneel;

signals:
    void InfoGevraagd();
    void HelpGevraagd();
    void SluitenGevraagd();

private:
    void OpenKeuze();
    void Gekozen();

    Achtergrondmuziek& muziek_;
    QWidget* scherm_;
    bool keuzeMetToetsen_ = false;   // the panel was opened from the keyboard
};
