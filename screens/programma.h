#pragma once
// One run of the game, from the intro to the thanks: the services, the player's name, the
// hidden music host and the screens that are open. It opens the screens as the run goes and
// listens to them: the intro's wait starts the game, the thanks ends it.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "game/oefening.h"
#include "game/spelscherm.h"
#include "platform/diensten.h"
#include "screens/eindscherm.h"
#include "screens/gebruiksscherm.h"
#include "screens/helpvenster.h"
#include "screens/introscherm.h"
#include "screens/resultatenscherm.h"
#include "sound/muziek.h"
#include "sound/valgeluid.h"

class Uitslagschrijver;
class Klaszender;

class Programma : public QObject {
    Q_OBJECT
public:
    explicit Programma(const Diensten& diensten);
    ~Programma() override;

    const Diensten& diensten;
    QString Naam;   // the player's name, asked once the intro has been seen

    // Shows the intro card; once it has waited, the game starts (Opstarten).
    Introscherm* ToonIntro();
    // Loads the hidden music host once; its load starts the start-up tune.
    void LaadMuziek();
    Achtergrondmuziek& Muziek();
    // Makes the game screen and shows it maximised; its load deals the first round.
    Spelscherm* ToonSpel();
    // Shows the end screen, which thanks the player; when it is done the program ends.
    Eindscherm* ToonEinde();
    // Opens one more help window beside the game screen.
    Helpvenster* ToonHelp();
    // Shows the usage agreement and hides the game screen until it is agreed to.
    Gebruiksscherm* ToonGebruik();
    // Ends the program at once: every window goes, and the music dies away in a quarter second.
    void Beeindig();
    // Every checked round goes to `schrijver` from now on (none: the rounds are not kept); the
    // rounds it kept teach the dealing of this run.
    void BewaarUitslagenIn(Uitslagschrijver* schrijver);
    // How long the first round waits for what the kept rounds teach, once the name is in.
    static constexpr std::chrono::milliseconds WachtOpLes{300};
    // Shows the results for the adults over the agreement. Rounds that still wait for the file
    // are followed: the screen is told when they go in, looked at this often.
    Resultatenscherm* ToonResultaten();
    // The school's class server, when Klas.ini names one: the results screen then shows the
    // whole class when the server answers as the teacher's.
    void ZetKlas(std::optional<Klasinstellingen> klas) { klas_ = std::move(klas); }
    // The thread that sends this computer's rounds to the class server: the results say how it goes.
    void VolgKlaszender(const Klaszender* zender) { klaszender_ = zender; }
    static constexpr int VolgUitslagenMs = 500;

    Introscherm* intro() const { return intro_; }
    Spelscherm* spel() const { return spel_; }
    Eindscherm* einde() const { return einde_; }
    Gebruiksscherm* gebruik() const { return gebruik_; }
    Resultatenscherm* resultaten() const { return resultaten_; }
    // The rounds that fit the child; none when a parent chose them all random.
    const Oefening* oefening() const { return oefening_ ? &*oefening_ : nullptr; }
    QList<Helpvenster*> helpVensters() const;

private:
    // After the intro: the start-up tune, the game screen with its first round, the name asked
    // over it, and the intro gone.
    void Opstarten();
    // The round just checked, with the child's name and the time, to the writer and the dealer.
    void BewaarRonde();
    // The dealer deals for the child now known, once what the book taught is there (waiting at
    // most `wacht` for it); a round the child has not touched yet is dealt again.
    void DeelVoorKind(std::chrono::milliseconds wacht);

    std::optional<Achtergrondmuziek> muziek_;
    std::optional<Valgeluid> valgeluid_;   // listens to the game screen's rounds and drops
    QPointer<Introscherm> intro_;
    QPointer<Spelscherm> spel_;
    QPointer<Eindscherm> einde_;
    QPointer<Gebruiksscherm> gebruik_;
    QPointer<Resultatenscherm> resultaten_;
    Uitslagschrijver* uitslagen_ = nullptr;
    const Klaszender* klaszender_ = nullptr;
    std::shared_ptr<Lespost> lespost_;
    std::optional<Oefening> oefening_;
    QList<QPointer<Helpvenster>> help_;
    std::optional<Klasinstellingen> klas_;
};
