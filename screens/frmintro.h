#pragma once
// The intro screen: the title, the version, the maker's logo and the notes, shown first. Its
// timer runs the start-up sequence: the music starts, the game screen opens with its first
// round, the child is asked for a name, and the intro closes.
#include <QWidget>

class QTimer;
class Programma;

class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(Programma& programma);

    void Timer1_Timer();
    QTimer* Timer1;

signals:
    // The intro has been painted once: slow preparations may start now.
    void Getoond();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    Programma& programma_;
    bool bezig_ = false;     // the start-up sequence is running
    bool getoond_ = false;
};
