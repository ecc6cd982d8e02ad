#include "game/spelscherm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVariantAnimation>

#include "game/gereedschap.h"
#include "game/indeling.h"
#include "game/muziekpaneel.h"
#include "game/pictogram.h"
#include "game/spelplekken.h"
#include "game/spelweergave.h"
#include "platform/focusring.h"
#include "platform/meldingen.h"
#include "platform/plek.h"
#include "platform/toetsenwacht.h"
#include "sound/zinnen.h"

using namespace indeling;

template <typename Actie>
void Spelscherm::MetHand(Actie actie) {
    const std::optional<int> lichtVoor = hand_.opgelicht();
    const bool gleed = hand_.toestand() == Hand::Toestand::Terugglijden;
    actie();
    weergave_->HandVeranderd(lichtVoor);
    if (lichtVoor != hand_.opgelicht()) ZegBoven();
    const bool glijdt = hand_.toestand() == Hand::Toestand::Terugglijden;
    if (glijdt && !gleed)
        terugglijden_->start();
    else if (!glijdt && gleed)
        terugglijden_->stop();
}

Spelscherm::Spelscherm(const Diensten& diensten, Achtergrondmuziek& muziek, QWidget* ouder)
    : MaximaalScherm(QStringLiteral("Spelscherm"), Ontwerp, ouder),
      ronde_(diensten.toeval),
      hand_(ronde_),
      ring_(new FocusRing(this)),
      toetsen_(new Toetsenwacht(this)),
      terugglijden_(new QVariantAnimation(this)),
      verteller_(diensten.spreker, QApplication::doubleClickInterval()),
      hangklok_(new QTimer(this)),
      foutenTonen_(diensten.keuzes.foutenTonen),
      weergave_(new Spelweergave(*this, beelden_, diensten.programmaMap / "Beeld", ronde_, hand_,
                                 diensten.keuzes.foutenTonen)) {
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // A screen reader names the window by the game, not by the title as it turns.
    setAccessibleName(windowTitle().simplified());
    setAccessibleDescription(QString::fromStdString(Woorden(ZegOpdracht())));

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
    ZetTabVolgorde();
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
    connect(hangklok_, &QTimer::timeout, this, [this] { verteller_.Tik(invoer_.Nu()); });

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

void Spelscherm::ZetTabVolgorde() {
    // Tab runs through the pictures, the round's buttons, the icons and the open tune panel;
    // the ring shows where. The adults' icon comes last, so that a child's Tab and Enter after
    // the round never open the usage agreement.
    QWidget* vorige = plaatjes[0];
    auto volgt = [&vorige](QWidget* w) {
        setTabOrder(vorige, w);
        vorige = w;
    };
    for (std::size_t i = 1; i < plaatjes.size(); ++i) volgt(plaatjes[i]);
    volgt(knopJuist);
    volgt(knopNogEens);
    for (Pictogram* icoon : gereedschap->iconen)
        if (icoon != gereedschap->iconen[Gereedschap::Info]) volgt(icoon);
    volgt(gereedschap->iconen[Gereedschap::Info]);
    for (QRadioButton* optie : gereedschap->paneel->opties) volgt(optie);
    volgt(gereedschap->paneel->ok);
    for (QWidget* w : plaatjes) ring_->Volg(w);
    for (QWidget* w : {static_cast<QWidget*>(knopJuist), static_cast<QWidget*>(knopNogEens)}) ring_->Volg(w);
    for (Pictogram* icoon : gereedschap->iconen) ring_->Volg(icoon);
}

void Spelscherm::NieuweRonde() {
    MetHand([this] { hand_.Leeg(); });
    setCursor(Qt::ArrowCursor);
    ronde_.Deel();
    verteller_.NieuweRonde();
    qCDebug(MeldingRonde) << "dealt: bags" << ronde_.zak(0).aantal << ronde_.zak(1).aantal << ronde_.zak(2).aantal;
    weergave_->NieuweRonde();
    titel_.Begin();
    ToonKnoppen();
    emit RondeGedeeld();
}

void Spelscherm::Juist() {
    const bool alNagekeken = ronde_.fase() == Fase::Nagekeken;
    ronde_.Controleer();
    // The round just checked is kept and teaches the dealer before the next one is drawn.
    if (!alNagekeken) emit Nagekeken();
    // While the child looks at the score, the next round is drawn and its pictures are read, so
    // "Nog eens" deals at once.
    ronde_.TrekVooruit();
    weergave_->Nagekeken();
    const int score = ronde_.score();
    knopNogEens->setAccessibleDescription(QString::fromStdString(Woorden(ZegScore(score))));
    ToonKnoppen();
    update();
    if (alNagekeken) return;
    invoer_.Nagekeken();
    qCDebug(MeldingRonde) << "checked: score" << score;
    verteller_.Nagekeken(score);
    if (score == 10) weergave_->Juich();
}

void Spelscherm::Welkom() {
    // The round lay under the name prompt: the child sees it from now on.
    ronde_.Getoond();
    verteller_.Opdracht();
}

void Spelscherm::ZetDeler(std::function<std::optional<Deling>()> deler) {
    ronde_.ZetDeler(std::move(deler));
    // Nothing dropped yet: the round on the screen can still be one that fits the child.
    bool aangeraakt = ronde_.fase() == Fase::Nagekeken;
    for (int i = 0; i < AantalVoorwerpen; ++i) aangeraakt = aangeraakt || ronde_.voorwerp(i).inZak;
    if (!aangeraakt) NieuweRonde();
}

void Spelscherm::ZegBoven() {
    const std::optional<int> zak = hand_.opgelicht();
    const int aantal = zak ? ronde_.zak(*zak).aantal : 0;
    if (hand_.toestand() == Hand::Toestand::Opgetild && zak) {
        verteller_.OptillenBoven(aantal);
        return;
    }
    const bool sleept = hand_.toestand() == Hand::Toestand::Slepen;
    verteller_.Boven(sleept ? zak : std::nullopt, aantal, invoer_.Nu());
    if (sleept && zak)
        hangklok_->start();
    else
        hangklok_->stop();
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
        if (const auto eerste = ronde_.VolgendInKolom(-1, 1); invoer_.toetsenbord() && eerste)
            FocusOpPlaatje(eerste);
        else
            setFocus(Qt::OtherFocusReason);
    }
    ToonPlekken();
}

