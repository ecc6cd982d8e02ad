// Checks of the shipped pictures: the right files at the right sizes, exactly N things in
// the picture of N things laid out like a ten-frame, sharp on a big screen, and the logo and
// tool icons that the screens load. The bags have checks of their own (zakken_test).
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

const char* const kKinds[] = {"boom", "appel", "cd", "huis", "boek", "zon", "bloem", "auto"};

QString objectFile(const std::string& kind, int count) {
    return QStringLiteral("Beeld/%1%2.gif").arg(count).arg(QString::fromStdString(kind));
}

// Bounding boxes of the separate opaque shapes; pixels touching at a corner belong together.
std::vector<QRect> opaqueRegions(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    auto opaque = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 0; };
    std::vector<QRect> regions;
    std::vector<QPoint> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y) * w + x] || !opaque(x, y)) continue;
            QRect box(x, y, 1, 1);
            seen[static_cast<size_t>(y) * w + x] = 1;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box = box.united(QRect(p, QSize(1, 1)));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx;
                        const int ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        char& s = seen[static_cast<size_t>(ny) * w + nx];
                        if (!s && opaque(nx, ny)) {
                            s = 1;
                            stack.push_back({nx, ny});
                        }
                    }
                }
            }
            regions.push_back(box);
        }
    }
    return regions;
}

