#include "game/frmkrimbodravel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>

#include "platform/focusring.h"
#include "game/indeling.h"
#include "sound/muziek.h"
#include "game/muziekpaneel.h"
#include "game/pictogram.h"
#include "platform/plek.h"

using namespace indeling;

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

enum Icoon { imgInfo, imgMuziek, imgMuziek2, imgHelp, imgSluiten };

}  // namespace

frmKrimboDravel::frmKrimboDravel(const Diensten& diensten, frmMuziek& muziek, QWidget* ouder)
    : MaximaalScherm(QStringLiteral("frmKrimboDravel"), Ontwerp, ouder),
      ronde_(diensten.programmaMap, diensten.toeval, diensten.clipSpeler),
      muziek_(muziek),
      terugglijden_(new QVariantAnimation(this)) {
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // A screen reader names the window by the game, not by the title as it turns.
    setAccessibleName(QString::fromUtf8(KrimboDravelTitel.data(), static_cast<qsizetype>(KrimboDravelTitel.size())).simplified());

    cmdControleer = MaakKnop(QStringLiteral("Juist ?"), "#ffff00", "#e6e600", this);
    cmdVolgende = MaakKnop(QStringLiteral("Nog eens"), "#00ff00", "#00d800", this);
    connect(cmdControleer, &QPushButton::clicked, this, [this] {
        ronde_.cmdControleer_Click();
        ToonKnoppen();
        Vernieuw();
    });
    connect(cmdVolgende, &QPushButton::clicked, this, [this] {
        Form_Load();
        Vernieuw();
    });
    cmdControleer->installEventFilter(this);
    cmdVolgende->installEventFilter(this);

    const std::array<std::pair<const char*, const char*>, 5> iconen{{
        {"info", "Over QUORIX"},
        {"muziek", "MUZIEK : aan / uit"},
        {"muziek2", "ACHTERGRONDMUZIEK : maak je keuze"},
        {"help", "HELP : Uitleg"},
        {"sluiten", "AFSLUITEN"},
    }};
    for (std::size_t i = 0; i < iconen.size(); ++i)
        pictogrammen[i] = new Pictogram(QString::fromLatin1(iconen[i].first),
                                        QString::fromUtf8(iconen[i].second), this);
    connect(pictogrammen[imgInfo], &Pictogram::clicked, this, &frmKrimboDravel::InfoGevraagd);
    connect(pictogrammen[imgMuziek], &Pictogram::clicked, this, &frmKrimboDravel::imgMuziek_Click);
    connect(pictogrammen[imgMuziek2], &Pictogram::clicked, this, &frmKrimboDravel::imgMuziek2_Click);
    connect(pictogrammen[imgHelp], &Pictogram::clicked, this, &frmKrimboDravel::HelpGevraagd);
    connect(pictogrammen[imgSluiten], &Pictogram::clicked, this, &QWidget::close);

    fraMuziek = new MuziekPaneel(this);
    fraMuziek->hide();
    for (std::size_t i = 0; i < fraMuziek->optMuziek.size(); ++i)
        connect(fraMuziek->optMuziek[i], &QRadioButton::clicked, this,
                [this, i] { optMuziek_Click(static_cast<int>(i)); });
    connect(fraMuziek->cmdMuziekKeuze, &QPushButton::clicked, this, &frmKrimboDravel::cmdMuziekKeuze_Click);

    // Never the count: that is the child's to find.
    for (std::size_t i = 0; i < plaatjes.size(); ++i)
        plaatjes[i] = new Plek(QStringLiteral("plaatje %1").arg(i + 1), QAccessible::Graphic, Qt::TabFocus, this);
    for (std::size_t z = 0; z < zakken.size(); ++z)
        zakken[z] = new Plek(QStringLiteral("zak %1").arg(z + 1), QAccessible::Grouping, Qt::NoFocus, this);
    // Tab runs through the pictures, the round's buttons, the icons and the open tune panel.
    QWidget* vorige = plaatjes[0];
    auto volgt = [&vorige](QWidget* w) {
        setTabOrder(vorige, w);
        vorige = w;
    };
    for (std::size_t i = 1; i < plaatjes.size(); ++i) volgt(plaatjes[i]);
    volgt(cmdControleer);
    volgt(cmdVolgende);
    for (Pictogram* icoon : pictogrammen) volgt(icoon);
    for (QRadioButton* optie : fraMuziek->optMuziek) volgt(optie);
    volgt(fraMuziek->cmdMuziekKeuze);
    connect(qApp, &QApplication::focusChanged, this, &frmKrimboDravel::FocusVeranderd);

    terugglijden_->setDuration(200);
    terugglijden_->setEasingCurve(QEasingCurve::OutCubic);
    connect(terugglijden_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        terugPlaats_ = v.toPointF();
        VerplaatsKopie();
    });
    connect(terugglijden_, &QVariantAnimation::finished, this, [this] {
        terugIndex_ = -1;
        VerplaatsKopie();
    });

    tmrTitel = new QTimer(this);
    tmrTitel->setInterval(600);
    connect(tmrTitel, &QTimer::timeout, this, &frmKrimboDravel::tmrTitel_Timer);

    Form_Load();
    ToonMuziek();
    tmrTitel->start();
    // The screen itself holds the focus at first: a stray Enter must not check the round.
    setFocus(Qt::OtherFocusReason);
}

