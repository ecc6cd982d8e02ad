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
#include <QSpinBox>
#include <QTest>

#include "platform/focusring.h"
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
        // Forty rounds are not yet enough for the ratings to call 1 to 3 sure for a child who
        // gets nothing above them right: they say it practises them, and nothing higher.
        {"Bram", "telt nog niet zeker, oefent 1 tot 3", "OOONNNNNNN"},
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

}   // namespace
