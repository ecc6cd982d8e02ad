#include "game/spelscherm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVariantAnimation>

#include "game/gereedschap.h"
#include "game/indeling.h"
#include "game/juichen.h"
#include "game/muziekpaneel.h"
#include "game/pictogram.h"
#include "game/speltekening.h"
#include "platform/focusring.h"
#include "platform/plek.h"
#include "platform/toetsenwacht.h"
#include "sound/geluid.h"
#include "sound/zinnen.h"

using namespace indeling;

namespace {

// The key that chooses (Enter, on either keypad, or Space) as one press of it, or 0 for any other.
int KiesToets(int toets) {
    if (toets == Qt::Key_Return || toets == Qt::Key_Enter) return Qt::Key_Return;
    return toets == Qt::Key_Space ? Qt::Key_Space : 0;
}


}   // namespace

template <typename Actie>
void Spelscherm::MetHand(Actie actie) {
    const std::optional<int> lichtVoor = hand_.opgelicht();
    const bool gleed = hand_.toestand() == Hand::Toestand::Terugglijden;
    actie();
    // The light is prepared while a bag is lit, and let go a while after it went out: handing
    // its memory back costs more than the frame of a drop should.
    if (!hand_.opgelicht() && voorbereid_.lichtZak >= 0 && !lichtUit_->isActive()) lichtUit_->start();
    // Only what changed is drawn again: the bag that lit up or went out, and where the copy
    // was and is.
    if (lichtVoor != hand_.opgelicht()) {
        for (const std::optional<int> z : {lichtVoor, hand_.opgelicht()})
            if (z) Vernieuw(Valvlakken[static_cast<std::size_t>(*z)]);
        ZegBoven();
        // Once this frame is drawn, the tally the drop would show is made ready.
        if (const std::optional<int> z = hand_.opgelicht())
            QTimer::singleShot(0, this, [this, zak = *z] {
                if (hand_.opgelicht() == zak) BereidTurfVoor(voorbereid_, viewport(), devicePixelRatioF(), ronde_, zak);
            });
    }
    const QRect nieuw = KopieVlak();
    update(kopieVlak_.united(nieuw));
    kopieVlak_ = nieuw;
    const bool glijdt = hand_.toestand() == Hand::Toestand::Terugglijden;
    if (glijdt && !gleed)
        terugglijden_->start();
    else if (!glijdt && gleed)
        terugglijden_->stop();
}