frmKrimboDravel::~frmKrimboDravel() {
    // The focus leaves the children while the window goes: no more ring to draw.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void frmKrimboDravel::Form_Load() {
    StopSleep();
    // Every round reads its pictures anew, so a picture replaced on disk shows next round.
    beelden_.Wis();
    ronde_.Form_Load();
    ToonKnoppen();
}

void frmKrimboDravel::ToonPlekken() {
    for (std::size_t z = 0; z < zakken.size(); ++z)
        zakken[z]->setAccessibleDescription(Tekst(ronde_.Zakken[z].lblGetal.Caption));
    // A picture that is gone takes its place out of the Tab order.
    for (std::size_t i = 0; i < plaatjes.size(); ++i) plaatjes[i]->setVisible(ronde_.imgVoorwerp[i].Visible);
}

void frmKrimboDravel::ToonKnoppen() {
    const bool volgendeHadFocus = cmdVolgende->hasFocus();
    for (QPushButton* knop : {cmdControleer, cmdVolgende}) {
        const bool wordtGetoond = knop == cmdControleer ? ronde_.cmdControleer.Visible : ronde_.cmdVolgende.Visible;
        if (wordtGetoond && knop->isHidden()) {
            bewaakt_ = knop;
            verschenen_.start();
        }
    }
    cmdControleer->setVisible(ronde_.cmdControleer.Visible);
    cmdControleer->setEnabled(ronde_.cmdControleer.Enabled);
    cmdVolgende->setVisible(ronde_.cmdVolgende.Visible);
    cmdVolgende->setEnabled(ronde_.cmdVolgende.Enabled);
    if (ronde_.cmdVolgende.Focus) {
        cmdVolgende->setFocus(Qt::OtherFocusReason);
    } else if (volgendeHadFocus) {
        // A second Enter must not check the new round at once. A child at the keyboard goes
        // on with the first picture of the new round.
        if (const int eerste = VolgendPlaatje(-1, 1); toetsenbord_ && eerste >= 0)
            plaatjes[static_cast<std::size_t>(eerste)]->setFocus(Qt::TabFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    }
    ToonPlekken();
}

void frmKrimboDravel::ToonMuziek() {
    // A child who hears nothing sees why: the loudspeaker is struck through.
    pictogrammen[imgMuziek]->ZetDoorgestreept(muziek_.MediaPlayer1.Speeltoestand() != MediaSpeler::Speelt);
}

void frmKrimboDravel::tmrTitel_Timer() {
    ronde_.tmrTitel_Timer();
    setWindowTitle(Tekst(ronde_.Titel));
    ToonMuziek();   // a tune that ended by itself
}

void frmKrimboDravel::imgMuziek_Click() {
    MuziekAanUit(muziek_);
    ToonMuziek();
}

void frmKrimboDravel::imgMuziek2_Click() {
    paneelMetToetsen_ = pictogrammen[imgMuziek2]->hasFocus();
    pictogrammen[imgMuziek2]->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
    // The arrow keys choose at once: the focus is on the chosen tune.
    QRadioButton* gekozen = fraMuziek->optMuziek[0];
    for (QRadioButton* optie : fraMuziek->optMuziek)
        if (optie->isChecked()) gekozen = optie;
    gekozen->setFocus(Qt::OtherFocusReason);
}

void frmKrimboDravel::optMuziek_Click(int index) {
    fraMuziek->optMuziek[static_cast<std::size_t>(index)]->setChecked(true);
    muziek_.txtMuziek = OptieTag(index);
}

void frmKrimboDravel::cmdMuziekKeuze_Click() {
    fraMuziek->hide();
    pictogrammen[imgMuziek2]->setEnabled(true);
    if (paneelMetToetsen_)
        pictogrammen[imgMuziek2]->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
    MuziekAanUit(muziek_);
    SpeelKeuze(muziek_);
    ToonMuziek();
}

bool frmKrimboDravel::eventFilter(QObject* knop, QEvent* e) {
    if (e->type() == QEvent::KeyPress) toetsenbord_ = true;
    if (e->type() == QEvent::MouseButtonPress) toetsenbord_ = false;
    if (knop != bewaakt_ || !verschenen_.isValid() || verschenen_.elapsed() >= QApplication::doubleClickInterval())
        return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;   // the rest of the click that made it appear
        default:
            return false;
    }
}

