#pragma once
// The game screen under test at two window sizes, with doubles for its services: how a test
// drags, presses keys and clicks at times of its choosing, and what it reads of the screen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "game/gereedschap.h"
#include "game/indeling.h"
#include "game/merktekens.h"
#include "game/muziekpaneel.h"
#include "game/pictogram.h"
#include "game/spelscherm.h"
#include "game/speltekening.h"
#include "platform/focusring.h"
#include "platform/plek.h"
#include "sound/muziek.h"
#include "sound/zinnen.h"
#include "tests/gedeeld/pixels.h"
#include "tests/gedeeld/testdiensten.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/gedeeld/vaste_toeval.h"
#include "tests/gedeeld/vlakbeelden.h"

namespace fs = std::filesystem;

namespace {

inline QPoint Midden(const Spelscherm& scherm, const TwipRect& r) {
    return scherm.viewport().NaarPixels(r).center().toPoint();
}

struct Schermgrootte {
    int b, h;
};
// A failing size reads as the screen it stands for.
inline void PrintTo(const Schermgrootte& g, std::ostream* os) { *os << g.b << "\u00d7" << g.h; }

class SpelschermTest : public ::testing::TestWithParam<Schermgrootte> {
protected:
    void SetUp() override {
        // What the drop sound hears: every drop, by mouse, finger or keyboard.
        QObject::connect(&scherm, &Spelscherm::Gevallen,
                         [this](int voorwerp, int zak) { gevallen.emplace_back(voorwerp, zak); });
        scherm.resize(GetParam().b, GetParam().h);
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    }
    const Ronde& ronde() { return scherm.ronde(); }
    // Drags object i to the middle of the drop area of bag z (0 = beside every bag).
    void Sleep(int i, int z) {
        const QPoint van = Midden(scherm, indeling::Voorwerpen[static_cast<std::size_t>(i)]);
        const QPoint naar = z > 0 ? Midden(scherm, indeling::Valvlakken[static_cast<std::size_t>(z - 1)])
                                  : scherm.viewport().NaarPixels(12060, 4000).toPoint();
        QTest::mousePress(&scherm, Qt::LeftButton, {}, van);
        QTest::mouseMove(&scherm, (van + naar) / 2);
        QTest::mouseMove(&scherm, naar);
        QTest::mouseRelease(&scherm, Qt::LeftButton, {}, naar);
    }
    // A key pressed and let go where the focus is, as a child's keyboard delivers it.
    void Toets(Qt::Key toets) {
        QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : &scherm;
        QTest::keyClick(doel, toets);
    }
    // A key pressed and let go on a widget at a time of the test's choosing (ms on the window
    // system's clock), as a hurried child or a busy computer delivers it.
    void Toets(QWidget* w, Qt::Key toets, ulong tijd) {
        QKeyEvent in(QEvent::KeyPress, toets, Qt::NoModifier);
        in.setTimestamp(tijd);
        QApplication::sendEvent(w, &in);
        QKeyEvent uit(QEvent::KeyRelease, toets, Qt::NoModifier);
        uit.setTimestamp(tijd + 60);
        QApplication::sendEvent(w, &uit);
    }
    // A mouse button event on the middle of a widget, at a time of the test's choosing.
    void Muis(QWidget* w, QEvent::Type soort, ulong tijd) {
        const QPointF plek = QRectF(w->rect()).center();
        const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(soort, plek, w->mapToGlobal(plek), Qt::LeftButton, knoppen, Qt::NoModifier);
        e.setTimestamp(tijd);
        QApplication::sendEvent(w, &e);
    }
    void Klik(QWidget* w, ulong tijd) {
        Muis(w, QEvent::MouseButtonPress, tijd);
        Muis(w, QEvent::MouseButtonRelease, tijd + 80);
    }
    std::array<Plek*, 5>& plaatjes() { return scherm.plaatjes; }
    // The picture (0..4) that has the keyboard focus, or -1.
    int Gefocust() {
        for (int i = 0; i < 5; ++i)
            if (scherm.plaatjes[static_cast<std::size_t>(i)]->hasFocus()) return i;
        return -1;
    }
    // The rest of a hurried double press is over.
    static void WachtDubbelklik() { QTest::qWait(QApplication::doubleClickInterval() + 30); }
    // Whether a picture is in the hand (dragged or lifted), and the bag (1..3) lit under it.
    bool Vast() {
        const auto t = scherm.hand().toestand();
        return t == Hand::Toestand::Slepen || t == Hand::Toestand::Opgetild;
    }
    int Licht() { return scherm.hand().opgelicht() ? *scherm.hand().opgelicht() + 1 : 0; }
    // Yellow pixels of the focus ring around a widget of the screen.
    int RingGeel(const QWidget* w) {
        const QImage beeld = scherm.grab().toImage();
        return Telling(beeld, scherm.focusRing().Vlak(w), Kleur(FocusGeel));
    }
    // The bag that carries the count of picture i.
    int JuisteZak(int i) {
        for (int z = 0; z < 3; ++z)
            if (ronde().zak(z).aantal == ronde().voorwerp(i).aantal) return z + 1;
        return 0;
    }

    TestDiensten d{KD_PROGRAMMAMAP};
    Achtergrondmuziek muziek{d.media, "/tmp/kd-huidig"};
    Spelscherm scherm{d.diensten, muziek};
    std::vector<std::pair<int, int>> gevallen;   // picture and bag of every drop told
};

// A game screen with doubles for its services, not shown.
struct Stil {
    TestDiensten d{KD_PROGRAMMAMAP};
    Achtergrondmuziek muziek{d.media, "/tmp/kd-huidig"};
    Spelscherm scherm{d.diensten, muziek};
};

}   // namespace
