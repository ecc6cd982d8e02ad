#pragma once
// The results for a parent or a teacher, reached from the agreement screen: the children who
// played, and for the chosen one the number of rounds, the last round, the mean score, the last
// scores as a chart and how often each count went into a wrong bag. The results can be saved as
// CSV and one child's removed, after a question. Above it all stands, plainly, whether rounds
// are being kept and where older ones were put aside. Names are shown as plain text.
// The window never waits for the file: the results are read on a thread of its own, the screen
// shows at once and fills in when they are there; a file another program holds is said to be
// busy and read again a moment later. The CSV is written on a thread too, a round at a time,
// with a bar that shows how far it is and a button that stops it without leaving a file.
// After the list, on the same thread, the screen learns from every round what each child counts
// surely and what it practises, and shows it for the chosen child when it is there; there the
// adult can fix the counts of the child's rounds or let them stop following the child.
// With a class server set, the teacher's computer shows the whole class from there instead, and
// says so; when the server cannot be read, this computer's results, with the reason. A child
// removed there goes from the class too. The class overview shows every child's marks at once.
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "klas/klasinstellingen.h"
#include "platform/maximaalscherm.h"
#include "screens/resultatenwoorden.h"
#include "screens/standwoorden.h"
#include "uitslagen/overzicht.h"
#include "uitslagen/toestand.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QSqlDatabase;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class Beheersingsrij;
class Klasoverzicht;
class FocusRing;
class Scorekaart;

class Resultatenscherm : public MaximaalScherm {
    Q_OBJECT
public:
    // Reads the book at `bestand`. With the writer's state given, that state is shown and the
    // writer is the one that repairs the file; without it this screen opens the book itself.
    // With `klas`, the whole class is read from its server when that answers as the teacher's;
    // rounds older than it keeps go from the server at the first read.
    Resultatenscherm(const std::filesystem::path& bestand, std::optional<Toestand> schrijver, const QDateTime& nu,
                     std::optional<Klasinstellingen> klas = std::nullopt);
    ~Resultatenscherm() override;

    // What the adult is asked; a test answers for them. The CSV's place is asked with a
    // proposal: "resultaten.csv" in the folder used last, else in the documents folder.
    std::function<bool(const QString& naam)> bevestigVerwijderen;
    // On a child's computer with a class server: whether its rounds reach the server now, in
    // words; read each time the line is made.
    std::function<QString()> zendstand;
    std::function<QString(const QString& voorstel)> kiesCsvBestand;
    // Where the folder used last is remembered between runs.
    std::filesystem::path onthoudenMap;

    void Exporteer();
    void StopExport();
    void Verwijder();
    void LeesOpnieuw();
    // Opens the class overview over this screen, or brings it forward.
    Klasoverzicht* ToonKlasoverzicht();
    Klasoverzicht* klasoverzicht() const;
    // Whether the list now shows the whole class from the server.
    bool klasGetoond() const { return bron_ == Bron::Klas; }
    // The writer's state changed (rounds that waited went in, or began to wait): said, and read again.
    void ZetToestand(const Toestand& toestand);
    // Whether a read or a CSV is under way; a test waits until neither is, at most `ms`.
    bool bezig() const { return leest_ || uitvoer_.joinable(); }
    bool WachtTotKlaar(int ms = 20000);
    const std::vector<Kindoverzicht>& kinderen() const { return kinderen_; }
    QString toestandTekst() const { return toestandTekst_; }
    // What each child counts and what was chosen for it, once read; empty until then.
    const std::map<QString, Kindstand>& standen() const { return standen_; }
    bool toestandIsProbleem() const { return probleem_; }

