#include "screens/frmeinde.h"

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

void frmEinde::closeEvent(QCloseEvent* e) {
    // Closed from outside: the program ends now rather than 3.5 seconds later.
    e->accept();
    emit Afgelopen();
}

void frmEinde::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    TekenBeeld(p, programmaMap_ / "Beeld" / "zak.gif", einde::imgEinde);
    TekenLabel(p, vp, einde::Bedankt.label, QString::fromUtf8(einde::Bedankt.tekst));
    TekenLabel(p, vp, einde::Naam, naam_);
    TekenLabel(p, vp, einde::Groet.label, QString::fromUtf8(einde::Groet.tekst));
}
