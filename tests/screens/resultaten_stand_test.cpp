// Guards what the results screen tells an adult of how far each child counts, and what it lets
// them choose: over a book of a strong child (every picture right, quickly) and a weak one (only
// pictures of 1 to 3 things right), the line and the ten marks of each, marks told apart by
// shape and word as well as colour and named for a screen reader; the list before the levels;
// a change of the check box or of the range kept in the book at once, said, and signalled to
// the game; no range of fewer than three counts; a choice that cannot be kept said plainly; the
// keyboard and its ring through the new boxes; everything in its place at every size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "platform/focusring.h"
#include "platform/twips.h"
#include "screens/beheersingsrij.h"
#include "screens/resultaten_indeling.h"
#include "screens/resultatenscherm.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/overzicht.h"
#include "uitslagen/uitslagenboek.h"

namespace fs = std::filesystem;

namespace {

// A round as the game keeps it: three counts on the bags, close together or far apart in turn,
// five pictures of those counts, and the moment of every drop, `msPerPlaatje` apart.
Uitslag Ronde(const QString& naam, int r, int hoogsteGoed, int msPerPlaatje) {
    Uitslag u{naam, Moment(r), 0, {}};
    u.labels = {1 + r % 10, 1 + (r + 1 + r % 4) % 10, 1 + (r + 5 + r % 3) % 10};
    for (int i = 0; i < PlaatjesPerRonde; ++i) {
        const int zak = i % ZakkenPerRonde, aantal = u.labels[static_cast<std::size_t>(zak)];
        const bool goed = aantal <= hoogsteGoed;
        u.plaatjes[static_cast<std::size_t>(i)] = {aantal, goed ? zak + 1 : (zak + 1) % 3 + 1, goed,
                                                   msPerPlaatje * (i + 1)};
        u.score += goed ? 2 : 0;
    }
    return u;
}

class StandTest : public TijdelijkeMap {
protected:
    void SetUp() override {
        Uitslagenboek boek(bestand, Moment());
        // Ada drops every picture right within two seconds; Bram only those of 1 to 3 things,
        // slowly. Cas played two rounds: too few to say.
        for (int r = 0; r < 40; ++r) {
            ASSERT_TRUE(boek.Schrijf(Ronde(QStringLiteral("Ada"), r, HoogsteAantal, 1500)));
            ASSERT_TRUE(boek.Schrijf(Ronde(QStringLiteral("Bram"), r, 3, 6000)));
        }
        for (int r = 0; r < 2; ++r) ASSERT_TRUE(boek.Schrijf(Ronde(QStringLiteral("Cas"), 100 + r, 6, 3000)));
    }
    void TearDown() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void Kies(Resultatenscherm& scherm, const QString& naam) {
        const auto rijen = scherm.lijstKinderen->findItems(naam, Qt::MatchExactly);
        ASSERT_EQ(rijen.size(), 1);
        scherm.lijstKinderen->setCurrentItem(rijen.front());
    }
    std::map<QString, Oefenkeuze> Bewaard() {
        std::map<QString, Oefenkeuze> keuzes;
        const Leesverbinding verbinding(QFile::decodeName(bestand.c_str()), 1000);
        EXPECT_TRUE(verbinding.open() && LeesOefenkeuzes(verbinding.database(), keuzes));
        return keuzes;
    }
    fs::path bestand = map / "uitslagen.sqlite";
};

TEST_F(StandTest, EachChildsLineAndMarksShowWhatItCountsSurely) {
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    scherm.resize(1280, 800);
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    ASSERT_TRUE(scherm.WachtTotKlaar());
    const struct {
        const char* naam;
        const char* zegt;
        const char* merken;   // per count: Z sure, O practised, N not yet; empty: no marks shown
    } gevallen[] = {
        {"Ada", "telt zeker tot 10", "ZZZZZZZZZZ"},
        // Right with 1 to 3 every time, never above: its own record says it counts surely to 3.
        {"Bram", "telt zeker tot 3, daarboven nog niet", "ZZZNNNNNNN"},
        {"Cas", "nog te weinig rondes om te zeggen wat het kind telt", ""},
    };
    for (const auto& g : gevallen) {
        Kies(scherm, QString::fromUtf8(g.naam));
        EXPECT_EQ(scherm.standRegel->text().toStdString(), g.zegt) << g.naam;
        EXPECT_EQ(scherm.standRegel->textFormat(), Qt::PlainText);
        const std::string merken = g.merken;
        ASSERT_EQ(scherm.merken->isVisible(), !merken.empty()) << g.naam;
        if (merken.empty()) continue;
        const QImage beeld = scherm.merken->grab().toImage();
        for (int n = 1; n <= HoogsteAantal; ++n) {
            const Beheersingsmerk* merk = scherm.merken->merk(n);
            const char teken = merken[static_cast<std::size_t>(n - 1)];
            const Beheersing verwacht = teken == 'Z'   ? Beheersing::Zeker
                                        : teken == 'O' ? Beheersing::Oefent
                                                       : Beheersing::NogNiet;
            EXPECT_EQ(merk->beheersing(), verwacht) << g.naam << " " << n;
            EXPECT_EQ(merk->accessibleName(), QStringLiteral("%1: %2").arg(n).arg(MerkWoord(verwacht)));
            // The mark's colour fills all of it, half of it from below, or none of it.
            const double schaal = beeld.devicePixelRatio();
            const QRect plek = merk->geometry();
            const auto kleurOp = [&](double hoogte) {
                const QPoint p(static_cast<int>((plek.left() + plek.width() * 0.15) * schaal),
                               static_cast<int>((plek.top() + plek.height() * hoogte) * schaal));
                return beeld.pixelColor(p) == Beheersingsmerk::Kleur(verwacht) && verwacht != Beheersing::NogNiet;
            };
            EXPECT_EQ(kleurOp(0.25), verwacht == Beheersing::Zeker) << g.naam << " " << n << " top";
            EXPECT_EQ(kleurOp(0.75), verwacht != Beheersing::NogNiet) << g.naam << " " << n << " bottom";
        }
    }
    // Three marks, three colours, three words.
    EXPECT_NE(Beheersingsmerk::Kleur(Beheersing::Zeker), Beheersingsmerk::Kleur(Beheersing::Oefent));
    EXPECT_NE(Beheersingsmerk::Kleur(Beheersing::Oefent), Beheersingsmerk::Kleur(Beheersing::NogNiet));
    EXPECT_NE(Beheersingsmerk::Kleur(Beheersing::Zeker), Beheersingsmerk::Kleur(Beheersing::NogNiet));
}

// The list is there before the levels, which come from every round of the book.
TEST_F(StandTest, TheListShowsBeforeTheLevelsAreKnown) {
    bool eerstLijst = false;
    int gevuld = 0;
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    QObject::connect(scherm.lijstKinderen->model(), &QAbstractItemModel::rowsInserted, [&] {
        if (gevuld++ == 0) eerstLijst = scherm.standen().empty();
    });
    ASSERT_TRUE(scherm.WachtTotKlaar());
    EXPECT_GT(gevuld, 0);
    EXPECT_TRUE(eerstLijst);
    EXPECT_EQ(scherm.standen().size(), 3u);
}

// Every change is in the book at once, said on the line above, and handed to the game; a range
// is never narrower than three counts: the other box moves instead.
TEST_F(StandTest, AChoiceIsKeptAtOnceSaidAndHandedToTheGame) {
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    std::vector<std::pair<QString, Oefenkeuze>> gemeld;
    QObject::connect(&scherm, &Resultatenscherm::OefenkeuzeVeranderd,
                     [&](const QString& naam, const Oefenkeuze& keuze) { gemeld.emplace_back(naam, keuze); });
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scherm));
    ASSERT_TRUE(scherm.WachtTotKlaar());
    Kies(scherm, QStringLiteral("Bram"));
    ASSERT_TRUE(scherm.keuzeAanpassen->isEnabled());
    EXPECT_TRUE(scherm.keuzeAanpassen->isChecked());
    EXPECT_EQ(scherm.keuzeVan->value(), 1);
    EXPECT_EQ(scherm.keuzeTot->value(), 10);
    const struct {
        const char* wat;
        std::function<void()> doe;
        Oefenkeuze wordt;
    } stappen[] = {
        {"adapting off", [&] { QTest::mouseClick(scherm.keuzeAanpassen, Qt::LeftButton); }, {false, 1, 10}},
        {"up to 5", [&] { scherm.keuzeTot->setValue(5); }, {false, 1, 5}},
        {"from 4 takes the highest along", [&] { scherm.keuzeVan->setValue(4); }, {false, 4, 6}},
        {"up to 3 takes the lowest along", [&] { scherm.keuzeTot->setValue(3); }, {false, 1, 3}},
        {"the key up on the lowest", [&] { QTest::keyClick(scherm.keuzeVan, Qt::Key_Up); }, {false, 2, 4}},
        {"from 9 is as far as 8", [&] { scherm.keuzeVan->setValue(9); }, {false, 8, 10}},
        {"up to 2 is as low as 3", [&] { scherm.keuzeTot->setValue(2); }, {false, 1, 3}},
        {"adapting on by the space bar", [&] { QTest::keyClick(scherm.keuzeAanpassen, Qt::Key_Space); }, {true, 1, 3}},
        {"back to all counts", [&] { scherm.keuzeTot->setValue(10); }, {true, 1, 10}},
    };
    for (const auto& stap : stappen) {
        gemeld.clear();
        stap.doe();
        const Oefenkeuze& k = stap.wordt;
        ASSERT_EQ(gemeld.size(), 1u) << stap.wat;
        EXPECT_EQ(gemeld[0].first, QStringLiteral("Bram")) << stap.wat;
        EXPECT_EQ(gemeld[0].second, k) << stap.wat;
        EXPECT_EQ(scherm.keuzeAanpassen->isChecked(), k.aanpassen) << stap.wat;
        EXPECT_EQ(scherm.keuzeVan->value(), k.van) << stap.wat;
        EXPECT_EQ(scherm.keuzeTot->value(), k.tot) << stap.wat;
        const auto bewaard = Bewaard();
        if (k == Oefenkeuze{})
            EXPECT_TRUE(bewaard.empty()) << stap.wat << ": the default leaves no row";
        else
            EXPECT_EQ(bewaard, (std::map<QString, Oefenkeuze>{{QStringLiteral("Bram"), k}})) << stap.wat;
        EXPECT_EQ(scherm.toestandTekst(), QStringLiteral("Voor Bram zijn de rondes nu %1.").arg(RondesTekst(k)))
            << stap.wat;
        EXPECT_FALSE(scherm.toestandIsProbleem()) << stap.wat;
        const QString peil = QStringLiteral("telt zeker tot 3, daarboven nog niet");
        EXPECT_EQ(scherm.standRegel->text(),
                  k == Oefenkeuze{} ? peil : peil + QStringLiteral("; rondes ") + RondesTekst(k))
            << stap.wat;
    }
    // The boxes offer nothing that holds fewer than three counts.
    EXPECT_EQ(scherm.keuzeVan->maximum(), HoogsteAantal - 2);
    EXPECT_EQ(scherm.keuzeTot->minimum(), 3);

    // Another child shows its own choice; what was chosen holds when the screen reads again.
    scherm.keuzeTot->setValue(7);
    Kies(scherm, QStringLiteral("Ada"));
    EXPECT_EQ(scherm.keuzeTot->value(), 10);
    scherm.LeesOpnieuw();
    ASSERT_TRUE(scherm.WachtTotKlaar());
    Kies(scherm, QStringLiteral("Bram"));
    EXPECT_EQ(scherm.keuzeTot->value(), 7);
    EXPECT_TRUE(scherm.standRegel->text().endsWith(QStringLiteral("; rondes passend, alleen aantallen 1 tot 7")))
        << scherm.standRegel->text().toStdString();
}

