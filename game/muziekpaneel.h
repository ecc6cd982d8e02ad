#pragma once
// The tune panel fraMuziek: seven options and "O.K.", on pale yellow under its caption. It
// only shows the choice; the game screen acts on it. The arrow keys choose an option and
// Enter presses "O.K.".
#include <QWidget>
#include <array>

class FocusRing;
class QPushButton;
class QRadioButton;
class Viewport;

class MuziekPaneel : public QWidget {
    Q_OBJECT
public:
    explicit MuziekPaneel(QWidget* ouder);
    // Places the panel and its options through the game screen's viewport, fonts too.
    void Plaats(const Viewport& vp);

    std::array<QRadioButton*, 7> optMuziek{};
    QPushButton* cmdMuziekKeuze;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* optie, QEvent* e) override;

private:
    QFont kop_;
    FocusRing* ring_;   // around "O.K."
};
