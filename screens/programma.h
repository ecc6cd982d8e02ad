#pragma once
// One run of the game, from the intro to the thanks: the services, the player's name, the
// hidden music host and the screens that are open. It opens the screens as the run goes and
// listens to them: the intro's wait starts the game, the thanks ends it.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "game/frmkrimbodravel.h"
#include "platform/diensten.h"
#include "screens/frmeinde.h"
#include "screens/frmgebruik.h"
#include "screens/frmhelp.h"
#include "screens/frmintro.h"
#include "screens/frmresultaten.h"
#include "sound/muziek.h"

class Uitslagschrijver;

class Programma : public QObject {
    Q_OBJECT
public:
    explicit Programma(const Diensten& diensten);
    ~Programma() override;

    const Diensten& diensten;
    QString Naam;   // the player's name, asked once the intro has been seen

    // Shows the intro card; once it has waited, the game starts (Opstarten).
    frmIntro* ToonIntro();
    // Loads the hidden music host once; its load starts the start-up tune.
    void LaadMuziek();
    frmMuziek& Muziek();
    // Makes the game screen and shows it maximised; its load deals the first round.
    frmKrimboDravel* ToonSpel();
    // Shows the end screen, which thanks the player; when it is done the program ends.
    frmEinde* ToonEinde();
    // Opens one more help window beside the game screen.
    frmHelp* ToonHelp();
    // Shows the usage agreement and hides the game screen until it is agreed to.
    frmGebruik* ToonGebruik();
    // Ends the program at once: every window goes and the music stops with them.
    void Beeindig();
    // Every checked round goes to `schrijver` from now on (none: the rounds are not kept).
    void BewaarUitslagenIn(Uitslagschrijver* schrijver) { uitslagen_ = schrijver; }
    // Shows the results for the adults over the agreement.
    frmResultaten* ToonResultaten();

    frmIntro* intro() const { return intro_; }
    frmKrimboDravel* spel() const { return spel_; }
    frmEinde* einde() const { return einde_; }
    frmGebruik* gebruik() const { return gebruik_; }
    frmResultaten* resultaten() const { return resultaten_; }
    QList<frmHelp*> helpVensters() const;

private:
    // After the intro: the start-up tune, the game screen with its first round, the name asked
    // over it, and the intro gone.
    void Opstarten();
    // The round just checked, with the child's name and the time, to the writer.
    void BewaarRonde();

    std::optional<frmMuziek> muziek_;
    QPointer<frmIntro> intro_;
    QPointer<frmKrimboDravel> spel_;
    QPointer<frmEinde> einde_;
    QPointer<frmGebruik> gebruik_;
    QPointer<frmResultaten> resultaten_;
    Uitslagschrijver* uitslagen_ = nullptr;
    QList<QPointer<frmHelp>> help_;
};
