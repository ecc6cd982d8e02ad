#include "game/hand.h"

#include <algorithm>

#include "game/indeling.h"
#include "game/ronde.h"

namespace {

QPointF Hoek(int voorwerp) {
    const TwipRect& r = indeling::Voorwerpen.at(static_cast<std::size_t>(voorwerp));
    return {static_cast<double>(r.x), static_cast<double>(r.y)};
}

}   // namespace

std::optional<int> Hand::ZakOnder(QPointF punt) {
    for (int z = 0; z < AantalZakken; ++z)
        if (indeling::Valvlakken[static_cast<std::size_t>(z)].Bevat(punt.x(), punt.y())) return z;
    return std::nullopt;
}

std::optional<int> Hand::VoorwerpOnder(QPointF punt) const {
    for (const int i : {0, 4, 3, 2, 1})   // the first picture lies in front of the others
        if (!ronde_.voorwerp(i).inZak && indeling::Voorwerpen[static_cast<std::size_t>(i)].Bevat(punt.x(), punt.y()))
            return i;
    return std::nullopt;
}

std::optional<int> Hand::kopie() const {
    if (toestand_ == Toestand::InRust) return std::nullopt;
    return voorwerp_;
}

QPointF Hand::kopieHoek() const { return toestand_ == Toestand::Terugglijden ? terug_ : wijzer_ - greep_; }

bool Hand::Druk(QPointF punt) {
    // A mouse or a finger may take over halfway through a keyboard lift: the lift goes back.
    if (toestand_ == Toestand::Opgetild) ZetTerug();
    const std::optional<int> i = VoorwerpOnder(punt);
    if (!i) return false;
    toestand_ = Toestand::Slepen;
    voorwerp_ = *i;
    wijzer_ = punt;
    greep_ = punt - Hoek(*i);
    opgelicht_.reset();
    return true;
}

void Hand::Beweeg(QPointF punt) {
    // The pointer wandering over the screen does not carry a keyboard lift along.
    if (toestand_ != Toestand::Slepen) return;
    wijzer_ = punt;
    opgelicht_ = ZakOnder(punt);
}

std::optional<int> Hand::Los(QPointF punt) {
    if (toestand_ != Toestand::Slepen) return std::nullopt;
    wijzer_ = punt;
    opgelicht_ = ZakOnder(punt);
    if (opgelicht_) return LaatVallen();
    ZetTerug();
    return std::nullopt;
}

void Hand::TilOp(int voorwerp, int zak) {
    if (voorwerp < 0 || voorwerp >= AantalVoorwerpen || ronde_.voorwerp(voorwerp).inZak) return;
    toestand_ = Toestand::Opgetild;
    voorwerp_ = voorwerp;
    const TwipRect& r = indeling::Voorwerpen[static_cast<std::size_t>(voorwerp)];
    greep_ = QPointF(r.b / 2.0, r.h / 2.0);
    NaarZak(zak);
}

void Hand::NaarZak(int zak) {
    if (toestand_ != Toestand::Opgetild) return;
    // The copy hangs over the middle of the bag, and that bag lights up as under the pointer.
    const int z = std::clamp(zak, 0, AantalZakken - 1);
    const TwipRect& vlak = indeling::Valvlakken[static_cast<std::size_t>(z)];
    wijzer_ = QPointF(vlak.x + vlak.b / 2.0, vlak.y + vlak.h / 2.0);
    opgelicht_ = z;
}

std::optional<int> Hand::LaatVallen() {
    if ((toestand_ != Toestand::Slepen && toestand_ != Toestand::Opgetild) || !opgelicht_) return std::nullopt;
    const int zak = *opgelicht_;
    toestand_ = Toestand::InRust;
    opgelicht_.reset();
    if (!ronde_.LaatVallen(voorwerp_, zak)) return std::nullopt;
    return zak;
}

void Hand::ZetTerug() {
    if (toestand_ != Toestand::Slepen && toestand_ != Toestand::Opgetild) return;
    // The copy glides back from where it is to its picture and vanishes.
    van_ = terug_ = kopieHoek();
    naar_ = Hoek(voorwerp_);
    toestand_ = Toestand::Terugglijden;
    opgelicht_.reset();
}

void Hand::Glijd(double fractie) {
    if (toestand_ == Toestand::Terugglijden) terug_ = van_ + (naar_ - van_) * fractie;
}

void Hand::Geland() {
    if (toestand_ == Toestand::Terugglijden) toestand_ = Toestand::InRust;
}

void Hand::Leeg() {
    toestand_ = Toestand::InRust;
    opgelicht_.reset();
}