void frmKrimboDravel::closeEvent(QCloseEvent* e) {
    // The close icon and the window manager's close both end in the thanks of the end screen.
    if (!gesloten_) {
        gesloten_ = true;
        StopSleep();
        emit EindeGevraagd();
    }
    e->accept();
}

void frmKrimboDravel::Plaats() {
    const Viewport& vp = viewport();
    const QFont knopLetter = Arial(18, true, vp);
    for (auto [knop, plaats] : {std::pair{cmdControleer, indeling::cmdControleer},
                                std::pair{cmdVolgende, indeling::cmdVolgende}}) {
        knop->setGeometry(vp.NaarPixels(plaats).toAlignedRect());
        knop->setFont(knopLetter);
    }
    for (std::size_t i = 0; i < pictogrammen.size(); ++i)
        pictogrammen[i]->setGeometry(vp.NaarPixels(Pictogrammen[i]).toAlignedRect());
    for (std::size_t i = 0; i < plaatjes.size(); ++i)
        plaatjes[i]->setGeometry(vp.NaarPixels(imgVoorwerp[i]).toAlignedRect());
    for (std::size_t z = 0; z < zakken.size(); ++z) zakken[z]->setGeometry(vp.NaarPixels(lblZak[z]).toAlignedRect());
    fraMuziek->Plaats(vp);
    Vernieuw();
}

void frmKrimboDravel::Vernieuw() { update(); }

void frmKrimboDravel::Vernieuw(const TwipRect& deel) {
    update(viewport().NaarPixels(deel).toAlignedRect().adjusted(-4, -4, 4, 4));
}

int frmKrimboDravel::KopieIndex() const { return sleepIndex_ >= 0 ? sleepIndex_ : terugIndex_; }

QRectF frmKrimboDravel::KopieRect() const {
    const int index = KopieIndex();
    if (index < 0) return {};
    const Viewport& vp = viewport();
    const TwipRect& object = imgVoorwerp[static_cast<std::size_t>(index)];
    const QPointF hoek = sleepIndex_ >= 0 ? wijzer_ - greep_ : terugPlaats_;
    return {vp.NaarPixels(hoek.x(), hoek.y()), QSizeF(object.b, object.h) * vp.K()};
}

QRect frmKrimboDravel::KopieVlak() const {
    return KopieIndex() < 0 ? QRect() : KopieRect().toAlignedRect().adjusted(-2, -2, 2, 2);
}

void frmKrimboDravel::VerplaatsKopie() {
    // Only where the copy was and where it is now.
    const QRect nieuw = KopieVlak();
    update(kopieVlak_.united(nieuw));
    kopieVlak_ = nieuw;
}

void frmKrimboDravel::paintEvent(QPaintEvent* e) {
    // Only the parts that changed are drawn: Qt clips the painter to them, so a drag frame
    // costs the copy's rectangles, not the window.
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(e->rect(), Kleur(Schermgrijs));
    Teken(p);
    if (const QWidget* w = focusWidget(); !RingVlak(w).isEmpty())
        TekenFocusRing(p, w->geometry(), RingDikte());
    p.setRenderHint(QPainter::Antialiasing, false);

    // The picture in the child's hand, over everything, half transparent.
    if (const int index = KopieIndex(); index >= 0) {
        p.setOpacity(0.6);
        beelden_.Teken(p, ronde_.imgVoorwerp[static_cast<std::size_t>(index)].Picture, KopieRect());
    }
    kopieVlak_ = KopieVlak();
}

