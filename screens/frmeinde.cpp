#include "screens/frmeinde.h"

#include <QCloseEvent>
#include <QTimer>

#include "screens/einde_indeling.h"
#include "screens/intro_indeling.h"
#include "screens/programma.h"

frmEinde::frmEinde(Programma& programma)
    : MaximaalScherm(QStringLiteral("frmEinde"), einde::Ontwerp), programma_(programma) {
    lblNaam = programma.Naam.isEmpty() ? QString::fromUtf8(intro::GeenNaam) : programma.Naam;
    Timer1 = new QTimer(this);
    Timer1->setInterval(einde::Timer1);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1->start();
}

void frmEinde::Timer1_Timer() { programma_.Beeindig(); }

void frmEinde::closeEvent(QCloseEvent* e) {
    // Closed from outside: the run ends now rather than 3.5 seconds later.
    e->accept();
    programma_.Beeindig();
}

void frmEinde::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    TekenBeeld(p, programma_.diensten.programmaMap / "Beeld" / "zak.gif", einde::imgEinde);
    TekenLabel(p, vp, einde::Label2.label, QString::fromUtf8(einde::Label2.tekst));
    TekenLabel(p, vp, einde::lblNaam, lblNaam);
    TekenLabel(p, vp, einde::Label1.label, QString::fromUtf8(einde::Label1.tekst));
}