Spelscherm::Spelscherm(const Diensten& diensten, Achtergrondmuziek& muziek, QWidget* ouder)
    : MaximaalScherm(QStringLiteral("Spelscherm"), Ontwerp, ouder),
      beeldMap_(diensten.programmaMap / "Beeld"),
      foutenTonen_(diensten.keuzes.foutenTonen),
      ronde_(diensten.toeval, diensten.clipSpeler,
             [map = diensten.programmaMap] { return LeesGeluid(map, "blip.wav"); }),
      hand_(ronde_),
      ring_(new FocusRing(this)),
      toetsen_(new Toetsenwacht(this)),
      terugglijden_(new QVariantAnimation(this)),
      haast_(QApplication::doubleClickInterval()),
      verteller_(diensten.spreker, QApplication::doubleClickInterval()),
      hangklok_(new QTimer(this)),
      lichtUit_(new QTimer(this)),
      juichen_(new QVariantAnimation(this)) {
    aankomst_.start();
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // A screen reader names the window by the game, not by the title as it turns.
    setAccessibleName(windowTitle().simplified());

    knopJuist = MaakKnop(QStringLiteral("Juist ?"), "#ffff00", "#e6e600", this);
    knopNogEens = MaakKnop(QStringLiteral("Nog eens"), "#00ff00", "#00d800", this);
    connect(knopJuist, &QPushButton::clicked, this, &Spelscherm::Juist);
    connect(knopNogEens, &QPushButton::clicked, this, &Spelscherm::NieuweRonde);
    for (QPushButton* knop : {knopJuist, knopNogEens}) knop->installEventFilter(this);

    gereedschap = new Gereedschap(muziek, this);
    connect(gereedschap, &Gereedschap::InfoGevraagd, this, &Spelscherm::InfoGevraagd);
    connect(gereedschap, &Gereedschap::HelpGevraagd, this, &Spelscherm::HelpGevraagd);
    connect(gereedschap, &Gereedschap::SluitenGevraagd, this, &QWidget::close);

    // Never the count: that is the child's to find.
    for (std::size_t i = 0; i < plaatjes.size(); ++i)
        plaatjes[i] = new Plek(QStringLiteral("plaatje %1").arg(i + 1), QAccessible::Graphic, Qt::TabFocus, this);
    for (std::size_t z = 0; z < zakken.size(); ++z)
        zakken[z] = new Plek(QStringLiteral("zak %1").arg(z + 1), QAccessible::Grouping, Qt::NoFocus, this);
    // Tab runs through the pictures, the round's buttons, the icons and the open tune panel;
    // the ring shows where.
    QWidget* vorige = plaatjes[0];
    auto volgt = [&vorige](QWidget* w) {
        setTabOrder(vorige, w);
        vorige = w;
    };
    for (std::size_t i = 1; i < plaatjes.size(); ++i) volgt(plaatjes[i]);
    volgt(knopJuist);
    volgt(knopNogEens);
    for (Pictogram* icoon : gereedschap->iconen) volgt(icoon);
    for (QRadioButton* optie : gereedschap->paneel->opties) volgt(optie);
    volgt(gereedschap->paneel->ok);
    for (QWidget* w : plaatjes) ring_->Volg(w);
    for (QWidget* w : {static_cast<QWidget*>(knopJuist), static_cast<QWidget*>(knopNogEens)}) ring_->Volg(w);
    for (Pictogram* icoon : gereedschap->iconen) ring_->Volg(icoon);
    connect(qApp, &QApplication::focusChanged, this, &Spelscherm::FocusVeranderd);

    terugglijden_->setDuration(200);
    terugglijden_->setEasingCurve(QEasingCurve::OutCubic);
    terugglijden_->setStartValue(0.0);
    terugglijden_->setEndValue(1.0);
    connect(terugglijden_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { MetHand([&] { hand_.Glijd(v.toDouble()); }); });
    connect(terugglijden_, &QVariantAnimation::finished, this, [this] { MetHand([this] { hand_.Geland(); }); });

    // A picture that hangs over a bag has the bag's count said; the clock looks often, so a
    // timer that fires a little early never misses it.
    hangklok_->setInterval(Verteller::HangMs / 5);
    connect(hangklok_, &QTimer::timeout, this,
            [this] { verteller_.Tik(static_cast<std::uint64_t>(aankomst_.elapsed())); });
    lichtUit_->setSingleShot(true);
    lichtUit_->setInterval(1000);
    connect(lichtUit_, &QTimer::timeout, this, [this] {
        if (hand_.opgelicht()) return;
        voorbereid_.licht = {};
        voorbereid_.lichtZak = -1;
    });
    juichen_->setDuration(JuichMs);
    juichen_->setStartValue(0.0);
    juichen_->setEndValue(1.0);
    connect(juichen_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) { JuichTik(t.toDouble()); });
    connect(juichen_, &QVariantAnimation::finished, this, [this] { JuichTik(1.0); });
    setAccessibleDescription(QString::fromStdString(Woorden(ZegOpdracht())));

    titelklok = new QTimer(this);
    titelklok->setInterval(600);
    connect(titelklok, &QTimer::timeout, this, &Spelscherm::TitelTik);

    NieuweRonde();
    titelklok->start();
    // The screen itself holds the focus at first: a stray Enter must not check the round.
    setFocus(Qt::OtherFocusReason);
}