void frmKrimboDravel::TekenPlaatje(QPainter& p, const Plaatje& plaatje, const TwipRect& plaats) {
    if (plaatje.Visible) TekenBeeld(p, plaatje.Picture, plaats);
}

void frmKrimboDravel::TekenOplichten(QPainter& p, int zak) {
    if (oplichtZak_ != zak) return;
    // The bag a dragged picture would fall into lights up softly.
    const Viewport& vp = viewport();
    const QRectF r = vp.NaarPixels(lblZak[static_cast<std::size_t>(zak - 1)]);
    const double straal = vp.Pixels(10);
    p.setPen(QPen(QColor(255, 255, 160, 220), vp.Pixels(3)));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), straal, straal);
}

void frmKrimboDravel::Teken(QPainter& p) {
    const Viewport& vp = viewport();
    const auto& r = ronde_;
    const auto& zak = r.Zakken;
    auto label = [&](const Label& l, const LabelOntwerp& ontwerp) {
        if (l.Visible) TekenLabel(p, vp, ontwerp, Tekst(l.Caption));
    };

    // Back to front.
    p.setPen(QPen(Qt::black, vp.Pixels(1)));
    p.setBrush(Kleur(BleekGeel));
    p.drawRect(vp.NaarPixels(shp1));
    TekenLabel(p, vp, Label5, QStringLiteral("Sleep de voorwerpen tot in de juiste zak."));
    label(r.lbl1, lbl1);
    label(r.lblMaxScore, lblMaxScore);
    label(r.lblScore, lblScore);
    label(r.lbl2, lbl2);
    TekenPlaatje(p, zak[0].img, img[0]);
    p.setPen(QPen(Qt::black, vp.Pixels(2), Qt::SolidLine, Qt::FlatCap));
    for (const auto& lijn : {Line2, Line1})
        p.drawLine(vp.NaarPixels(lijn.x, lijn.y), vp.NaarPixels(lijn.x + lijn.b, lijn.y + lijn.h));
    TekenPlaatje(p, zak[1].img, img[1]);
    TekenPlaatje(p, zak[2].img, img[2]);
    for (std::size_t z = 0; z < 3; ++z) label(zak[z].lblGetal, lblGetal[z]);
    for (const std::size_t i : {1, 2, 3, 4}) TekenPlaatje(p, r.imgVoorwerp[i], imgVoorwerp[i]);
    // Slots overlap by a pixel: each lies under the one above it.
    for (const int s : {3, 2, 1}) TekenPlaatje(p, zak[0].imgDrop[static_cast<std::size_t>(s)], imgDrop(0, s));
    TekenPlaatje(p, zak[0].imgDrop[0], imgDrop(0, 0));
    TekenPlaatje(p, r.imgVoorwerp[0], imgVoorwerp[0]);
    TekenOplichten(p, 1);
    TekenPlaatje(p, zak[0].imgDrop[4], imgDrop(0, 4));
    for (const int z : {1, 2})
        for (int s = 4; s >= 0; --s)
            TekenPlaatje(p, zak[static_cast<std::size_t>(z)].imgDrop[static_cast<std::size_t>(s)], imgDrop(z, s));
    TekenOplichten(p, 2);
    TekenOplichten(p, 3);
    for (std::size_t z = 0; z < 3; ++z) label(zak[z].lblGetalb, lblGetalb[z]);
}

int frmKrimboDravel::ZakOnder(QPointF twips) {
    // A tally label lies inside its bag's drop area, so a release over it counts for that bag.
    for (int z = 0; z < 3; ++z)
        if (lblZak[static_cast<std::size_t>(z)].Bevat(twips.x(), twips.y())) return z + 1;
    return 0;
}

int frmKrimboDravel::VoorwerpOnder(QPointF twips) const {
    for (const int i : {0, 4, 3, 2, 1}) {   // front first
        const auto index = static_cast<std::size_t>(i);
        if (ronde_.imgVoorwerp[index].Visible && imgVoorwerp[index].Bevat(twips.x(), twips.y())) return i;
    }
    return -1;
}

