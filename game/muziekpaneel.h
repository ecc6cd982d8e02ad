#pragma once
// The tune panel fraMuziek: seven options and "O.K.", on pale yellow under its caption. It
// only shows the choice; the game screen acts on it.
#include <QWidget>
#include <array>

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

private:
    QFont kop_;
};
