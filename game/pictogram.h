#pragma once
// A tool icon on its panel: a picture with a tooltip that can be clicked.
#include <QAbstractButton>
#include <QPixmap>

class Pictogram : public QAbstractButton {
    Q_OBJECT
public:
    Pictogram(const QString& naam, const QString& tooltip, QWidget* ouder);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap klein_, groot_;   // 42 and 84 pixels square
};
