#include "platform/toetsenwacht.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/toetsen.h"

Toetsenwacht::Toetsenwacht(QObject* ouder) : QObject(ouder) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

Toetsenwacht::~Toetsenwacht() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool Toetsenwacht::eventFilter(QObject* ontvanger, QEvent* e) {
    const auto soort = e->type();
    if (soort == QEvent::ApplicationDeactivate) stand_.AllesLos();
    if (soort != QEvent::KeyPress && soort != QEvent::KeyRelease) return false;
    const auto* toets = static_cast<QKeyEvent*>(e);
    const Toetsdruk druk = VanToets(toets->key());
    const int code = druk.toets;
    // A key goes first to the window, then to the widget with the focus: it is judged there.
    const auto* widget = qobject_cast<const QWidget*>(ontvanger);
    if (!EenmaalPerDruk(druk.verb) || !widget) return false;
    // The same event on its way up from the widget that had it to a parent: judged already.
    if (e == gezien_ && soort == gezienSoort_ && gezienBij_ && widget != gezienBij_ &&
        widget->isAncestorOf(gezienBij_)) {
        gezienBij_ = widget;
        return false;
    }
    gezien_ = e;
    gezienSoort_ = soort;
    gezienBij_ = widget;
    if (soort == QEvent::KeyRelease) {
        stand_.Los(code, toets->timestamp(), toets->isAutoRepeat());
        return false;
    }
    return stand_.Herhaalt(code, toets->timestamp(), toets->isAutoRepeat());
}
