#include "screens/vensterwacht.h"

#include <xcb/xproto.h>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

bool Vensterwacht::nativeEventFilter(const QByteArray& soort, void* bericht, qintptr*) {
    if (soort != "xcb_generic_event_t" || !bericht) return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(bericht);
    // The high bit only says that another client sent the event.
    if ((e->response_type & 0x7f) == XCB_DESTROY_NOTIFY)
        VensterVernietigd(reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window);
    return false;
}

namespace {
constexpr const char* WegEigenschap = "krimbodravel_weg";
constexpr const char* SluitEigenschap = "krimbodravel_sluit_als_weg";
}   // namespace

bool Vensterwacht::Weg(const QWidget* venster) { return !venster || venster->property(WegEigenschap).toBool(); }

void Vensterwacht::SluitAlsWeg(QWidget* venster) { venster->setProperty(SluitEigenschap, true); }

void Vensterwacht::VensterVernietigd(quintptr venster) {
    bool vanOns = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_WState_Created) && w->internalWinId() == venster) {
            w->setProperty(WegEigenschap, true);
            vanOns = true;
            // A box that waits for an answer (the name prompt) and is gone counts as cancelled,
            // so the game behind it takes the child's input again. At once: a close of the game
            // that comes right after, in the same batch of the window system's news, must not
            // find the game still held by the box, or it would be lost.
            if (auto* box = qobject_cast<QDialog*>(w); box && box->isModal())
                box->reject();
            else if (w->property(SluitEigenschap).toBool())
                QTimer::singleShot(0, w, [w] { w->close(); });
        }
    if (!vanOns) return;
    // After this event: is any window of the game still there for the child?
    QTimer::singleShot(0, qApp, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !Weg(w)) return;
        allesWeg_();
    });
}
