#include "screens/vensterwacht.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace {

// The X protocol's DestroyNotify event, as the xcb library lays it out.
constexpr std::uint8_t DestroyNotify = 17;
struct XcbVernietigd {
    std::uint8_t soort;
    std::uint8_t opvulling;
    std::uint16_t volgnummer;
    std::uint32_t gebeurtenis;
    std::uint32_t venster;
};

}  // namespace

bool Vensterwacht::nativeEventFilter(const QByteArray& soort, void* bericht, qintptr*) {
    if (soort != "xcb_generic_event_t" || !bericht) return false;
    const auto* e = static_cast<const XcbVernietigd*>(bericht);
    if ((e->soort & 0x7f) == DestroyNotify) VensterVernietigd(e->venster);
    return false;
}

void Vensterwacht::VensterVernietigd(quintptr venster) {
    bool vanOns = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_WState_Created) && w->internalWinId() == venster) {
            w->setProperty("krimbodravel_weg", true);
            vanOns = true;
        }
    if (!vanOns) return;
    // After this event: is any window of the game still there for the child?
    QTimer::singleShot(0, qApp, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->property("krimbodravel_weg").toBool()) return;
        allesWeg_();
    });
}
