#include "game/speltekening.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/hand.h"
#include "game/indeling.h"
#include "game/merktekens.h"
#include "game/ronde.h"
#include "platform/beeldcache.h"
#include "platform/maximaalscherm.h"

using namespace indeling;

namespace {

enum class Deel {
    IcoonPaneel,
    Opdracht,
    ScoreKop,
    MaxScore,
    Score,
    ScoreOp,
    ZakBeeld,
    LijnOnder,
    LijnRechts,
    ZakLabel,
    Voorwerp,
    Vakje,
    Licht,
    Turf
};

struct Stap {
    Deel deel;
    int zak = 0;      // the bag, for what belongs to one
    int nummer = 0;   // the picture, or the slot in the bag
};

// The drawing list, back to front. The instruction lies behind the bags, the counts and
// tallies over them; the vakjes of a bag overlap by a pixel, each under the one above it; a lit
// bag shines over its pictures and under its tally.
constexpr auto Tekenvolgorde = std::to_array<Stap>({
    {Deel::IcoonPaneel},    {Deel::Opdracht},       {Deel::ScoreKop},       {Deel::MaxScore},    {Deel::Score},
    {Deel::ScoreOp},        {Deel::ZakBeeld, 0},    {Deel::LijnOnder},      {Deel::LijnRechts},  {Deel::ZakBeeld, 1},
    {Deel::ZakBeeld, 2},    {Deel::ZakLabel, 0},    {Deel::ZakLabel, 1},    {Deel::ZakLabel, 2}, {Deel::Voorwerp, 0, 1},
    {Deel::Voorwerp, 0, 2}, {Deel::Voorwerp, 0, 3}, {Deel::Voorwerp, 0, 4}, {Deel::Vakje, 0, 3}, {Deel::Vakje, 0, 2},
    {Deel::Vakje, 0, 1},    {Deel::Vakje, 0, 0},    {Deel::Voorwerp, 0, 0}, {Deel::Licht, 0},    {Deel::Vakje, 0, 4},
    {Deel::Vakje, 1, 4},    {Deel::Vakje, 1, 3},    {Deel::Vakje, 1, 2},    {Deel::Vakje, 1, 1}, {Deel::Vakje, 1, 0},
    {Deel::Vakje, 2, 4},    {Deel::Vakje, 2, 3},    {Deel::Vakje, 2, 2},    {Deel::Vakje, 2, 1}, {Deel::Vakje, 2, 0},
    {Deel::Licht, 1},       {Deel::Licht, 2},       {Deel::Turf, 0},        {Deel::Turf, 1},     {Deel::Turf, 2},
});

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

// The instruction, the bags and the frame line behind them stand still all game: they make up
// the prepared bags' area.
constexpr bool InZakkenlaag(Deel deel) {
    return deel == Deel::Opdracht || deel == Deel::ZakBeeld || deel == Deel::LijnRechts;
}

// Where a label may leave pixels: its box, with room for the tails of its letters all round,
// and a label that grows with its text may run on to the right edge.
TwipRect LabelRuimte(const LabelOntwerp& label) {
    const int m = static_cast<int>(label.punten * 20);   // one em, in twips
    TwipRect r{label.plaats.x - m, label.plaats.y - m, label.plaats.b + 2 * m, label.plaats.h + 2 * m};
    if (label.maat == Maat::NaarTekst) r.b = std::max(r.b, Ontwerp.x + Ontwerp.b - r.x);
    return r;
}

TwipRect Samen(const TwipRect& a, const TwipRect& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.b, b.x + b.b) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

TwipRect Lijnvlak(const TwipRect& lijn) {
    return {std::min(lijn.x, lijn.x + lijn.b), std::min(lijn.y, lijn.y + lijn.h), std::abs(lijn.b), std::abs(lijn.h)};
}

// Where a step of the drawing list may leave pixels, with a few pixels to spare for pens and
// soft edges.
QRectF Stapvlak(const Stap& stap, const Viewport& vp) {
    const auto z = static_cast<std::size_t>(stap.zak);
    const TwipRect plaats = [&]() -> TwipRect {
        switch (stap.deel) {
            case Deel::IcoonPaneel:
                return IcoonPaneel;
            case Deel::Opdracht:
                return LabelRuimte(Opdracht);
            case Deel::ScoreKop:
                return LabelRuimte(ScoreKop);
            case Deel::MaxScore:
                return LabelRuimte(MaxScore);
            case Deel::Score:
                return LabelRuimte(Score);
            case Deel::ScoreOp:
                return LabelRuimte(ScoreOp);
            case Deel::ZakBeeld:
                return ZakBeelden[z];
            case Deel::LijnOnder:
                return Lijnvlak(LijnOnder);
            case Deel::LijnRechts:
                return Lijnvlak(LijnRechts);
            case Deel::ZakLabel:
                return LabelRuimte(ZakLabels[z]);
            case Deel::Voorwerp:
                return Voorwerpen[static_cast<std::size_t>(stap.nummer)];
            case Deel::Vakje: {
                const TwipRect vakje = VakjeVlak(stap.zak, stap.nummer);
                return Samen(vakje, Merkstrook(vakje));
            }
            case Deel::Licht:
                return Valvlakken[z];
            case Deel::Turf:
                return LabelRuimte(Turven[z]);
        }
        return Ontwerp;
    }();
    const double rand = 4 + vp.Pixels(3);
    return vp.NaarPixels(plaats).adjusted(-rand, -rand, rand, rand);
}

// The part of the screen a painter draws now, in its own coordinates; empty when it draws all.
QRegion Tekenvlak(QPainter& p) {
    if (p.hasClipping()) return p.clipBoundingRect().toAlignedRect();
    const QRegion apparaat = p.paintEngine() ? p.paintEngine()->systemClip() : QRegion();
    if (apparaat.isEmpty()) return {};
    return p.deviceTransform().inverted().map(apparaat);
}

// A label drawn once into a picture of its own: its box and the tails of its last line, which
// the painter lets hang below it. Old texts are let go now and then.
auto BereidLabelVoor(Voorbereid& v, const Viewport& vp, qreal dpr, const LabelOntwerp& label, const QString& tekst) {
    if (v.labels.size() > 24) v.labels.clear();
    Voorbereid::Label klaar;
    const QFontMetricsF maten(Arial(label.punten, label.vet, vp, label.onderstreept));
    klaar.vlak = vp.NaarPixels(label.plaats).adjusted(0, 0, 0, maten.descent() + 1).toAlignedRect();
    klaar.beeld = QImage(klaar.vlak.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    klaar.beeld.setDevicePixelRatio(dpr);
    klaar.beeld.fill(Qt::transparent);
    QPainter q(&klaar.beeld);
    q.setRenderHint(QPainter::Antialiasing);
    q.translate(-klaar.vlak.topLeft());
    TekenLabel(q, vp, label, tekst);
    return v.labels.insert_or_assign({&label, tekst}, std::move(klaar)).first;
}

struct Tekenaar {
    QPainter& p;
    const Viewport& vp;
    Beeldcache& beelden;
    const std::filesystem::path& beeldMap;
    const Ronde& ronde;
    const Hand& hand;
    bool foutenTonen;
    Voorbereid* voorbereid = nullptr;

    void Beeld(const std::string& naam, const TwipRect& plaats) {
        beelden.Teken(p, beeldMap / naam, vp.NaarPixels(plaats));
    }
    void Lijn(const TwipRect& lijn) {
        p.setPen(QPen(Qt::black, vp.Pixels(2), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(vp.NaarPixels(lijn.x, lijn.y), vp.NaarPixels(lijn.x + lijn.b, lijn.y + lijn.h));
    }
    void Licht(int zak) {
        if (hand.opgelicht() != zak) return;
        // The bag a picture would fall into lights up softly.
        const QRectF r = vp.NaarPixels(Valvlakken[static_cast<std::size_t>(zak)]);
        if (!voorbereid) {
            TekenLicht(p, r);
            return;
        }
        // Made once when the bag lights up: a frame of a drag over it then only blends the strip
        // it repaints, where the shape drawn anew would cost the whole bag.
        // Room for the rim, which lies half outside the shape.
        const double rand = vp.Pixels(3);
        const QRect vlak = r.adjusted(-rand, -rand, rand, rand).toAlignedRect();
        if (voorbereid->lichtZak != zak) {
            const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
            voorbereid->licht = QImage(vlak.size() * dpr, QImage::Format_ARGB32_Premultiplied);
            voorbereid->licht.setDevicePixelRatio(dpr);
            voorbereid->licht.fill(Qt::transparent);
            QPainter licht(&voorbereid->licht);
            licht.setRenderHint(QPainter::Antialiasing);
            licht.translate(-vlak.topLeft());
            TekenLicht(licht, r);
            voorbereid->lichtZak = zak;
        }
        p.drawImage(vlak.topLeft(), voorbereid->licht);
    }
    // A count, a tally or the score: drawn straight away when its text is new (a tally after a
    // drop), prepared when it is drawn again unchanged, then copied.
    void Label(const LabelOntwerp& label, const QString& tekst) {
        if (!voorbereid || label.maat != Maat::Terugloop || tekst.isEmpty()) {
            TekenLabel(p, vp, label, tekst);
            return;
        }
        auto klaar = voorbereid->labels.find({&label, tekst});
        if (klaar == voorbereid->labels.end()) {
            QString& getoond = voorbereid->getoond[&label];
            if (getoond != tekst) {
                getoond = tekst;
                TekenLabel(p, vp, label, tekst);
                return;
            }
            klaar = BereidLabelVoor(*voorbereid, vp, p.device() ? p.device()->devicePixelRatioF() : 1.0, label, tekst);
        }
        voorbereid->getoond[&label] = tekst;
        p.drawImage(klaar->second.vlak.topLeft(), klaar->second.beeld);
    }
    void TekenLicht(QPainter& q, const QRectF& r) const {
        const double straal = vp.Pixels(10);
        q.setPen(QPen(QColor(255, 255, 160, 220), vp.Pixels(3)));
        q.setBrush(QColor(255, 255, 255, 60));
        q.drawRoundedRect(r.adjusted(2, 2, -2, -2), straal, straal);
    }
    void Vakje(int zak, int slot) {
        const auto& vakje = ronde.zak(zak).vakjes[static_cast<std::size_t>(slot)];
        const Weergave weergave = Toon(vakje, foutenTonen);
        if (!vakje.voorwerp || weergave == Weergave::Verborgen) return;
        const TwipRect plaats = VakjeVlak(zak, slot);
        const Voorwerp& voorwerp = ronde.voorwerp(*vakje.voorwerp);
        if (weergave == Weergave::MetVinkje) {
            Beeld(BeeldNaam(voorwerp), plaats);
            TekenOordeel(p, vp.NaarPixels(Vinkvlak(plaats)), true);
            return;
        }
        TekenKaart(p, vp.NaarPixels(plaats), vp.Pixels(8));
        Beeld(BeeldNaam(voorwerp), plaats);
        TekenOordeel(p, vp.NaarPixels(Kruisvlak(plaats)), false);
        if (const std::optional<int> juist = ronde.JuisteZak(*vakje.voorwerp))
            TekenBord(p, vp, vp.NaarPixels(Bordvlak(plaats)), ZakKleuren[static_cast<std::size_t>(*juist)],
                      voorwerp.aantal);
    }
    void ScoreLabel(const LabelOntwerp& label, const QString& tekst) {
        // The score line shows once the round is checked.
        if (ronde.fase() == Fase::Nagekeken) Label(label, tekst);
    }

    void Teken(const Stap& stap) {
        const auto z = static_cast<std::size_t>(stap.zak);
        switch (stap.deel) {
            case Deel::IcoonPaneel:
                p.setPen(QPen(Qt::black, vp.Pixels(1)));
                p.setBrush(Kleur(BleekGeel));
                p.drawRect(vp.NaarPixels(IcoonPaneel));
                break;
            case Deel::Opdracht:
                TekenLabel(p, vp, Opdracht, QStringLiteral("Sleep de voorwerpen tot in de juiste zak."));
                break;
            case Deel::ScoreKop:
                ScoreLabel(ScoreKop, QStringLiteral("JE SCORE IS"));
                break;
            case Deel::MaxScore:
                ScoreLabel(MaxScore, QStringLiteral("10"));
                break;
            case Deel::Score:
                ScoreLabel(Score, QString::number(ronde.score()));
                break;
            case Deel::ScoreOp:
                ScoreLabel(ScoreOp, QStringLiteral("op"));
                break;
            case Deel::ZakBeeld:
                Beeld(ZakBeeldNaam(stap.zak), ZakBeelden[z]);
                break;
            case Deel::LijnOnder:
                Lijn(LijnOnder);
                break;
            case Deel::LijnRechts:
                Lijn(LijnRechts);
                break;
            case Deel::ZakLabel:
                Label(ZakLabels[z], Tekst(AantalTekst(ronde.zak(stap.zak).aantal)));
                break;
            case Deel::Voorwerp:
                if (const Voorwerp& v = ronde.voorwerp(stap.nummer); !v.inZak) {
                    const TwipRect& plaats = Voorwerpen[static_cast<std::size_t>(stap.nummer)];
                    Beeld(BeeldNaam(v), plaats);
                    // Left in the column at the check: it scored nothing, and its frame says so.
                    if (ronde.fase() == Fase::Nagekeken) TekenLaten(p, vp.NaarPixels(plaats), vp.Pixels(3));
                }
                break;
            case Deel::Vakje:
                Vakje(stap.zak, stap.nummer);
                break;
            case Deel::Licht:
                Licht(stap.zak);
                break;
            case Deel::Turf:
                Label(Turven[z], Tekst(Turf(ronde.zak(stap.zak))));
                break;
        }
    }
};

}   // namespace

void BereidZakkenVoor(Voorbereid& v, const Viewport& vp, qreal dpr, Beeldcache& beelden,
                      const std::filesystem::path& beeldMap, const Ronde& ronde, const Hand& hand) {
    QRectF vlak;
    for (int z = 0; z < AantalZakken; ++z) vlak |= Stapvlak({Deel::ZakBeeld, z}, vp);
    v.zakkenVlak = vlak.toAlignedRect();
    v.zakken = QImage(v.zakkenVlak.size() * dpr, QImage::Format_RGB32);
    v.zakken.setDevicePixelRatio(dpr);
    v.zakken.fill(Kleur(Schermgrijs));
    QPainter p(&v.zakken);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-v.zakkenVlak.topLeft());
    Tekenaar tekenaar{p, vp, beelden, beeldMap, ronde, hand, true};
    for (const Stap& stap : Tekenvolgorde)
        if (InZakkenlaag(stap.deel)) tekenaar.Teken(stap);
}

void TekenRonde(QPainter& p, const Viewport& vp, Beeldcache& beelden, const std::filesystem::path& beeldMap,
                const Ronde& ronde, const Hand& hand, bool foutenTonen, Voorbereid* voorbereid) {
    Tekenaar tekenaar{p, vp, beelden, beeldMap, ronde, hand, foutenTonen, voorbereid};
    const QRegion alleen = Tekenvlak(p);
    const bool laag = voorbereid && !voorbereid->zakken.isNull();
    bool gelegd = false;
    for (const Stap& stap : Tekenvolgorde) {
        if (laag && InZakkenlaag(stap.deel) && !gelegd) {
            // The prepared bags go where the first of what they hold is drawn, so what comes
            // after them in the list still lies over them.
            p.drawImage(voorbereid->zakkenVlak.topLeft(), voorbereid->zakken);
            gelegd = true;
        }
        const QRect vlak = Stapvlak(stap, vp).toAlignedRect();
        if (!alleen.isEmpty() && !alleen.intersects(vlak)) continue;
        if (laag && InZakkenlaag(stap.deel)) {
            // Only what lies beside the prepared area is still drawn.
            if (voorbereid->zakkenVlak.contains(vlak)) continue;
            p.save();
            p.setClipRegion(QRegion(vlak).subtracted(voorbereid->zakkenVlak), Qt::IntersectClip);
            tekenaar.Teken(stap);
            p.restore();
            continue;
        }
        tekenaar.Teken(stap);
    }
}

void BereidTurfVoor(Voorbereid& v, const Viewport& vp, qreal dpr, const Ronde& ronde, int zak) {
    Zak meer = ronde.zak(zak);
    ++meer.kruisjes;
    const QString tekst = Tekst(Turf(meer));
    if (!v.labels.contains({&Turven[static_cast<std::size_t>(zak)], tekst}))
        BereidLabelVoor(v, vp, dpr, Turven[static_cast<std::size_t>(zak)], tekst);
}

QRectF KopieRect(const Viewport& vp, const Hand& hand) {
    const std::optional<int> kopie = hand.kopie();
    if (!kopie) return {};
    const TwipRect& voorwerp = Voorwerpen[static_cast<std::size_t>(*kopie)];
    const QPointF hoek = hand.kopieHoek();
    return {vp.NaarPixels(hoek.x(), hoek.y()), QSizeF(voorwerp.b, voorwerp.h) * vp.K()};
}

void TekenKopie(QPainter& p, const Viewport& vp, Beeldcache& beelden, const std::filesystem::path& beeldMap,
                const Ronde& ronde, const Hand& hand) {
    const std::optional<int> kopie = hand.kopie();
    if (!kopie) return;
    p.save();
    p.setOpacity(0.6);
    beelden.Teken(p, beeldMap / BeeldNaam(ronde.voorwerp(*kopie)), KopieRect(vp, hand));
    p.restore();
}
