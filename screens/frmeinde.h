#pragma once
// The end screen: thanks the player by name under the big bag, and 3.5 seconds later ends
// the program.
#include "platform/maximaalscherm.h"

class QTimer;
class Programma;

class frmEinde : public MaximaalScherm {
    Q_OBJECT
public:
    explicit frmEinde(Programma& programma);

    void Timer1_Timer();
    QTimer* Timer1;
    QString lblNaam;   // what the name label shows

protected:
    void Teken(QPainter& p) override;
    void closeEvent(QCloseEvent*) override;

private:
    Programma& programma_;
};