Spelscherm::~Spelscherm() {
    // The focus leaves the children while the window goes: no lift to put back.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void Spelscherm::NieuweRonde() {
    StopJuichen();
    MetHand([this] { hand_.Leeg(); });
    setCursor(Qt::ArrowCursor);
    ronde_.Deel();
    // The round's pictures are kept, each looked at again before it shows, so a picture
    // replaced on disk shows next round; so are the prepared bags.
    for (int z = 0; z < AantalZakken; ++z)
        if (StempelVan(beeldMap_ / ZakBeeldNaam(z)) != zakStempels_[static_cast<std::size_t>(z)]) voorbereid_ = {};
    beelden_.Herzie();
    beelden_.Houd(RondeBeelden());
    LeesVooruit();
    titel_.Begin();
    ToonKnoppen();
    update();
}

std::vector<std::filesystem::path> Spelscherm::RondeBeelden() const {
    std::vector<std::filesystem::path> paden;
    // The bags are wanted only until they are prepared.
    if (voorbereid_.zakken.isNull())
        for (int z = 0; z < AantalZakken; ++z) paden.push_back(beeldMap_ / ZakBeeldNaam(z));
    for (int i = 0; i < AantalVoorwerpen; ++i) paden.push_back(beeldMap_ / BeeldNaam(ronde_.voorwerp(i)));
    return paden;
}

void Spelscherm::LeesVooruit() {
    // Not before the window has its size: pictures at another size would be read for nothing.
    if (!geplaatst_) return;
    const Viewport& vp = viewport();
    const auto maat = [&vp](const TwipRect& r) { return Beeldcache::Plek(vp.NaarPixels(r)); };
    // What the screen shows first, then the next round.
    std::vector<Beeldcache::Vooraf> wensen;
    if (voorbereid_.zakken.isNull())
        for (int z = 0; z < AantalZakken; ++z)
            wensen.push_back({beeldMap_ / ZakBeeldNaam(z), {maat(ZakBeelden[static_cast<std::size_t>(z)])}});
    for (int i = 0; i < AantalVoorwerpen; ++i)
        wensen.push_back({beeldMap_ / BeeldNaam(ronde_.voorwerp(i)), {maat(Voorwerpen[0])}});
    if (const auto volgende = ronde_.volgende())
        for (const Voorwerp& v : *volgende) wensen.push_back({beeldMap_ / BeeldNaam(v), {maat(Voorwerpen[0])}});
    beelden_.LeesVooruit(wensen, devicePixelRatioF());
}

void Spelscherm::Juist() {
    const bool alNagekeken = ronde_.fase() == Fase::Nagekeken;
    ronde_.Controleer();
    // While the child looks at the score, the next round's pictures are read, so "Nog eens"
    // deals at once.
    ronde_.TrekVooruit();
    LeesVooruit();
    const int score = ronde_.score();
    knopNogEens->setAccessibleDescription(QString::fromStdString(Woorden(ZegScore(score))));
    ToonKnoppen();
    update();
    if (alNagekeken) return;
    emit Nagekeken();
    verteller_.Nagekeken(score);
    if (score == 10) juichen_->start();
}

void Spelscherm::Welkom() { verteller_.Opdracht(); }

void Spelscherm::ZegBoven() {
    const std::optional<int> zak = hand_.opgelicht();
    const int aantal = zak ? ronde_.zak(*zak).aantal : 0;
    if (hand_.toestand() == Hand::Toestand::Opgetild && zak) {
        verteller_.OptillenBoven(aantal);
        return;
    }
    const bool sleept = hand_.toestand() == Hand::Toestand::Slepen;
    verteller_.Boven(sleept ? zak : std::nullopt, aantal, static_cast<std::uint64_t>(aankomst_.elapsed()));
    if (sleept && zak)
        hangklok_->start();
    else
        hangklok_->stop();
}

void Spelscherm::JuichTik(double t) {
    update(sterVlak_);
    sterren_ = t < 1.0 ? Sterren(t, viewport()) : std::vector<Ster>{};
    sterVlak_ = SterVlak(sterren_);
    update(sterVlak_);
}

void Spelscherm::StopJuichen() {
    juichen_->stop();
    JuichTik(1.0);
}

