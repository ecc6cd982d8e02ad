#include "programma.h"

#include <QCoreApplication>

#include "frmeinde.h"
#include "frmintro.h"
#include "frmkrimbodravel.h"
#include "mediaspeler.h"

Programma::Programma(const Diensten& d) : diensten(d) {}

Programma::~Programma() {
    // What is still open when the run ends goes with it.
    delete einde_.data();
    delete spel_.data();
    delete intro_.data();
}

frmIntro* Programma::ToonIntro() {
    intro_ = new frmIntro(*this);
    intro_->setAttribute(Qt::WA_DeleteOnClose);
    intro_->show();
    return intro_;
}

void Programma::LaadMuziek() {
    if (muziek_) return;
    muziek_.emplace(diensten.mediaSpeler, diensten.huidigeMap.string());
    muziek_->Form_Load();
}

frmMuziek& Programma::Muziek() {
    if (!muziek_) LaadMuziek();
    return *muziek_;
}

frmKrimboDravel* Programma::ToonSpel() {
    spel_ = new frmKrimboDravel(diensten, Muziek());
    spel_->setAttribute(Qt::WA_DeleteOnClose);
    connect(spel_, &frmKrimboDravel::EindeGevraagd, this, &Programma::ToonEinde);
    spel_->showMaximized();
    return spel_;
}

frmEinde* Programma::ToonEinde() {
    if (einde_) return einde_;
    einde_ = new frmEinde(*this);
    einde_->setAttribute(Qt::WA_DeleteOnClose);
    einde_->showMaximized();
    return einde_;
}

void Programma::Beeindig() {
    for (QWidget* scherm : std::initializer_list<QWidget*>{einde_, spel_, intro_})
        if (scherm) scherm->hide();
    diensten.mediaSpeler.Stop();
    QCoreApplication::exit(0);
}
