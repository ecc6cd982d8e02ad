#include "game/spelweergave.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include "game/hand.h"
#include "game/indeling.h"
#include "platform/focusring.h"
#include "platform/maximaalscherm.h"

using namespace indeling;

Spelweergave::Spelweergave(MaximaalScherm& scherm, Beeldcache& beelden, std::filesystem::path beeldMap,
                           const Ronde& ronde, const Hand& hand, bool foutenTonen)
    : QObject(&scherm),
      scherm_(scherm),
      beeldMap_(std::move(beeldMap)),
      ronde_(ronde),
      hand_(hand),
      foutenTonen_(foutenTonen),
      beelden_(beelden),
      lichtUit_(new QTimer(this)),
      juichen_(new QVariantAnimation(this)) {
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
}

void Spelweergave::NieuweRonde() {
    StopJuichen();
    // The round's pictures are kept, each looked at again before it shows, so a picture
    // replaced on disk shows next round; so are the prepared bags.
    for (int z = 0; z < AantalZakken; ++z)
        if (StempelVan(beeldMap_ / ZakBeeldNaam(z)) != zakStempels_[static_cast<std::size_t>(z)]) voorbereid_ = {};
    beelden_.Herzie();
    beelden_.Houd(RondeBeelden());
    LeesVooruit();
    scherm_.update();
}

void Spelweergave::Geplaatst() {
    voorbereid_ = {};   // prepared for another size
    geplaatst_ = true;
    LeesVooruit();
    scherm_.update();
}

std::vector<std::filesystem::path> Spelweergave::RondeBeelden() const {
    std::vector<std::filesystem::path> paden;
    // The bags are wanted only until they are prepared.
    if (voorbereid_.zakken.isNull())
        for (int z = 0; z < AantalZakken; ++z) paden.push_back(beeldMap_ / ZakBeeldNaam(z));
    for (int i = 0; i < AantalVoorwerpen; ++i) paden.push_back(beeldMap_ / BeeldNaam(ronde_.voorwerp(i)));
    return paden;
}

void Spelweergave::LeesVooruit() {
    // Not before the window has its size: pictures at another size would be read for nothing.
    if (!geplaatst_) return;
    const Viewport& vp = scherm_.viewport();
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
    beelden_.LeesVooruit(wensen, scherm_.devicePixelRatioF());
}

void Spelweergave::HandVeranderd(std::optional<int> lichtVoor) {
    // The light is prepared while a bag is lit, and let go a while after it went out: handing
    // its memory back costs more than the frame of a drop should.
    if (!hand_.opgelicht() && voorbereid_.lichtZak >= 0 && !lichtUit_->isActive()) lichtUit_->start();
    // Only what changed is drawn again: the bag that lit up or went out, and where the copy
    // was and is.
    if (lichtVoor != hand_.opgelicht()) {
        for (const std::optional<int> z : {lichtVoor, hand_.opgelicht()})
            if (z) Vernieuw(Valvlakken[static_cast<std::size_t>(*z)]);
        // Once this frame is drawn, the tally the drop would show is made ready.
        if (const std::optional<int> z = hand_.opgelicht())
            QTimer::singleShot(0, this, [this, zak = *z] {
                if (hand_.opgelicht() == zak)
                    BereidTurfVoor(voorbereid_, scherm_.viewport(), scherm_.devicePixelRatioF(), ronde_, zak);
            });
    }
    const QRect nieuw = KopieVlak();
    scherm_.update(kopieVlak_.united(nieuw));
    kopieVlak_ = nieuw;
}

void Spelweergave::Gevallen(int voorwerp, int zak) {
    // The picture left its place; its bag shows the tally.
    Vernieuw(Voorwerpen[static_cast<std::size_t>(voorwerp)]);
    Vernieuw(Valvlakken[static_cast<std::size_t>(zak)]);
}

void Spelweergave::Juich() { juichen_->start(); }

void Spelweergave::StopJuichen() {
    juichen_->stop();
    JuichTik(1.0);
}

void Spelweergave::JuichTik(double t) {
    scherm_.update(sterVlak_);
    sterren_ = t < 1.0 ? Sterren(t, scherm_.viewport()) : std::vector<Ster>{};
    sterVlak_ = SterVlak(sterren_);
    scherm_.update(sterVlak_);
}

void Spelweergave::Vernieuw(const TwipRect& deel) {
    scherm_.update(scherm_.viewport().NaarPixels(deel).toAlignedRect().adjusted(-4, -4, 4, 4));
}

QRect Spelweergave::KopieVlak() const {
    return hand_.kopie() ? KopieRect(scherm_.viewport(), hand_).toAlignedRect().adjusted(-2, -2, 2, 2) : QRect();
}

void Spelweergave::Teken(QPaintEvent* e, const FocusRing& ring) {
    // Only the parts that changed are drawn, a few rectangles one at a time: within a plain
    // rectangle the painter copies and blends directly, where a ragged region would make it
    // walk the whole of every picture it touches. Many small parts (the stars) go in one pass.
    QPainter p(&scherm_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto teken = [&](const QRect& deel) {
        p.setRenderHint(QPainter::Antialiasing);
        // The prepared bags cover their own grey.
        for (const QRect& grijs : QRegion(deel).subtracted(voorbereid_.zakkenVlak))
            p.fillRect(grijs, Kleur(Schermgrijs));
        TekenRonde(p);
        ring.Teken(p);
        p.setRenderHint(QPainter::Antialiasing, false);
        TekenKopie(p, scherm_.viewport(), beelden_, beeldMap_, ronde_, hand_);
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

void Spelweergave::TekenRonde(QPainter& p) {
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : scherm_.devicePixelRatioF();
    if (voorbereid_.zakken.isNull() || voorbereid_.zakken.devicePixelRatio() != dpr) {
        for (int z = 0; z < AantalZakken; ++z)
            zakStempels_[static_cast<std::size_t>(z)] = StempelVan(beeldMap_ / ZakBeeldNaam(z));
        BereidZakkenVoor(voorbereid_, scherm_.viewport(), dpr, beelden_, beeldMap_, ronde_, hand_);
        // The prepared bags stand for the bags' own pictures, which would only take memory now.
        beelden_.Houd(RondeBeelden());
    }
    ::TekenRonde(p, scherm_.viewport(), beelden_, beeldMap_, ronde_, hand_, foutenTonen_, &voorbereid_);
}
