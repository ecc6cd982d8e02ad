#pragma once
// The end screen: thanks the child by name under the big bag. It says when it has been seen
// long enough (3.5 seconds) or is closed from outside; the run then ends the program.
#include <QString>
#include <filesystem>

#include "platform/maximaalscherm.h"

class QTimer;

class frmEinde : public MaximaalScherm {
    Q_OBJECT
public:
    // `naam` is the child's name ("vriendje" when empty); the bag is zak.gif in Beeld below
    // `programmaMap`.
    frmEinde(const QString& naam, std::filesystem::path programmaMap);

    void WachttijdTik();
    QTimer* wachttijd;
    const QString& naam() const { return naam_; }   // what the name label shows

signals:
    // The thanks has been seen, or the screen was closed: the program may end.
    void Afgelopen();

protected:
    void Teken(QPainter& p) override;
    void closeEvent(QCloseEvent*) override;

private:
    QString naam_;
    std::filesystem::path programmaMap_;
};
