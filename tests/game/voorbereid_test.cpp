// Guards the game screen's prepared pictures: a round drawn from the prepared bags, the prepared
// light and the prepared counts and tallies, and drawn in strips where only what touches a strip
// is drawn at all, shows the very pixels of the round drawn whole and anew, with the shipped
// pictures, at rest, with a lit bag, with tallies and after the check. And the round drawn ahead
// at the check is the one the next deal shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "game/hand.h"
#include "game/indeling.h"
#include "game/ronde.h"
#include "game/speltekening.h"
#include "platform/beeldcache.h"
#include "platform/maximaalscherm.h"
#include "tests/gedeeld/vaste_toeval.h"

namespace {

// The largest difference in any colour channel, and how many pixels differ at all.
std::pair<int, int> Verschil(const QImage& a, const QImage& b) {
    int grootste = 0, pixels = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int d =
                std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
            grootste = std::max(grootste, d);
            pixels += d > 0;
        }
    return {grootste, pixels};
}

enum class Stand { InRust, Licht, Turven, Nagekeken };

TEST(Voorbereid, PreparedAndInStripsTheRoundShowsThePixelsOfTheRoundDrawnAnew) {
    const std::filesystem::path beeldMap = std::filesystem::path(KD_ASSETS) / "Beeld";
    for (const QSize grootte : {QSize(1212, 876), QSize(1920, 1080)}) {
        for (const Stand stand : {Stand::InRust, Stand::Licht, Stand::Turven, Stand::Nagekeken}) {
            SCOPED_TRACE(testing::Message() << grootte.width() << " " << static_cast<int>(stand));
            VasteToeval toeval{0.5, 0.65, 0.0, 0.25, 0.1, 0.1, 0.5, 0.1, 0.5};   // counts 7, 1, 3
            Ronde ronde(toeval);
            ronde.Deel();
            Hand hand(ronde);
            const Viewport vp = Viewport::Passend(grootte, indeling::Ontwerp);
            if (stand != Stand::InRust) {
                // Picture 0 (7) into bag 1 (7), picture 1 (7) into bag 3 (3).
                ronde.LaatVallen(0, 0);
                ronde.LaatVallen(1, 2);
            }
            if (stand == Stand::Nagekeken) ronde.Controleer();
            if (stand == Stand::Licht) hand.TilOp(3, 1);

            const auto teken = [&](Voorbereid* voorbereid, int strook) {
                QImage beeld(grootte, QImage::Format_RGB32);
                beeld.fill(Kleur(Schermgrijs));
                QPainter p(&beeld);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.setRenderHint(QPainter::Antialiasing);
                Beeldcache beelden;
                if (voorbereid) BereidZakkenVoor(*voorbereid, vp, 1.0, beelden, beeldMap, ronde, hand);
                // Twice, so that the counts and tallies are drawn from their prepared pictures.
                for (int keer = 0; keer < 2; ++keer)
                    for (int y = 0; y < grootte.height(); y += strook) {
                        p.setClipRect(QRect(0, y, grootte.width(), strook));
                        p.fillRect(QRect(0, y, grootte.width(), strook), Kleur(Schermgrijs));
                        TekenRonde(p, vp, beelden, beeldMap, ronde, hand, true, voorbereid);
                    }
                return beeld;
            };
            const QImage anew = teken(nullptr, grootte.height());
            Voorbereid heel, stroken;
            const auto [verschil, pixels] = Verschil(anew, teken(&heel, grootte.height()));
            EXPECT_LE(verschil, 2) << "prepared, drawn whole: " << pixels << " pixels differ";
            const auto [verschilStroken, pixelsStroken] = Verschil(anew, teken(&stroken, 37));
            EXPECT_LE(verschilStroken, 2) << "prepared, drawn in strips: " << pixelsStroken << " pixels differ";
        }
    }
}

TEST(Voorbereid, TheRoundDrawnAheadIsTheOneTheNextDealShows) {
    const auto deel = [](bool vooruit) {
        VasteToeval toeval{0.5, 0.65, 0.0,  0.25, 0.1, 0.1, 0.5,  0.1, 0.5,
                           0.9, 0.3,  0.05, 0.75, 0.6, 0.2, 0.95, 0.4, 0.8};
        Ronde ronde(toeval);
        ronde.Deel();
        const Voorwerp eerste = ronde.voorwerp(0);
        if (vooruit) {
            EXPECT_FALSE(ronde.volgende());
            ronde.TrekVooruit();
            ronde.TrekVooruit();   // drawn once
            EXPECT_EQ(ronde.voorwerp(0).soort, eerste.soort) << "this round stays as it is";
            EXPECT_EQ(ronde.voorwerp(0).aantal, eerste.aantal);
        }
        const auto volgende = ronde.volgende();
        ronde.Deel();
        std::vector<std::pair<int, int>> rond;
        for (int i = 0; i < AantalVoorwerpen; ++i) {
            rond.emplace_back(ronde.voorwerp(i).soort, ronde.voorwerp(i).aantal);
            if (volgende) {
                EXPECT_EQ((*volgende)[static_cast<std::size_t>(i)].soort, ronde.voorwerp(i).soort);
                EXPECT_EQ((*volgende)[static_cast<std::size_t>(i)].aantal, ronde.voorwerp(i).aantal);
            }
        }
        for (int z = 0; z < AantalZakken; ++z) rond.emplace_back(-1, ronde.zak(z).aantal);
        EXPECT_FALSE(ronde.volgende()) << "dealt: nothing drawn ahead any more";
        return rond;
    };
    EXPECT_EQ(deel(true), deel(false)) << "drawing ahead deals what dealing then would have";
}

}   // namespace