// A book that cannot be written: the choice holds for this run, and the line says it was not kept.
TEST_F(StandTest, AChoiceThatCannotBeKeptIsSaidPlainly) {
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    int gemeld = 0;
    QObject::connect(&scherm, &Resultatenscherm::OefenkeuzeVeranderd, [&] { ++gemeld; });
    ASSERT_TRUE(scherm.WachtTotKlaar());
    Kies(scherm, QStringLiteral("Ada"));
    for (const char* deel : {"", "-wal", "-shm"}) fs::remove(bestand.string() + deel);
    fs::create_directory(bestand);   // where the book was, now a folder
    scherm.keuzeTot->setValue(5);
    EXPECT_EQ(scherm.toestandTekst(),
              QStringLiteral("Voor Ada zijn de rondes nu passend, alleen aantallen 1 tot 5, "
                             "maar alleen tot het spel stopt: de keuze kon niet bewaard worden."));
    EXPECT_TRUE(scherm.toestandIsProbleem());
    EXPECT_EQ(gemeld, 1) << "the game still deals by it in this run";
}

// Tab walks from the table through the check box and both boxes to the buttons, and the yellow
// ring goes along.
TEST_F(StandTest, TheKeyboardReachesTheChoicesAndTheRingFollows) {
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    scherm.resize(1280, 800);
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scherm));
    ASSERT_TRUE(scherm.WachtTotKlaar());
    scherm.tabelAantallen->setFocus(Qt::TabFocusReason);
    // The ring's yellow in a strip of a few pixels along the widget's left side.
    const auto ringOm = [&scherm](QWidget* w) {
        const QImage beeld = scherm.grab().toImage();
        const double schaal = beeld.devicePixelRatio();
        const QRect plek = w->geometry();
        int geel = 0;
        for (int y = plek.top(); y <= plek.bottom(); ++y)
            for (int x = plek.left() - 7; x < plek.left(); ++x) {
                const QColor c = beeld.pixelColor(QPoint(x, y) * schaal);
                geel += c.red() > 220 && c.green() > 180 && c.blue() < 80;
            }
        return geel >= plek.height() / 2;
    };
    for (QWidget* volgende : std::initializer_list<QWidget*>{scherm.keuzeAanpassen, scherm.keuzeVan, scherm.keuzeTot,
                                                             scherm.knopBewaarCsv}) {
        QWidget* vorige = QApplication::focusWidget();
        QTest::keyClick(vorige, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), volgende) << volgende->objectName().toStdString();
        EXPECT_TRUE(ringOm(volgende)) << volgende->objectName().toStdString();
        EXPECT_FALSE(ringOm(vorige)) << vorige->objectName().toStdString();
    }
}