void Spelscherm::ToonPlekken() { ZetPlekken(plaatjes, zakken, ronde_, viewport(), foutenTonen_); }

void Spelscherm::TitelTik() {
    titel_.Draai();
    setWindowTitle(QString::fromStdString(titel_.tekst()));
    gereedschap->ToonMuziek();   // a tune that ended by itself
}

bool Spelscherm::eventFilter(QObject* object, QEvent* e) {
    // "Juist ?" and "Nog eens" share one place: the rest of a double click on one, or a key
    // pressed twice, must not press the other that appears under it.
    switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* toets = static_cast<QKeyEvent*>(e);
            const std::optional<Toetsdruk> druk = invoer_.Toets(toets);
            if (!druk) return VanToets(toets->key()).verb == Verb::Kies;
            return object == knopNogEens && druk->verb == Verb::Kies && invoer_.InRust(toets);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* druk = static_cast<QInputEvent*>(e);
            return !invoer_.Klik(druk) || (object == knopNogEens && invoer_.InRust(druk));
        }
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
    ToonPlekken();
    ring_->ZetDikte(vp.Pixels(5));
    gereedschap->Plaats(vp);
    weergave_->Geplaatst();
}

void Spelscherm::paintEvent(QPaintEvent* e) { weergave_->Teken(e, *ring_); }

void Spelscherm::Teken(QPainter& p) { weergave_->TekenRonde(p); }

