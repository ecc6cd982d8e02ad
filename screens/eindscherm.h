#pragma once
// The end screen: thanks the child by name under the big bag. It says when it has been seen
// long enough (3.5 seconds) or is closed from outside; the run then ends the program. A close
// within the double-click interval after it appears is the rest of the hurried close of the
// game screen (Alt+F4 pressed twice), and is ignored so that the child is always thanked.
#include <QElapsedTimer>
#include <QString>
#include <filesystem>

#include "platform/maximaalscherm.h"

class QTimer;

class Eindscherm : public MaximaalScherm {
    Q_OBJECT
public:
    // `naam` is the child's name ("vriendje" when empty); the bag is zak.gif in Beeld below
    // `programmaMap`.
    Eindscherm(const QString& naam, std::filesystem::path programmaMap);

    void WachttijdTik();
    // A close `msNaVerschijnen` ms after the screen appeared: true, and the run ends, unless it
    // comes within the double-click interval. A close event carries no time, so the screen's
    // own clock, started as it appears, gives it.
    bool Sluiten(qint64 msNaVerschijnen);
    QTimer* wachttijd;
    const QString& naam() const { return naam_; }   // what the name label shows

signals:
    // The thanks has been seen, or the screen was closed: the program may end.
    void Afgelopen();

protected:
    void Teken(QPainter& p) override;
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    QElapsedTimer verschenen_;   // runs from the first show
    QString naam_;
    std::filesystem::path programmaMap_;
};