void Spelscherm::ToonKnoppen() {
    const bool nagekeken = ronde_.fase() == Fase::Nagekeken;
    const bool nogEensHadFocus = knopNogEens->hasFocus();
    knopJuist->setVisible(!nagekeken);
    knopJuist->setEnabled(!nagekeken);
    knopNogEens->setVisible(nagekeken);
    knopNogEens->setEnabled(nagekeken);
    if (nagekeken) {
        knopNogEens->setFocus(Qt::OtherFocusReason);
    } else if (nogEensHadFocus) {
        // A second Enter must not check the new round at once. A child at the keyboard goes
        // on with the first picture of the new round.
        if (const auto eerste = ronde_.VolgendInKolom(-1, 1); toetsenbord_ && eerste)
            FocusOpPlaatje(eerste);
        else
            setFocus(Qt::OtherFocusReason);
    }
    ToonPlekken();
}

void Spelscherm::ToonPlekken() {
    for (int z = 0; z < AantalZakken; ++z)
        zakken[static_cast<std::size_t>(z)]->setAccessibleDescription(
            QString::fromStdString(Woorden(ZegAantal(ronde_.zak(z).aantal))));
    // A picture that is gone takes its place out of the Tab order.
    for (int i = 0; i < AantalVoorwerpen; ++i)
        plaatjes[static_cast<std::size_t>(i)]->setVisible(!ronde_.voorwerp(i).inZak);
}

void Spelscherm::TitelTik() {
    titel_.Draai();
    setWindowTitle(QString::fromStdString(titel_.tekst()));
    gereedschap->ToonMuziek();   // a tune that ended by itself
}

Spelscherm::Tijdstip Spelscherm::Wanneer(const QInputEvent* e) const {
    if (e->timestamp() != 0) return {e->timestamp(), true};
    return {static_cast<std::uint64_t>(aankomst_.elapsed()), false};
}

bool Spelscherm::Haastig(const QInputEvent* e, Haastwacht::Handeling handeling) {
    haast_.ZetInterval(QApplication::doubleClickInterval());
    const Tijdstip t = Wanneer(e);
    return haast_.Herhaald(handeling, t.ms, t.eigen);
}

