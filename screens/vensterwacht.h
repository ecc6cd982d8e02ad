#pragma once
// Watches the X server for windows of the game that another program destroys without asking
// (a window closed by force). When no window of the game is left, the run ends: the game
// never goes on playing music without a window.
#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

class Vensterwacht final : public QAbstractNativeEventFilter {
public:
    // `allesWeg` runs when the last visible window of the game has been destroyed.
    explicit Vensterwacht(std::function<void()> allesWeg) : allesWeg_(std::move(allesWeg)) {}
    bool nativeEventFilter(const QByteArray& soort, void* bericht, qintptr* resultaat) override;
    // What the filter does with a destroyed X window; also for tests.
    void VensterVernietigd(quintptr venster);
    // Whether `venster` is gone: deleted, or destroyed from outside.
    static bool Weg(const QWidget* venster);
    // A window that lies over the game (the agreement, the results, a help window): destroyed
    // from outside, it is closed as by the window manager, so what lies under it comes back.
    static void SluitAlsWeg(QWidget* venster);

private:
    std::function<void()> allesWeg_;
};
