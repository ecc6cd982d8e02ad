// Guards pictures kept from round to round and read ahead: a copy is shown again in a new round
// only while its file is unchanged, and a file replaced on disk shows in the next round; a
// picture read ahead on the cache's own thread is the one shown, at every size it was asked
// for; and a file that cannot be shown is said to be broken only when a screen shows it, once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <fstream>
#include <iterator>

#include "platform/beeldcache.h"
#include "tests/gedeeld/tijdelijke_map.h"

namespace {

class BeeldVooruitTest : public TijdelijkeMap {
protected:
    void Vlak(const char* naam, Qt::GlobalColor kleur) {
        QImage beeld(20, 10, QImage::Format_RGB32);
        beeld.fill(kleur);
        ASSERT_TRUE(beeld.save(QString::fromStdString((map / naam).string()), "PNG"));
    }
    // Away from the cross of a card, which runs through the middle.
    QColor Kleur(const char* naam, QSize plek) {
        return cache.Geschaald(map / naam, plek, 1.0).toImage().pixelColor(plek.width() / 4, plek.height() / 2);
    }
    void WachtOpVooruit() {
        QElapsedTimer klok;
        klok.start();
        while (!cache.VooruitGelezen() && klok.elapsed() < 10000) QThread::msleep(5);
        ASSERT_TRUE(cache.VooruitGelezen());
    }
    Beeldcache cache;
};

TEST_F(BeeldVooruitTest, ANewRoundKeepsAnUnchangedCopyAndReadsAReplacedFile) {
    Vlak("a.png", Qt::red);
    Vlak("b.png", Qt::green);
    const qint64 a = cache.Geschaald(map / "a.png", QSize(40, 20), 1.0).cacheKey();
    EXPECT_EQ(Kleur("b.png", QSize(40, 20)), QColor(Qt::green));

    Vlak("b.png", Qt::blue);
    EXPECT_EQ(Kleur("b.png", QSize(40, 20)), QColor(Qt::green)) << "read once while the round lasts";
    cache.Herzie();
    EXPECT_EQ(cache.Geschaald(map / "a.png", QSize(40, 20), 1.0).cacheKey(), a) << "unchanged: not read again";
    EXPECT_EQ(Kleur("b.png", QSize(40, 20)), QColor(Qt::blue)) << "replaced: the next round shows it";

    std::filesystem::remove(map / "a.png");
    testing::internal::CaptureStderr();
    cache.Herzie();
    EXPECT_EQ(Kleur("a.png", QSize(40, 20)), QColor(Qt::white)) << "gone: the card";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("a.png is missing"), std::string::npos);
}

TEST_F(BeeldVooruitTest, APictureReadAheadIsTheOneShownAtEverySize) {
    Vlak("a.png", Qt::red);
    cache.LeesVooruit({{map / "a.png", {QSize(40, 20), QSize(10, 6)}}}, 1.0);
    WachtOpVooruit();
    // The file's bytes go bad without its size, time or node changing: only a picture that
    // was read ahead can still be red.
    const auto tijd = std::filesystem::last_write_time(map / "a.png");
    const auto grootte = std::filesystem::file_size(map / "a.png");
    {
        std::fstream f(map / "a.png", std::ios::in | std::ios::out | std::ios::binary);
        f << std::string(static_cast<std::size_t>(grootte), 'x');
    }
    std::filesystem::last_write_time(map / "a.png", tijd);
    ASSERT_EQ(std::filesystem::file_size(map / "a.png"), grootte);
    EXPECT_EQ(Kleur("a.png", QSize(40, 20)), QColor(Qt::red));
    EXPECT_EQ(Kleur("a.png", QSize(10, 6)), QColor(Qt::red)) << "both sizes from one reading";
}

// Writes other bytes into the file without changing its size, time or node: only a picture not
// read again can still show the old colour.
void OngemerktVervangen(const std::filesystem::path& pad, const std::filesystem::path& door) {
    const auto tijd = std::filesystem::last_write_time(pad);
    std::ifstream in(door, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), std::filesystem::file_size(pad));
    std::fstream(pad, std::ios::in | std::ios::out | std::ios::binary) << bytes;
    std::filesystem::last_write_time(pad, tijd);
}

TEST_F(BeeldVooruitTest, ASmallerCopyIsScaledFromALargerOneAndOnlyKeptPicturesStay) {
    // Uncompressed, so both colours make files of one size.
    for (const auto& [naam, kleur] : {std::pair{"a.bmp", Qt::red}, std::pair{"blauw.bmp", Qt::blue}}) {
        QImage beeld(20, 10, QImage::Format_RGB32);
        beeld.fill(kleur);
        ASSERT_TRUE(beeld.save(QString::fromStdString((map / naam).string()), "BMP"));
    }
    EXPECT_EQ(Kleur("a.bmp", QSize(40, 20)), QColor(Qt::red));
    OngemerktVervangen(map / "a.bmp", map / "blauw.bmp");
    EXPECT_EQ(Kleur("a.bmp", QSize(30, 12)), QColor(Qt::red)) << "the bag's size from the column's copy";

    cache.Herzie();
    EXPECT_EQ(Kleur("a.bmp", QSize(40, 20)), QColor(Qt::red)) << "kept: the file looks the same";
    cache.Herzie();
    cache.Houd({map / "blauw.bmp"});
    EXPECT_EQ(Kleur("a.bmp", QSize(40, 20)), QColor(Qt::blue)) << "let go, so read again";
}

TEST_F(BeeldVooruitTest, ABrokenFileReadAheadIsSaidOnlyWhenShown) {
    Schrijf("kapot.gif", "GIF89a en verder niets");
    testing::internal::CaptureStderr();
    cache.LeesVooruit({{map / "weg.gif", {QSize(40, 20)}}, {map / "kapot.gif", {QSize(40, 20)}}}, 1.0);
    WachtOpVooruit();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing shown, nothing said";
    testing::internal::CaptureStderr();
    for (int keer = 0; keer < 2; ++keer) {
        EXPECT_EQ(Kleur("kapot.gif", QSize(40, 20)), QColor(Qt::white));
        cache.Herzie();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "krimbodravel.beeld: the picture " + (map / "kapot.gif").string() + " cannot be read\n");
}

}   // namespace
