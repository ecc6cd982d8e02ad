/*
 * Paints a farewell and signals when it may go. Afgelopen comes either from the one-shot timer
 * started in the constructor or from a close that Sluiten accepts. For that second route showEvent
 * starts a clock, which closeEvent reads.
 */
#include "screens/eindscherm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "screens/einde_indeling.h"
#include "screens/intro_indeling.h"

Eindscherm::Eindscherm(const QString& naam, std::filesystem::path programmaMap)
    : MaximaalScherm(QStringLiteral("Eindscherm"), einde::Ontwerp),
      naam_(naam.isEmpty() ? QString::fromUtf8(intro::GeenNaam) : naam),
      programmaMap_(std::move(programmaMap)) {
    wachttijd = new QTimer(this);
    wachttijd->setInterval(einde::Wachttijd);
    wachttijd->setSingleShot(true);
    connect(wachttijd, &QTimer::timeout, this, &Eindscherm::WachttijdTik);
    wachttijd->start();
}

void Eindscherm::WachttijdTik() { emit Afgelopen(); }

bool Eindscherm::Sluiten(qint64 msNaVerschijnen) {
    // With a double-click interval of 400 ms, a close at 150 ms is refused and one at 400 ms
    // accepted.
    if (msNaVerschijnen < QApplication::doubleClickInterval()) return false;
    // Closed from outside on purpose: the program ends now rather than 3.5 seconds later.
    emit Afgelopen();
    return true;
}

// Refusing the event keeps the window open. Without a running clock the interval itself is passed,
// which just passes the test in Sluiten.
void Eindscherm::closeEvent(QCloseEvent* e) {
    // A screen that never appeared has no thanks to protect.
    e->setAccepted(Sluiten(verschenen_.isValid() ? verschenen_.elapsed() : QApplication::doubleClickInterval()));
}

void Eindscherm::showEvent(QShowEvent* e) {
    MaximaalScherm::showEvent(e);
    // Showing the screen again does not restart the clock.
    if (!verschenen_.isValid()) verschenen_.start();
}

void Eindscherm::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    TekenBeeld(p, programmaMap_ / "Beeld" / "zak.gif", einde::Zak);
    TekenLabel(p, vp, einde::Bedankt.label, QString::fromUtf8(einde::Bedankt.tekst));
    TekenLabel(p, vp, einde::Naam, naam_);
    TekenLabel(p, vp, einde::Groet.label, QString::fromUtf8(einde::Groet.tekst));
}