    QListWidget* lijstKinderen;
    QLabel* naamKind;
    QLabel* cijferRegel;
    Scorekaart* kaart;
    QTableWidget* tabelAantallen;
    QPushButton* knopBewaarCsv;
    QPushButton* knopVerwijder;
    QPushButton* knopTerug;
    QPushButton* knopKlasoverzicht;
    QProgressBar* voortgangCsv;
    QPushButton* knopStopCsv;
    QLabel* standRegel;
    Beheersingsrij* merken;
    QCheckBox* keuzeAanpassen;
    QSpinBox* keuzeVan;
    QSpinBox* keuzeTot;

signals:
    // An adult changed how the rounds of `naam` are dealt; it is in the book when that could be.
    void OefenkeuzeVeranderd(const QString& naam, const Oefenkeuze& keuze);
    // The results of `naam` were removed from the book.
    void KindVerwijderd(const QString& naam);

protected:
    void Plaats() override;
    void Teken(QPainter& p) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // A child to remove from the class: whether it went from this computer, and why not from the server.
    struct KlasWeg {
        QString naam;
        bool hier = false;
        QString fout;
    };
    // What a read on the reading thread brings back to the window.
    struct Gelezen {
        std::vector<Kindoverzicht> kinderen;
        bool gelukt = false;
        bool bezet = false;                 // another program holds the file: read again soon
        std::optional<Toestand> toestand;   // what the book said when this screen opened it itself
        bool klas = false;                  // from the class server
        bool geenLeraar = false;            // the server answered, but not as the teacher's
        QString klasWaarom;                 // why the class could not be read
        qint64 opgeruimd = 0;               // old rounds that went from the server
        std::vector<KlasWeg> weg;           // children removed from the class, or why not
    };
    // What every child counts, as the reading thread brings it.
    struct GelezenStand {
        std::map<QString, Kindstand> kinderen;
        bool gelukt = false, gestopt = false;
    };
    void Lees();
    void Toon(const Gelezen& gelezen);
    // The class part of the screen (in resultatenklas.cpp): read on the reading thread, true when
    // the class was shown; else `gelezen` says why not.
    bool LeesKlas(Gelezen& gelezen);
    GelezenStand LeesKlasStand(const QSqlDatabase& server);
    void ToonBron(const Gelezen& gelezen);
    void VulKlasoverzicht();
    // The level part of the screen (in resultatenstand.cpp).
    void MaakStand();
    GelezenStand LeesStand(const QSqlDatabase& db);
    void StandGelezen(const GelezenStand& gelezen);
    void ToonStand();
    void Kies(Houd houd);
    void PlaatsStand();
    void TekenStand(QPainter& p);
    QString GekozenNaam() const;
    void Bewaard(const QString& pad, const QString& waarom, bool gestopt);
    void ToonKind(int rij);
    // Says `tekst` on the line above the results; a problem in dark red.
    void Meld(const QString& tekst, bool probleem = false);

    const std::filesystem::path bestand_;
    const bool herstel_;   // no writer: this screen puts a damaged file aside itself
    const QDateTime nu_;
    QString bewaarTekst_;   // whether rounds are kept, as the writer or the first read said
    std::vector<Kindoverzicht> kinderen_;
    bool leest_ = false, nogEens_ = false, eerste_ = true, bezet_ = false;
    QTimer opnieuw_;   // a busy file is read again a moment later
    std::thread lezer_, uitvoer_;
    std::atomic<bool> stopCsv_{false}, stopStand_{false};
    enum class Standlezing { Bezig, Klaar, Mislukt } standlezing_ = Standlezing::Bezig;
    std::map<QString, Kindstand> standen_;
    std::map<QString, Oefenkeuze> gekozen_;   // on this screen: holds over a read begun before it
    QString toestandTekst_;
    bool probleem_ = false;
    FocusRing* ring_;
    const std::optional<Klasinstellingen> klas_;
    enum class Bron { Boek, Klas } bron_ = Bron::Boek;
    QString bronTekst_;   // the line last said of where the results come from
    // Children to remove from the class at the next read, and whether they went from this
    // computer; those the read under way removes.
    std::vector<KlasWeg> klasWeg_, lezingWeg_;
    bool opruimen_ = true;   // old rounds go from the server once, at the first read
    QPointer<Klasoverzicht> klasoverzicht_;
};