void frmKrimboDravel::mousePressEvent(QMouseEvent* e) {
    toetsenbord_ = false;
    // A mouse or a finger may take over halfway through a keyboard lift: the lift goes back.
    if (toetsLift_) ZetTerug();
    const QPointF twips = viewport().NaarTwips(e->position());
    const int i = VoorwerpOnder(twips);
    if (i < 0) return;
    Pak(i);
    wijzer_ = twips;
    greep_ = twips - QPointF(imgVoorwerp[static_cast<std::size_t>(i)].x, imgVoorwerp[static_cast<std::size_t>(i)].y);
    LichtOp(0);
    setCursor(Qt::ClosedHandCursor);
    VerplaatsKopie();
}

void frmKrimboDravel::mouseMoveEvent(QMouseEvent* e) {
    const QPointF twips = viewport().NaarTwips(e->position());
    if (!SleeptNu() || toetsLift_) {
        // An open hand over a picture tells a child it can be picked up.
        setCursor(VoorwerpOnder(twips) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    wijzer_ = twips;
    LichtOp(ZakOnder(wijzer_));
    VerplaatsKopie();
}

void frmKrimboDravel::mouseReleaseEvent(QMouseEvent* e) {
    if (!SleeptNu() || toetsLift_) return;
    wijzer_ = viewport().NaarTwips(e->position());
    const int zak = ZakOnder(wijzer_);
    if (zak > 0) {
        LaatLos(zak);
        ToonPlekken();
    } else {
        ZetTerug();
    }
}

void frmKrimboDravel::LaatLos(int zak) {
    const int index = sleepIndex_;
    ronde_.lblZak_DragDrop(zak);   // plays the blip, then lays the picture in the bag
    StopSleep();
    // The picture left its place; the bag shows its tally and slot.
    Vernieuw(imgVoorwerp[static_cast<std::size_t>(index)]);
    Vernieuw(lblZak[static_cast<std::size_t>(zak - 1)]);
    VerplaatsKopie();
}

void frmKrimboDravel::ZetTerug() {
    // The copy glides back from where it is to its picture and vanishes.
    const TwipRect& object = imgVoorwerp[static_cast<std::size_t>(sleepIndex_)];
    terugIndex_ = sleepIndex_;
    terugPlaats_ = wijzer_ - greep_;
    StopSleep();
    terugglijden_->setStartValue(terugPlaats_);
    terugglijden_->setEndValue(QPointF(object.x, object.y));
    terugglijden_->start();
}

int frmKrimboDravel::GefocustPlaatje() const {
    for (std::size_t i = 0; i < plaatjes.size(); ++i)
        if (plaatjes[i] == focusWidget()) return static_cast<int>(i);
    return -1;
}

int frmKrimboDravel::VolgendPlaatje(int van, int stap) const {
    // Round the column, from top to bottom or back, skipping the pictures that are gone.
    for (int n = 1; n <= 5; ++n) {
        const int i = ((van + n * stap) % 5 + 5) % 5;
        if (ronde_.imgVoorwerp[static_cast<std::size_t>(i)].Visible) return i;
    }
    return -1;
}

void frmKrimboDravel::NaarPlaatjeOfKnop(int van) {
    if (const int i = VolgendPlaatje(van, 1); i >= 0) {
        plaatjes[static_cast<std::size_t>(i)]->setFocus(Qt::TabFocusReason);
    } else if (cmdControleer->isVisible() && cmdControleer->isEnabled()) {
        // Every picture is in a bag: "Juist ?" is next, guarded like a button that has just
        // appeared, so that a key pressed twice does not check the round at once.
        cmdControleer->setFocus(Qt::TabFocusReason);
        bewaakt_ = cmdControleer;
        verschenen_.start();
    }
}

void frmKrimboDravel::Pak(int index) {
    terugglijden_->stop();
    terugIndex_ = -1;
    ronde_.imgVoorwerp_MouseDown(index);
    sleepIndex_ = index;
}

void frmKrimboDravel::LichtOp(int zak) {
    // The bag under the copy lights up, the one it left goes out.
    if (zak == oplichtZak_) return;
    for (const int z : {oplichtZak_, zak})
        if (z > 0) Vernieuw(lblZak[static_cast<std::size_t>(z - 1)]);
    oplichtZak_ = zak;
}

void frmKrimboDravel::TilOp(int index, int zak) {
    Pak(index);
    toetsLift_ = true;
    gekozen_.start();
    const TwipRect& object = imgVoorwerp[static_cast<std::size_t>(index)];
    greep_ = QPointF(object.b / 2.0, object.h / 2.0);
    BovenZak(zak);
}

void frmKrimboDravel::BovenZak(int zak) {
    // The copy hangs over the middle of the bag, and that bag lights up as under the pointer.
    const TwipRect& vlak = lblZak[static_cast<std::size_t>(zak - 1)];
    wijzer_ = QPointF(vlak.x + vlak.b / 2.0, vlak.y + vlak.h / 2.0);
    LichtOp(zak);
    VerplaatsKopie();
}

void frmKrimboDravel::keyPressEvent(QKeyEvent* e) {
    toetsenbord_ = true;
    const int toets = e->key();
    const bool kies = toets == Qt::Key_Return || toets == Qt::Key_Enter || toets == Qt::Key_Space;
    const int cijfer = toets >= Qt::Key_1 && toets <= Qt::Key_3 ? toets - Qt::Key_1 + 1 : 0;
    // A key held down lifts or drops once, not over and over; a key pressed twice in a hurry
    // counts once.
    if ((kies || cijfer || toets == Qt::Key_Escape) && e->isAutoRepeat()) return;
    if (kies && gekozen_.isValid() && gekozen_.elapsed() < QApplication::doubleClickInterval()) return;

    if (toetsLift_) {
        if (toets == Qt::Key_Left && oplichtZak_ > 1) {
            BovenZak(oplichtZak_ - 1);
        } else if (toets == Qt::Key_Right && oplichtZak_ < 3) {
            BovenZak(oplichtZak_ + 1);
        } else if (cijfer) {
            BovenZak(cijfer);
        } else if (kies) {
            gekozen_.start();
            const int index = sleepIndex_;
            LaatLos(oplichtZak_);
            NaarPlaatjeOfKnop(index);
            ToonPlekken();
        } else if (toets == Qt::Key_Escape) {
            ZetTerug();
        } else {
            e->ignore();
        }
        return;
    }

    const int i = GefocustPlaatje();
    if (i >= 0 && (kies || cijfer)) {
        TilOp(i, cijfer ? cijfer : 1);
    } else if (i >= 0 && (toets == Qt::Key_Up || toets == Qt::Key_Down)) {
        if (const int j = VolgendPlaatje(i, toets == Qt::Key_Up ? -1 : 1); j >= 0)
            plaatjes[static_cast<std::size_t>(j)]->setFocus(Qt::TabFocusReason);
    } else if (i < 0 && (toets == Qt::Key_Up || toets == Qt::Key_Down || (kies && focusWidget() == this))) {
        // From the screen or a button into the column of pictures.
        if (kies) gekozen_.start();
        if (const int j = VolgendPlaatje(toets == Qt::Key_Up ? 0 : -1, toets == Qt::Key_Up ? -1 : 1); j >= 0)
            plaatjes[static_cast<std::size_t>(j)]->setFocus(Qt::TabFocusReason);
        else if (focusWidget() == this)
            NaarPlaatjeOfKnop(-1);
    } else {
        e->ignore();
    }
}

void frmKrimboDravel::FocusVeranderd(QWidget* oud, QWidget* nieuw) {
    // A keyboard lift belongs to its picture: when the focus leaves it, the lift goes back.
    if (toetsLift_ && oud == plaatjes[static_cast<std::size_t>(sleepIndex_)] && nieuw != oud) ZetTerug();
    for (const QWidget* w : {oud, nieuw})
        if (const QRect vlak = RingVlak(w); !vlak.isEmpty()) update(vlak);
}

QRect frmKrimboDravel::RingVlak(const QWidget* w) const {
    if (!w || w->parentWidget() != this || !w->isVisible()) return {};
    const bool heeftRing = std::find(plaatjes.begin(), plaatjes.end(), w) != plaatjes.end() || w == cmdControleer ||
                           w == cmdVolgende || std::find(pictogrammen.begin(), pictogrammen.end(), w) != pictogrammen.end();
    return heeftRing ? FocusRingVlak(w->geometry(), RingDikte()) : QRect();
}

void frmKrimboDravel::StopSleep() {
    sleepIndex_ = -1;
    toetsLift_ = false;
    LichtOp(0);
    setCursor(Qt::ArrowCursor);
}
