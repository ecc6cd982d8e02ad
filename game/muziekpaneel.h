#pragma once
// The tune panel: seven tunes to choose from and "O.K.", on pale yellow under its caption. A
// click (or an arrow key) on a tune chooses it; "O.K." (or Enter) closes the panel and plays
// the choice, also when the music was off.
#include <QWidget>
#include <array>

class FocusRing;
class QPushButton;
class QRadioButton;
class Viewport;
class Achtergrondmuziek;

class MuziekPaneel : public QWidget {
    Q_OBJECT
public:
    MuziekPaneel(Achtergrondmuziek& muziek, QWidget* ouder);
    // Places the panel and its options through the game screen's viewport, fonts too.
    void Plaats(const Viewport& vp);
    // Shows the panel with the focus on the chosen tune, so the arrow keys choose at once.
    void Open();
    void Kies(int optie);
    void Ok();

    std::array<QRadioButton*, 7> opties{};
    QPushButton* ok;

signals:
    // "O.K." was pressed: the panel is closed and the choice plays.
    void Gesloten();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* optie, QEvent* e) override;

private:
    Achtergrondmuziek& muziek_;
    QFont kop_;
    FocusRing* ring_;   // around "O.K."
};
