#pragma once
// The last scores of one child as a row of bars, 0 to 10 high, oldest at the left: a glance
// shows whether the counting goes up. Painted by hand on the pale yellow of the agreement.
#include <QWidget>
#include <vector>

class Scorekaart : public QWidget {
    Q_OBJECT
public:
    explicit Scorekaart(QWidget* ouder);
    void ZetScores(std::vector<int> scores);
    const std::vector<int>& scores() const { return scores_; }
    // Where bar `i` stands, in the widget's pixels.
    QRectF Staaf(int i) const;
    // Where the number of score `i` stands, under its bar, and the letter it is written in.
    QRectF Getal(int i) const;
    QFont GetalLetter() const;

    static constexpr QRgb StaafKleur = 0xFF2050C0;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRectF Veld() const;   // the part of the chart between its axes
    std::vector<int> scores_;
};
