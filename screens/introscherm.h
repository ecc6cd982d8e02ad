#pragma once
// The intro screen: the title, the version, the maker's logo and the notes, shown first. It is
// a card that knows nothing of the game: when it has waited long enough it says so, and the
// run behind it starts the music, opens the game screen and asks the child's name.
#include <QWidget>

class QTimer;

class Introscherm : public QWidget {
    Q_OBJECT
public:
    Introscherm();

    // The wait is over: says so once, however often the timer ticks.
    void WachttijdTik();
    QTimer* wachttijd;

    // While something stands over the card (the name prompt), the card does not close: what
    // stands over it would lose the screen it was opened from.
    void Vasthouden(bool vast) { vast_ = vast; }

signals:
    // The intro has been painted once: slow preparations may start now.
    void Getoond();
    // The card has been seen long enough: the game may start.
    void WachttijdOm();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    bool om_ = false;   // the wait is over and has been told
    bool vast_ = false;
    bool getoond_ = false;
};