// At every size the screenshots are made at, and the smallest a window gets: the new parts lie
// on the screen, clear of each other and of everything else, with their words in their places.
TEST_F(StandTest, TheLevelAndTheChoicesFitAtEverySize) {
    const QString langste = StandTekst({{}, 0, {false, 8, 10}});
    for (const QSize grootte :
         {QSize(640, 480), QSize(808, 584), QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
        Resultatenscherm scherm(bestand, std::nullopt, Moment());
        scherm.resize(grootte);
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
        ASSERT_TRUE(scherm.WachtTotKlaar());
        Kies(scherm, QStringLiteral("Ada"));
        const std::string maat = std::to_string(grootte.width());
        const QList<QWidget*> nieuw{scherm.standRegel, scherm.merken, scherm.keuzeAanpassen, scherm.keuzeVan,
                                    scherm.keuzeTot};
        const Viewport& vp = scherm.viewport();
        const QRect van = vp.NaarPixels(resultaten::VanTekst.label.plaats).toAlignedRect(),
                    tot = vp.NaarPixels(resultaten::TotTekst.label.plaats).toAlignedRect();
        for (QWidget* deel : nieuw) {
            ASSERT_TRUE(deel->isVisible()) << deel->objectName().toStdString();
            EXPECT_TRUE(scherm.rect().contains(deel->geometry())) << deel->objectName().toStdString() << " at " << maat;
            for (QWidget* ander : scherm.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (ander != deel && !ander->isWindow()) {
                    EXPECT_FALSE(deel->geometry().intersects(ander->geometry()))
                        << deel->objectName().toStdString() << " and " << ander->objectName().toStdString() << " at "
                        << maat;
                }
            }
            EXPECT_FALSE(deel->geometry().intersects(van) || deel->geometry().intersects(tot))
                << deel->objectName().toStdString() << " at " << maat;
        }
        EXPECT_LE(scherm.keuzeAanpassen->sizeHint().width(), scherm.keuzeAanpassen->width()) << maat;
        EXPECT_LE(scherm.keuzeTot->minimumSizeHint().width(), scherm.keuzeTot->width()) << maat;
        const QFontMetrics letters(Arial(resultaten::VanTekst.label.punten, false, vp));
        EXPECT_LE(letters.horizontalAdvance(QString::fromUtf8(resultaten::VanTekst.tekst)), van.width()) << maat;
        EXPECT_LE(letters.horizontalAdvance(QString::fromUtf8(resultaten::TotTekst.tekst)), tot.width()) << maat;
        EXPECT_LE(QFontMetrics(scherm.standRegel->font()).horizontalAdvance(langste), scherm.standRegel->width())
            << maat;
        // Each mark holds its count above its longest word.
        const Beheersingsmerk* merk = scherm.merken->merk(10);
        const QFontMetrics merkLetters(merk->font());
        EXPECT_LE(merkLetters.horizontalAdvance(QStringLiteral("nog niet")), merk->width() * 0.9) << maat;
        EXPECT_LE(2 * merkLetters.height(), merk->height()) << maat;
    }
}

// Learning from every round of a large book takes seconds; a screen closed meanwhile stops it
// after the round it is at. Closed at once or after the list, it ends cleanly.
TEST_F(StandTest, LearningStopsWhenAskedAndAScreenClosedWhileReadingEndsCleanly) {
    const Leesverbinding verbinding(QFile::decodeName(bestand.c_str()), 1000);
    ASSERT_TRUE(verbinding.open());
    const auto rondes = [](const Boekles& les) {
        int geleerd = 0;
        for (const auto& [naam, kind] : les.peilen.kinderen) geleerd += kind.rondes;
        return geleerd;
    };
    const std::vector<Uitslag> wachtend{Ronde(QStringLiteral("Dirk"), 0, 3, 1000)};
    Boekles heel, gestopt;
    EXPECT_TRUE(LeesLes(verbinding.database(), wachtend, heel));
    EXPECT_EQ(rondes(heel), 2 * 40 + 2 + 1);
    const std::atomic<bool> stop{true};
    LeesLes(verbinding.database(), wachtend, gestopt, &stop);
    EXPECT_LE(rondes(gestopt), 1 + 1) << "at most the round it was at, and those waiting";
    for (int wacht : {0, 1, 5, 20}) {
        auto scherm = std::make_unique<Resultatenscherm>(bestand, std::nullopt, Moment());
        QTest::qWait(wacht);
        scherm.reset();
        QApplication::sendPostedEvents();   // what the thread posted to a screen now gone
    }
}

}   // namespace
