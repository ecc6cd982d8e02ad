#pragma once
// Sends the rounds this computer kept to the school's class server. The results book on this
// computer stays the first place every round goes (the outbox): a thread of its own passes the
// rounds the server does not have yet in batches, each in one transaction, and marks them sent
// only once the server committed them. A round is known there by this computer's id and its
// number in the book, so a batch sent again after a lost answer adds nothing twice. A server
// away, a network cut, a game killed in the middle: the rounds wait in the book and follow when
// the server is back. At each contact the computer drops its own rounds of children the teacher
// removed, and rounds older than the school keeps. Play never waits for any of it.
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "klas/klasinstellingen.h"

// The schema of the class database this game speaks.
inline constexpr int KlasVersie = 1;

// What the class server said, as a teacher or a parent reads it: one line in plain Dutch.
QString KlasReden(const QSqlError& fout);
// What this computer is known by on the class server: made once, kept in the book with the
// machine it was made on (`DezeMachine`, /etc/machine-id). A copy of the book on another machine,
// as a school's disk image makes, gets an id of its own, so that its new rounds never meet the
// first computer's under the same number.
QString DezeMachine();
QString ComputerVan(const QSqlDatabase& boek, const QString& machine = DezeMachine());
// Opens `server` with the school's settings; false, with the reason in plain Dutch in `fout`,
// when it cannot be used (away, a wrong password, a newer or broken class database).
bool OpenKlas(QSqlDatabase& server, const Klasinstellingen& klas, QString& fout);
// Sends at most `hoeveel` rounds not yet on the server, in one transaction, and marks them
// sent; how many went, or -1 (and `fout`) when the server did not take them now, or Geweigerd
// when it refused what a round holds (a file changed by hand), which no retry mends.
inline constexpr int Geweigerd = -2;
int ZendPartij(const QSqlDatabase& boek, const QSqlDatabase& server, const QString& computer, int hoeveel,
               QString& fout);
// Sends what the server takes, in batches of `partij`: a batch refused for what a round holds is
// split until the round is found, which stays on this computer, marked as refused, with one line;
// the others go on. How many went, or -1 (and `fout`) when the server cannot take rounds now.
long long ZendAlles(const QSqlDatabase& boek, const QSqlDatabase& server, const QString& computer, int partij,
                    QString& fout, const std::atomic<bool>* stop = nullptr);
// Drops this computer's rounds of every child the teacher removed since the last contact.
bool VolgVerwijderingen(const QSqlDatabase& boek, const QSqlDatabase& server, QString& fout);
// Drops the rounds older than `dagen` days before `nu`.
bool RuimOp(const QSqlDatabase& boek, int dagen, const QDateTime& nu);

class Klaszender {
public:
    static constexpr int Partij = 250;
    // The pause between tries grows while the server is away, never beyond this: the rounds
    // follow within seconds of its coming back.
    static constexpr std::chrono::milliseconds LangstePauze{4000};
    // Starts sending the rounds of the book at `boek`; looks for new ones every `rust`.
    Klaszender(std::filesystem::path boek, Klasinstellingen klas,
               std::chrono::milliseconds rust = std::chrono::milliseconds(2000));
    // Stops; a call to the server under way ends within its own short limits.
    ~Klaszender();
    Klaszender(const Klaszender&) = delete;
    Klaszender& operator=(const Klaszender&) = delete;

    // A round was kept: look now.
    void Wek();
    struct Stand {
        long long verzonden = 0;   // rounds this run passed to the server
        bool verbonden = false;
        QString fout;   // why the server cannot take rounds now, in plain Dutch; empty when it can
    };
    Stand stand() const;

private:
    void Werk();
    bool Wacht(std::chrono::milliseconds hoeLang);

    const std::filesystem::path boek_;
    const Klasinstellingen klas_;
    const std::chrono::milliseconds rust_;
    mutable std::mutex slot_;
    std::condition_variable wacht_;
    bool stoppen_ = false, gewekt_ = false;
    std::atomic<bool> stop_{false};   // stoppen_, for the sending under way
    Stand stand_;
    std::thread draad_;
};