void Spelscherm::NaDrop(int voorwerp, std::optional<int> zak) {
    if (!zak) return;
    qCDebug(MeldingRonde) << "picture" << voorwerp << "fell into bag" << *zak;
    weergave_->Gevallen(voorwerp, *zak);
    ToonPlekken();
    emit Gevallen(voorwerp, *zak);
}

void Spelscherm::mousePressEvent(QMouseEvent* e) {
    invoer_.Muis();
    bool genomen = false;
    const QPointF punt = viewport().NaarTwips(e->position());
    MetHand([&] { genomen = hand_.Druk(punt); });
    if (genomen) {
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    // A child who cannot read touches a count or the instruction and hears it.
    const Spelinvoer::Tijdstip t = invoer_.Wanneer(e);
    verteller_.ZetDubbelklik(QApplication::doubleClickInterval());
    for (int z = 0; z < AantalZakken; ++z)
        if (ZakLabels[static_cast<std::size_t>(z)].plaats.Bevat(punt.x(), punt.y()))
            verteller_.LabelAangeraakt(z, ronde_.zak(z).aantal, t.ms, t.eigen);
    // After the check a wrong picture says the count it belonged to, as that bag's label would.
    for (int i = 0; i < AantalVoorwerpen; ++i) {
        const auto ligt = ronde_.Ligt(i);
        const auto juist = ronde_.JuisteZak(i);
        if (ligt && juist && VakjeVlak(ligt->zak, ligt->slot).Bevat(punt.x(), punt.y()) &&
            Toon(ronde_.zak(ligt->zak).vakjes[static_cast<std::size_t>(ligt->slot)], foutenTonen_) ==
                Weergave::MetKruis)
            verteller_.LabelAangeraakt(*juist, ronde_.zak(*juist).aantal, t.ms, t.eigen);
    }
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
    NaDrop(voorwerp, zak);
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

bool Spelscherm::Opgetild(const Toetsdruk& druk) {
    const int zak = hand_.opgelicht().value_or(0);
    switch (druk.verb) {
        case Verb::NaarLinks:
        case Verb::NaarRechts:
        case Verb::NaarZak: {
            const int naar = druk.verb == Verb::NaarZak ? druk.zak : zak + (druk.verb == Verb::NaarRechts ? 1 : -1);
            MetHand([&] { hand_.NaarZak(naar); });
            return true;
        }
        case Verb::Kies: {
            const int voorwerp = *hand_.kopie();
            std::optional<int> inZak;
            MetHand([&] { inZak = hand_.LaatVallen(); });
            NaDrop(voorwerp, inZak);
            NaarPlaatjeOfKnop(voorwerp);
            return true;
        }
        case Verb::ZetTerug:
            MetHand([this] { hand_.ZetTerug(); });
            return true;
        default:
            return false;
    }
}

void Spelscherm::keyPressEvent(QKeyEvent* e) {
    const std::optional<Toetsdruk> druk = invoer_.Toets(e);
    if (!druk) return;   // held down, or pressed again in a hurry
    if (hand_.toestand() == Hand::Toestand::Opgetild) {
        if (!Opgetild(*druk)) e->ignore();
        return;
    }
    const Verb verb = druk->verb;
    const bool pijl = verb == Verb::Omhoog || verb == Verb::Omlaag;
    const int i = GefocustPlaatje();
    if (i >= 0 && (verb == Verb::Kies || verb == Verb::NaarZak)) {
        MetHand([&] { hand_.TilOp(i, druk->zak); });
    } else if (i >= 0 && pijl) {
        FocusOpPlaatje(ronde_.VolgendInKolom(i, verb == Verb::Omhoog ? -1 : 1));
    } else if (i < 0 && (pijl || (verb == Verb::Kies && focusWidget() == this))) {
        // From the screen or a button into the column of pictures.
        const bool op = verb == Verb::Omhoog;
        if (const auto j = ronde_.VolgendInKolom(op ? 0 : -1, op ? -1 : 1))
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