bool Spelscherm::eventFilter(QObject* object, QEvent* e) {
    // "Juist ?" and "Nog eens" share one place: the rest of a double click on one, or a key
    // pressed twice, must not press the other that appears under it.
    switch (e->type()) {
        case QEvent::KeyPress: {
            toetsenbord_ = true;
            const auto* toets = static_cast<QKeyEvent*>(e);
            const int kies = KiesToets(toets->key());
            return kies && !toets->isAutoRepeat() && Haastig(toets, Haastwacht::Handeling::Toets(kies));
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            toetsenbord_ = false;
            return Haastig(static_cast<QInputEvent*>(e), Haastwacht::Handeling::Klik());
        case QEvent::MouseButtonRelease:
            // The release of an eaten press finds the button not pressed: it does nothing.
            return false;
        default:
            return QWidget::eventFilter(object, e);
    }
}

void Spelscherm::closeEvent(QCloseEvent* e) {
    // The close icon and the window manager's close both end in the thanks of the end screen.
    if (!gesloten_) {
        gesloten_ = true;
        MetHand([this] { hand_.Leeg(); });
        emit EindeGevraagd();
    }
    e->accept();
}

void Spelscherm::Plaats() {
    const Viewport& vp = viewport();
    const QFont knopLetter = Arial(18, true, vp);
    for (auto [knop, plaats] : {std::pair{knopJuist, KnopJuist}, std::pair{knopNogEens, KnopNogEens}}) {
        knop->setGeometry(vp.NaarPixels(plaats).toAlignedRect());
        knop->setFont(knopLetter);
    }
    for (std::size_t i = 0; i < plaatjes.size(); ++i)
        plaatjes[i]->setGeometry(vp.NaarPixels(Voorwerpen[i]).toAlignedRect());
    for (std::size_t z = 0; z < zakken.size(); ++z)
        zakken[z]->setGeometry(vp.NaarPixels(Valvlakken[z]).toAlignedRect());
    ring_->ZetDikte(vp.Pixels(5));
    gereedschap->Plaats(vp);
    voorbereid_ = {};   // prepared for another size
    geplaatst_ = true;
    LeesVooruit();
    update();
}

void Spelscherm::Vernieuw(const TwipRect& deel) {
    update(viewport().NaarPixels(deel).toAlignedRect().adjusted(-4, -4, 4, 4));
}

QRect Spelscherm::KopieVlak() const {
    return hand_.kopie() ? KopieRect(viewport(), hand_).toAlignedRect().adjusted(-2, -2, 2, 2) : QRect();
}

void Spelscherm::NaDrop(int voorwerp, int zak) {
    // The picture left its place; its bag shows the tally.
    Vernieuw(Voorwerpen[static_cast<std::size_t>(voorwerp)]);
    Vernieuw(Valvlakken[static_cast<std::size_t>(zak)]);
    ToonPlekken();
}

void Spelscherm::paintEvent(QPaintEvent* e) {
    // Only the parts that changed are drawn, a few rectangles one at a time: within a plain
    // rectangle the painter copies and blends directly, where a ragged region would make it
    // walk the whole of every picture it touches. Many small parts (the stars) go in one pass.
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto teken = [&](const QRect& deel) {
        p.setRenderHint(QPainter::Antialiasing);
        // The prepared bags cover their own grey.
        for (const QRect& grijs : QRegion(deel).subtracted(voorbereid_.zakkenVlak))
            p.fillRect(grijs, Kleur(Schermgrijs));
        Teken(p);
        ring_->Teken(p);
        p.setRenderHint(QPainter::Antialiasing, false);
        TekenKopie(p, viewport(), beelden_, beeldMap_, ronde_, hand_);
        if (!sterren_.empty()) TekenSterren(p, sterren_);
    };
    if (e->region().rectCount() <= 8) {
        for (const QRect& deel : e->region()) {
            p.setClipRect(deel);
            teken(deel);
        }
    } else {
        teken(e->rect());
    }
    kopieVlak_ = KopieVlak();
}

void Spelscherm::Teken(QPainter& p) {
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : devicePixelRatioF();
    if (voorbereid_.zakken.isNull() || voorbereid_.zakken.devicePixelRatio() != dpr) {
        for (int z = 0; z < AantalZakken; ++z)
            zakStempels_[static_cast<std::size_t>(z)] = StempelVan(beeldMap_ / ZakBeeldNaam(z));
        BereidZakkenVoor(voorbereid_, viewport(), dpr, beelden_, beeldMap_, ronde_, hand_);
        // The prepared bags stand for the bags' own pictures, which would only take memory now.
        beelden_.Houd(RondeBeelden());
    }
    TekenRonde(p, viewport(), beelden_, beeldMap_, ronde_, hand_, foutenTonen_, &voorbereid_);
}

void Spelscherm::mousePressEvent(QMouseEvent* e) {
    toetsenbord_ = false;
    bool genomen = false;
    const QPointF punt = viewport().NaarTwips(e->position());
    MetHand([&] { genomen = hand_.Druk(punt); });
    if (genomen) {
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    // A child who cannot read touches a count or the instruction and hears it.
    const Tijdstip t = Wanneer(e);
    verteller_.ZetDubbelklik(QApplication::doubleClickInterval());
    for (int z = 0; z < AantalZakken; ++z)
        if (ZakLabels[static_cast<std::size_t>(z)].plaats.Bevat(punt.x(), punt.y()))
            verteller_.LabelAangeraakt(z, ronde_.zak(z).aantal, t.ms, t.eigen);
    if (Opdracht.plaats.Bevat(punt.x(), punt.y())) verteller_.OpdrachtAangeraakt(t.ms, t.eigen);
}

void Spelscherm::mouseMoveEvent(QMouseEvent* e) {
    const QPointF punt = viewport().NaarTwips(e->position());
    if (hand_.toestand() == Hand::Toestand::Slepen) {
        MetHand([&] { hand_.Beweeg(punt); });
        return;
    }
    // An open hand over a picture tells a child it can be picked up.
    setCursor(hand_.VoorwerpOnder(punt) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void Spelscherm::mouseReleaseEvent(QMouseEvent* e) {
    if (hand_.toestand() != Hand::Toestand::Slepen) return;
    const int voorwerp = *hand_.kopie();
    std::optional<int> zak;
    MetHand([&] { zak = hand_.Los(viewport().NaarTwips(e->position())); });
    if (zak) NaDrop(voorwerp, *zak);
    setCursor(Qt::ArrowCursor);
}

int Spelscherm::GefocustPlaatje() const {
    for (std::size_t i = 0; i < plaatjes.size(); ++i)
        if (plaatjes[i] == focusWidget()) return static_cast<int>(i);
    return -1;
}

void Spelscherm::FocusOpPlaatje(std::optional<int> i) {
    if (i) plaatjes[static_cast<std::size_t>(*i)]->setFocus(Qt::TabFocusReason);
}

void Spelscherm::NaarPlaatjeOfKnop(int van) {
    if (const auto i = ronde_.VolgendInKolom(van, 1)) {
        FocusOpPlaatje(i);
    } else if (knopJuist->isVisible() && knopJuist->isEnabled()) {
        // Every picture is in a bag: "Juist ?" is next. The key that dropped the last picture,
        // pressed twice, does not check the round at once.
        knopJuist->setFocus(Qt::TabFocusReason);
    }
}

void Spelscherm::keyPressEvent(QKeyEvent* e) {
    toetsenbord_ = true;
    const int toets = e->key();
    const int kies = KiesToets(toets);
    const int cijfer = toets >= Qt::Key_1 && toets <= Qt::Key_3 ? toets - Qt::Key_1 : -1;   // a bag
    const bool pijl = toets == Qt::Key_Up || toets == Qt::Key_Down;
    // A key held down lifts or drops once, not over and over; a key pressed twice in a hurry
    // counts once.
    if ((kies || cijfer >= 0 || toets == Qt::Key_Escape) && e->isAutoRepeat()) return;
    if (kies && Haastig(e, Haastwacht::Handeling::Toets(kies))) return;

    if (hand_.toestand() == Hand::Toestand::Opgetild) {
        const int zak = hand_.opgelicht().value_or(0);
        if (toets == Qt::Key_Left || toets == Qt::Key_Right || cijfer >= 0) {
            const int naar = cijfer >= 0 ? cijfer : zak + (toets == Qt::Key_Right ? 1 : -1);
            MetHand([&] { hand_.NaarZak(naar); });
        } else if (kies) {
            const int voorwerp = *hand_.kopie();
            std::optional<int> inZak;
            MetHand([&] { inZak = hand_.LaatVallen(); });
            if (inZak) NaDrop(voorwerp, *inZak);
            NaarPlaatjeOfKnop(voorwerp);
        } else if (toets == Qt::Key_Escape) {
            MetHand([this] { hand_.ZetTerug(); });
        } else {
            e->ignore();
        }
        return;
    }

    const int i = GefocustPlaatje();
    if (i >= 0 && (kies || cijfer >= 0)) {
        MetHand([&] { hand_.TilOp(i, cijfer >= 0 ? cijfer : 0); });
    } else if (i >= 0 && pijl) {
        FocusOpPlaatje(ronde_.VolgendInKolom(i, toets == Qt::Key_Up ? -1 : 1));
    } else if (i < 0 && (pijl || (kies && focusWidget() == this))) {
        // From the screen or a button into the column of pictures.
        if (const auto j = ronde_.VolgendInKolom(toets == Qt::Key_Up ? 0 : -1, toets == Qt::Key_Up ? -1 : 1))
            FocusOpPlaatje(j);
        else if (focusWidget() == this)
            NaarPlaatjeOfKnop(-1);
    } else {
        e->ignore();
    }
}

void Spelscherm::FocusVeranderd(QWidget* oud, QWidget* nieuw) {
    // A keyboard lift belongs to its picture: when the focus leaves it, the lift goes back.
    if (hand_.toestand() == Hand::Toestand::Opgetild && oud == plaatjes[static_cast<std::size_t>(*hand_.kopie())] &&
        nieuw != oud)
        MetHand([this] { hand_.ZetTerug(); });
}
