/*
 * Thanks the child until a timer or an accepted close emits Afgelopen. The timer runs from
 * construction, while the age of the screen that Sluiten judges runs from its first show. Teken
 * only paints, from the fixed layout and the name chosen in the constructor.
 */
#include "screens/frmeinde.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "screens/einde_indeling.h"
#include "screens/intro_indeling.h"

frmEinde::frmEinde(const QString& naam, std::filesystem::path programmaMap)
    : MaximaalScherm(QStringLiteral("frmEinde"), einde::Ontwerp),
      naam_(naam.isEmpty() ? QString::fromUtf8(intro::GeenNaam) : naam),
      programmaMap_(std::move(programmaMap)) {
    wachttijd = new QTimer(this);
    wachttijd->setInterval(einde::Wachttijd);
    wachttijd->setSingleShot(true);
    connect(wachttijd, &QTimer::timeout, this, &frmEinde::WachttijdTik);
    wachttijd->start();
}

void frmEinde::WachttijdTik() { emit Afgelopen(); }

// Returns whether the close may go on; a refusal emits nothing and leaves the timer running, so
// the screen still ends by itself.
bool frmEinde::Sluiten(qint64 msNaVerschijnen) {
    if (msNaVerschijnen < QApplication::doubleClickInterval()) return false;
    // Closed from outside on purpose: the program ends now rather than 3.5 seconds later.
    emit Afgelopen();
    return true;
}

void frmEinde::closeEvent(QCloseEvent* e) {
    // A screen that never appeared has no thanks to protect.
    e->setAccepted(Sluiten(verschenen_.isValid() ? verschenen_.elapsed() : QApplication::doubleClickInterval()));
}

void frmEinde::showEvent(QShowEvent* e) {
    MaximaalScherm::showEvent(e);
    // Guarded because a later show, such as after hiding, would otherwise set the age back to zero
    // and have a close refused again.
    if (!verschenen_.isValid()) verschenen_.start();
}

void frmEinde::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    TekenBeeld(p, programmaMap_ / "Beeld" / "zak.gif", einde::imgEinde);
    TekenLabel(p, vp, einde::Bedankt.label, QString::fromUtf8(einde::Bedankt.tekst));
    TekenLabel(p, vp, einde::Naam, naam_);
    TekenLabel(p, vp, einde::Groet.label, QString::fromUtf8(einde::Groet.tekst));
}