// Copies grouped into rows, top row first, each row from left to right.
std::vector<std::vector<QRect>> rowsOf(std::vector<QRect> regions) {
    std::sort(regions.begin(), regions.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    std::vector<std::vector<QRect>> rows;
    for (const QRect& r : regions) {
        if (rows.empty() || r.top() > rows.back().front().bottom()) rows.emplace_back();
        rows.back().push_back(r);
    }
    for (auto& row : rows)
        std::sort(row.begin(), row.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return rows;
}

// ---------------------------------------------------------------------------------------
// Every GIF the game loads is there, loads, has its size and a see-through background.

struct GifCase {
    std::string name;
    int width;
    int height;
};

std::vector<GifCase> allGifs() {
    std::vector<GifCase> cases;
    for (const char* kind : kKinds)
        for (int n = 1; n <= 10; ++n) cases.push_back({std::to_string(n) + kind, 386 * S, 178 * S});
    cases.push_back({"zak1", 402 * S, 994 * S});
    cases.push_back({"zak2", 402 * S, 994 * S});
    cases.push_back({"zak3", 386 * S, 978 * S});
    cases.push_back({"zak", 640 * S, 800 * S});
    return cases;
}

void PrintTo(const GifCase& c, std::ostream* os) { *os << c.name << ".gif"; }

class GifFile : public ::testing::TestWithParam<GifCase> {};

TEST_P(GifFile, LoadsAtItsSizeOnATransparentBackground) {
    const GifCase& c = GetParam();
    const QString path = kAssets + QStringLiteral("/Beeld/") + QString::fromStdString(c.name) + ".gif";
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    const QImage image = loadImage("Beeld/" + QString::fromStdString(c.name) + ".gif");
    ASSERT_FALSE(image.isNull()) << "does not load as an image";
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                                QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0)
            << "corner " << corner.x() << "," << corner.y() << " is not see-through";
}

INSTANTIATE_TEST_SUITE_P(Beeld, GifFile, ::testing::ValuesIn(allGifs()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// The picture of N things shows exactly N separate copies, in rows of at most five: the
// first row full before the second, the second starting under the first, the block centred.

struct ObjectCase {
    std::string kind;
    int count;
};

std::vector<ObjectCase> allObjects() {
    std::vector<ObjectCase> cases;
    for (const char* kind : kKinds)
        for (int n = 1; n <= 10; ++n) cases.push_back({kind, n});
    return cases;
}

void PrintTo(const ObjectCase& c, std::ostream* os) { *os << c.count << c.kind << ".gif"; }

class ObjectPicture : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(ObjectPicture, ShowsItsCountAsSeparateCopiesOnATenFrame) {
    const ObjectCase& c = GetParam();
    const QImage image = loadImage(objectFile(c.kind, c.count));
    ASSERT_FALSE(image.isNull());
    const std::vector<QRect> regions = opaqueRegions(image);
    ASSERT_EQ(static_cast<int>(regions.size()), c.count) << "separate shapes in the picture";

    const auto rows = rowsOf(regions);
    ASSERT_EQ(rows.size(), c.count > 5 ? 2u : 1u);
    EXPECT_EQ(static_cast<int>(rows[0].size()), std::min(c.count, 5));

    const int minGap = 6 * S;   // three pixels on a 1920 x 1080 screen, so the copies are easy to tell apart
    for (const auto& row : rows)
        for (size_t i = 1; i < row.size(); ++i)
            EXPECT_GE(row[i].left() - row[i - 1].right() - 1, minGap) << "copies " << i << " and " << i + 1;

    const QRect first = rows[0].front();
    const int left = first.left();
    const int right = image.width() - 1 - rows[0].back().right();
    EXPECT_LE(std::abs(left - right), 4 * S) << "top row is not centred";
    const int top = first.top();
    const int bottom = image.height() - 1 - rows.back().front().bottom();
    EXPECT_LE(std::abs(top - bottom), 4 * S) << "block is not centred vertically";

    if (rows.size() == 2) {
        EXPECT_GE(rows[1].front().top() - rows[0].front().bottom() - 1, minGap) << "rows too close";
        for (size_t i = 0; i < rows[1].size(); ++i)
            EXPECT_LE(std::abs(rows[1][i].left() - rows[0][i].left()), S)
                << "copy " << i + 6 << " is not under copy " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Beeld, ObjectPicture, ::testing::ValuesIn(allObjects()),
                         [](const auto& info) { return std::to_string(info.param.count) + info.param.kind; });

// A child compares the pictures of one kind: every copy is drawn at the same size.
class ObjectKind : public ::testing::TestWithParam<std::string> {};

TEST_P(ObjectKind, EveryCopyHasTheSameSizeInAllTenPictures) {
    std::vector<QSize> sizes;
    for (int n = 1; n <= 10; ++n) {
        const QImage image = loadImage(objectFile(GetParam(), n));
        ASSERT_FALSE(image.isNull()) << n;
        for (const QRect& r : opaqueRegions(image)) sizes.push_back(r.size());
    }
    ASSERT_EQ(sizes.size(), 55u);
    const auto [minW, maxW] =
        std::minmax_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const auto [minH, maxH] =
        std::minmax_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.height() < b.height(); });
    EXPECT_LE(maxW->width() - minW->width(), S);
    EXPECT_LE(maxH->height() - minH->height(), S);
    // Big enough to recognise when ten are squeezed into a bag's slot.
    EXPECT_GE(minW->width(), 40 * S);
    EXPECT_GE(minH->height(), 40 * S);
}

INSTANTIATE_TEST_SUITE_P(Beeld, ObjectKind,
                         ::testing::ValuesIn(std::vector<std::string>(std::begin(kKinds), std::end(kKinds))),
                         [](const auto& info) { return info.param; });

// ---------------------------------------------------------------------------------------
// Sharp on big screens: at 3840 x 2160 no picture box is bigger than its file, so a picture
// is only ever scaled down and its outlines stay smooth.

struct Vak {
    std::string wat;
    std::string gif;
    TwipRect plek;
    TwipRect ontwerp;
};

std::vector<Vak> allePlekken() {
    std::vector<Vak> vakken;
    // Every picture of things has the same size (see above), and so has every picture box.
    for (size_t i = 0; i < indeling::Voorwerpen.size(); ++i)
        vakken.push_back({"plaatje" + std::to_string(i + 1), "7appel", indeling::Voorwerpen[i], indeling::Ontwerp});
    const char* zakken[] = {"zak3", "zak2", "zak1"};   // bag 1 on screen is zak3
    for (size_t z = 0; z < indeling::ZakBeelden.size(); ++z)
        vakken.push_back({"zak" + std::to_string(z + 1), zakken[z], indeling::ZakBeelden[z], indeling::Ontwerp});
    vakken.push_back({"einde", "zak", einde::Zak, einde::Ontwerp});
    return vakken;
}

void PrintTo(const Vak& c, std::ostream* os) { *os << c.wat; }

class OnABigScreen : public ::testing::TestWithParam<Vak> {};

TEST_P(OnABigScreen, IsOnlyScaledDown) {
    const Vak& c = GetParam();
    const QImage image = loadImage("Beeld/" + QString::fromStdString(c.gif) + ".gif");
    ASSERT_FALSE(image.isNull());
    const QRectF vak = Viewport::Passend(QSize(3840, 2160), c.ontwerp).NaarPixels(c.plek);
    EXPECT_LE(vak.width(), image.width());
    EXPECT_LE(vak.height(), image.height());
}

INSTANTIATE_TEST_SUITE_P(Beeld, OnABigScreen, ::testing::ValuesIn(allePlekken()),
                         [](const auto& info) { return info.param.wat; });

// ---------------------------------------------------------------------------------------
// The logo, tool icons and window icon in the ui resources.

struct UiCase {
    std::string file;
    int width;
    int height;
};

std::vector<UiCase> allUiImages() {
    std::vector<UiCase> cases = {
        {"logo.png", 720, 408}, {"krimbodravel.png", 256, 256}, {"krimbodravel-48.png", 48, 48}};
    for (const char* icon : {"info", "muziek", "muziek2", "help", "sluiten"}) {
        cases.push_back({std::string(icon) + ".png", 42, 42});
        cases.push_back({std::string(icon) + "@2x.png", 84, 84});
    }
    return cases;
}

void PrintTo(const UiCase& c, std::ostream* os) { *os << c.file; }

class UiImage : public ::testing::TestWithParam<UiCase> {};

TEST_P(UiImage, LoadsAtItsSize) {
    const UiCase& c = GetParam();
    const QString file = QString::fromStdString(c.file);
    const QImage image = loadImage("ui/" + file);
    ASSERT_FALSE(image.isNull()) << "does not load";
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    if (c.file.find("krimbodravel") == 0 || c.file == "logo.png") return;
    // A tool icon is a raised button: lit top-left edge, shadowed bottom-right edge.
    const QRgb lit = image.pixel(1, 1);
    const QRgb shade = image.pixel(image.width() - 1, image.height() - 1);
    EXPECT_EQ(qAlpha(lit), 255);
    EXPECT_GT(luminance(lit), 2 * luminance(shade) + 0.1);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiImage, ::testing::ValuesIn(allUiImages()), [](const auto& info) {
    std::string name = info.param.file;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
});

TEST(UiResources, TheWindowIconHasAnSvg) {
    QFile svg(kAssets + QStringLiteral("/ui/krimbodravel.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.startsWith("<svg")) << "not an SVG";
    EXPECT_TRUE(text.contains("viewBox=\"0 0 256 256\""));
}

}   // namespace
