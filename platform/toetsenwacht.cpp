#include "platform/toetsenwacht.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool Handelt(int toets) {
    switch (toets) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
            return true;
        default:
            return false;
    }
}

}   // namespace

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
    // Enter on the number pad is Enter.
    const int code = toets->key() == Qt::Key_Enter ? Qt::Key_Return : toets->key();
    // A key goes first to the window, then to the widget with the focus: it is judged there.
    const auto* widget = qobject_cast<const QWidget*>(ontvanger);
    if (!Handelt(code) || !widget) return false;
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
