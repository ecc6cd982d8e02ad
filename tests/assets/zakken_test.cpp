// Checks of the shipped bags: where the game writes the count and the tally and shows the dropped
// pictures the cloth is opaque and dark enough for both colours, the tops let the instruction line
// show through, and the three bags are clearly told apart.
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "game/indeling.h"
#include "platform/twips.h"
#include "screens/einde_indeling.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/assets/beeldhulp.h"

using namespace beeldhulp;

namespace {

// ---------------------------------------------------------------------------------------
// The game writes the yellow count and the red tally on the bag and shows the dropped
// pictures in its slots: there the body is opaque and dark enough for both colours.

// Where the game puts things on each bag. The instruction line runs behind the tops of the
// bags, so the rows above clearRows stay see-through; zak1 hangs higher on screen.
struct BagLayout {
    const char* bag;
    int clearRows;
    QRect text, tally;
    int slotX, slotW;
};

const BagLayout kBagLayouts[] = {
    {"zak3", 72, QRect(96, 160, 160, 122), QRect(48, 304, 208, 74), 48, 274},
    {"zak2", 72, QRect(112, 160, 160, 122), QRect(64, 304, 208, 74), 80, 242},
    {"zak1", 88, QRect(112, 160, 160, 122), QRect(64, 304, 208, 74), 80, 242},
};

struct BagArea {
    std::string bag;
    std::string what;
    QRect rect;
};

std::vector<BagArea> allBagAreas() {
    std::vector<BagArea> cases;
    for (const BagLayout& l : kBagLayouts) {
        const auto gif = [](QRect r) { return QRect(r.topLeft() * S, r.size() * S); };
        cases.push_back({l.bag, "count", gif(l.text)});
        cases.push_back({l.bag, "tally", gif(l.tally)});
        int slot = 1;
        for (int y : {416, 528, 640, 752, 864})
            cases.push_back({l.bag, "slot" + std::to_string(slot++), gif(QRect(l.slotX, y, l.slotW, 114))});
    }
    return cases;
}

void PrintTo(const BagArea& c, std::ostream* os) { *os << c.bag << ".gif " << c.what; }

class BagBody : public ::testing::TestWithParam<BagArea> {};

TEST_P(BagBody, IsPlainOpaqueAndDarkEnoughForYellowAndRedText) {
    const BagArea& c = GetParam();
    const QImage image = loadImage("Beeld/" + QString::fromStdString(c.bag) + ".gif");
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.rect().contains(c.rect)) << "area lies outside the picture";
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb body = image.pixel(c.rect.center());
    const int seam = image.height() - 4 * S;   // the bag stands on its bottom seam
    int bad = 0;
    int patterned = 0;
    for (int y = c.rect.top(); y <= c.rect.bottom(); ++y) {
        for (int x = c.rect.left(); x <= c.rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool ok = qAlpha(p) == 255 && contrast(p, yellow) >= 3.0 && contrast(p, red) >= 3.0;
            if (!ok && bad++ == 0)
                ADD_FAILURE() << "pixel " << x << "," << y << " alpha " << qAlpha(p) << " contrast with yellow "
                              << contrast(p, yellow) << ", with red " << contrast(p, red);
            if (p != body && y < seam && patterned++ == 0)
                ADD_FAILURE() << "pixel " << x << "," << y << " differs from the plain body colour";
        }
    }
    EXPECT_EQ(bad, 0) << "pixels too light or see-through";
    EXPECT_EQ(patterned, 0) << "pixels of a pattern or decoration";
}

INSTANTIATE_TEST_SUITE_P(Beeld, BagBody, ::testing::ValuesIn(allBagAreas()),
                         [](const auto& info) { return info.param.bag + "_" + info.param.what; });

void PrintTo(const BagLayout& c, std::ostream* os) { *os << c.bag << ".gif"; }

class BagTop : public ::testing::TestWithParam<BagLayout> {};

TEST_P(BagTop, LetsTheInstructionLineShowThrough) {
    const BagLayout& c = GetParam();
    const QImage image = loadImage(QStringLiteral("Beeld/%1.gif").arg(QLatin1String(c.bag)));
    ASSERT_FALSE(image.isNull());
    const int clearRows = c.clearRows * S;
    ASSERT_LT(clearRows, image.height());
    int seen = 0;
    for (int y = 0; y < clearRows; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0 && seen++ == 0)
                ADD_FAILURE() << "pixel " << x << "," << y << " hides the instruction line";
    EXPECT_EQ(seen, 0) << "pixels drawn in the top " << clearRows << " rows";
}

INSTANTIATE_TEST_SUITE_P(Beeld, BagTop, ::testing::ValuesIn(kBagLayouts),
                         [](const auto& info) { return std::string(info.param.bag); });

// The three bags must not look alike: their body colours differ clearly.
TEST(Bags, HaveClearlyDifferentColours) {
    std::vector<QColor> bodies;
    for (const char* bag : {"zak3", "zak2", "zak1"}) {
        const QImage image = loadImage(QStringLiteral("Beeld/%1.gif").arg(QLatin1String(bag)));
        ASSERT_FALSE(image.isNull()) << bag;
        bodies.push_back(QColor(image.pixel(150 * S, 600 * S)));
        // The sign of a wrong picture shows the bag it belonged to in the cloth's own colour.
        const QColor kleur(indeling::ZakKleuren[bodies.size() - 1]);
        EXPECT_LE(std::abs(bodies.back().red() - kleur.red()) + std::abs(bodies.back().green() - kleur.green()) +
                      std::abs(bodies.back().blue() - kleur.blue()),
                  12)
            << bag << " is " << bodies.back().name().toStdString() << ", the game says " << kleur.name().toStdString();
    }
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            const int hueDistance = std::abs(bodies[i].hue() - bodies[j].hue());
            EXPECT_GE(std::min(hueDistance, 360 - hueDistance), 60) << "bags " << i << " and " << j;
        }
}

}   // namespace
