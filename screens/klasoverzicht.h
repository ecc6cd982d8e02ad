#pragma once
// The class overview at a glance, opened from the results screen: every child in a row, the
// counts 1 to 10 in columns, each cell marked by how surely that child drops that count, as the
// marks of the results screen (filled, half filled, empty; in words too, so no one needs to tell
// the colours apart). A child with too few rounds is grey: nothing to say yet. Names are plain
// text; the table scrolls when the class is large.
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "platform/maximaalscherm.h"
#include "screens/standwoorden.h"
#include "uitslagen/overzicht.h"

class QPushButton;
class QTableWidget;

// One row: a child, and per count ([n - 1]) how surely it drops it, when that is known.
struct Klasrij {
    QString naam;
    std::array<Beheersing, HoogsteAantal> stand{};
    bool bekend = false;   // it played enough rounds to judge its counts
};
// The rows of `kinderen` in their order, from what the rounds taught (`standen`).
std::vector<Klasrij> Klasrijen(const std::vector<Kindoverzicht>& kinderen, const std::map<QString, Kindstand>& standen);

class Klasoverzicht : public MaximaalScherm {
    Q_OBJECT
public:
    explicit Klasoverzicht(QWidget* ouder);
    // The rows, and whose results they are (`bron`, said above the table).
    void Zet(const std::vector<Klasrij>& rijen, const QString& bron);
    QString bron() const { return bron_; }
    // The item roles a cell keeps beside its words: its Beheersing, and whether it is known.
    static constexpr int StandRol = Qt::UserRole, BekendRol = Qt::UserRole + 1;

    QTableWidget* rooster;
    QPushButton* knopTerug;

protected:
    void Plaats() override;
    void Teken(QPainter& p) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString bron_;
};
