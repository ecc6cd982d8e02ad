/*
 * Keeps a design in twips fitted to its window through one viewport. Each resize works out that
 * viewport anew before the derived screen places its widgets; each repaint lays down the grey and
 * then lets the derived screen draw. Windows opened over such a screen can ask for its scale.
 */
#include "platform/maximaalscherm.h"

#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "platform/titel.h"

MaximaalScherm::MaximaalScherm(const QString& naam, const TwipRect& ontwerp, QWidget* ouder)
    // A title but no buttons on it: the game decides when a screen closes.
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ontwerp_(ontwerp) {
    setObjectName(naam);
    setWindowTitle(QString::fromUtf8(SpelTitel.data(), static_cast<qsizetype>(SpelTitel.size())));
    setWindowIcon(QIcon(QStringLiteral(":/ui/krimbodravel.png")));
    // paintEvent fills the whole widget, so Qt need not clear it first; without that fill, old
    // pixels could stay behind.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(404, 292);
    // Gives a usable viewport before the first resize. Plaats is not called here: during
    // construction the derived class's version would not run yet.
    viewport_ = Viewport::Passend(size(), ontwerp_);
}

double MaximaalScherm::Schaal() const {
    const QScreen* scherm = screen();
    if (!scherm) return viewport_.K();
    // Maximised, the window fills the screen's free area but for its frame.
    QSize vrij = scherm->availableGeometry().size();
    // There is no window handle until the native window exists; until then the frame is not taken
    // off.
    if (const QWindow* venster = windowHandle()) vrij = vrij.shrunkBy(venster->frameMargins());
    return Viewport::Passend(vrij, ontwerp_).K();
}

// `boven` may be any widget inside a screen, since window() climbs to its top-level window; null
// gives the design's scale.
double SchaalBoven(const QWidget* boven) {
    if (const auto* scherm = qobject_cast<const MaximaalScherm*>(boven ? boven->window() : nullptr))
        return scherm->Schaal();
    return Viewport().K();
}

// The button belongs to `ouder`, which deletes it. Pressed, its bottom border goes from 4 to 2
// pixels and its right one from 3 to 2, so it looks pushed in.
QPushButton* MaximaalScherm::MaakKnop(const QString& tekst, const char* kleur, const char* ingedrukt, QWidget* ouder) {
    auto* knop = new QPushButton(tekst, ouder);
    knop->setAutoDefault(true);   // Enter presses the button that has the focus
    knop->setStyleSheet(
        QStringLiteral(
            "QPushButton { background-color: %1; color: black; border: 2px solid #5a5a5a;"
            " border-radius: 6px; border-bottom-width: 4px; border-right-width: 3px; }"
            "QPushButton:pressed { background-color: %2; border-bottom-width: 2px; border-right-width: 2px; }"
            "QPushButton:focus { border-color: #000080; }")
            .arg(QLatin1String(kleur), QLatin1String(ingedrukt)));
    return knop;
}

void MaximaalScherm::resizeEvent(QResizeEvent*) {
    // The viewport comes first, because Plaats works from it.
    viewport_ = Viewport::Passend(size(), ontwerp_);
    beelden_.Wis();
    Plaats();
}

void MaximaalScherm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Kleur(Schermgrijs));
    Teken(p);
}
