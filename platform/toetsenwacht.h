#pragma once
// Watches every key of the game, in every one of its windows (the name prompt too): a key
// that acts (Enter, Space, Escape, 1 to 3) does nothing again while it is held down. A child
// who keeps Enter pressed lifts one picture, not one after the other; Enter held at the name
// prompt does not go on to lift a picture.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/haastwacht.h"

class QEvent;

class Toetsenwacht final : public QObject {
public:
    // Watches the application's keys for as long as it lives.
    explicit Toetsenwacht(QObject* ouder = nullptr);
    ~Toetsenwacht() override;

protected:
    bool eventFilter(QObject* ontvanger, QEvent* e) override;

private:
    Vastgehouden stand_;
    // A key event goes up from the focus widget to its parents: it is judged once.
    const QEvent* gezien_ = nullptr;
    int gezienSoort_ = 0;
    QPointer<const QWidget> gezienBij_;
};
