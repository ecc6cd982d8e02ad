#pragma once
// A tool icon on its panel: a picture with a tooltip that can be clicked, or reached with
// Tab and pressed with Enter or Space. Dimmed while it cannot be clicked; the loudspeaker is
// struck through while the music is off, and faded with a grey sign on a computer that has no
// sound at all.
#include <QAbstractButton>
#include <QPixmap>

class Pictogram : public QAbstractButton {
    Q_OBJECT
public:
    Pictogram(const QString& naam, const QString& tooltip, QWidget* ouder);
    void ZetDoorgestreept(bool ja);
    bool Doorgestreept() const { return doorgestreept_; }
    void ZetGeenGeluid(bool ja);
    bool GeenGeluid() const { return geenGeluid_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    QPixmap klein_, groot_;   // 42 and 84 pixels square
    bool doorgestreept_ = false;
    bool geenGeluid_ = false;
};
