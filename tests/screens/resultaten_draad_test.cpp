// Guards that the results screen never holds the window while it reads or saves: with another
// program holding the file, the screen shows at once, its event loop runs on, it says that
// the results are busy and fills in when the file is free; a lock that lets readers read
// changes nothing. A CSV is written on a thread with a bar that shows how far it is, and
// stopping it leaves no file, not even half a one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include "screens/resultatenscherm.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/boekschema.h"
#include "uitslagen/overzicht.h"
#include "uitslagen/uitslagenboek.h"

namespace fs = std::filesystem;

namespace {

// Another program with the book open: a backup tool, or an adult in sqlite3. `buitensluiten`
// takes the file for itself (no one may read); else only writers wait.
class AnderProgramma {
public:
    AnderProgramma(const fs::path& bestand, bool buitensluiten) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ander"));
        db.setDatabaseName(QFile::decodeName(bestand.c_str()));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        if (buitensluiten) {
            EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        }
        EXPECT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO ronde (naam, tijd, score) VALUES ('ander', 'nu', 0)")));
    }
    void LaatLos() {
        if (los_) return;
        los_ = true;
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("ander"));
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ander"));
    }
    ~AnderProgramma() { LaatLos(); }

private:
    bool los_ = false;
};

class ResultatenDraadTest : public TijdelijkeMap {
protected:
    void Vul(int rondes) {
        Uitslagenboek boek(bestand, Moment());
        for (int r = 0; r < rondes; ++r) ASSERT_TRUE(boek.Schrijf(Voorbeeld(r % 2 ? "Bram" : "Ada", r % 6, r)));
    }
    fs::path bestand = map / "uitslagen.sqlite";
};

TEST_F(ResultatenDraadTest, AFileHeldByAnotherProgramNeverHoldsTheWindow) {
    const struct {
        const char* naam;
        bool buitensluiten;
    } gevallen[] = {{"the file taken whole", true}, {"only writers wait", false}};
    Vul(40);
    for (const auto& g : gevallen) {
        AnderProgramma ander(bestand, g.buitensluiten);
        // The window's clock ticks every 20 ms; a read on the window's thread would stop it.
        QElapsedTimer klok;
        klok.start();
        qint64 vorige = 0, langsteStilte = 0;
        QTimer tik;
        QObject::connect(&tik, &QTimer::timeout, [&] {
            langsteStilte = std::max(langsteStilte, klok.elapsed() - vorige);
            vorige = klok.elapsed();
        });
        tik.start(20);
        Resultatenscherm scherm(bestand, Toestand{}, Moment());
        scherm.show();
        if (g.buitensluiten) {
            QTRY_VERIFY_WITH_TIMEOUT(scherm.toestandTekst().contains(QStringLiteral("even bezet")), 3000);
            EXPECT_TRUE(scherm.toestandIsProbleem());
            QTest::qWait(2500);   // long enough for two more reads of the busy file
            EXPECT_EQ(scherm.lijstKinderen->count(), 0);
            EXPECT_LT(langsteStilte, 1000) << g.naam << ": the window stood still while it waited";
            ander.LaatLos();
        }
        QTRY_COMPARE_WITH_TIMEOUT(scherm.lijstKinderen->count(), 2, 5000);
        EXPECT_LT(langsteStilte, 1000) << g.naam;
        EXPECT_TRUE(scherm.toestandTekst().contains(QStringLiteral("worden bewaard in")))
            << g.naam << ": " << scherm.toestandTekst().toStdString();
        EXPECT_FALSE(scherm.toestandIsProbleem()) << g.naam;
        ander.LaatLos();
    }
}

// A book begun in this run has no sums yet; the screen's read adds them, so the next is quick.
TEST_F(ResultatenDraadTest, ABookBegunInThisRunGetsItsSumsWhenItIsRead) {
    Vul(5);
    const auto sommen = [this] {
        const Leesverbinding verbinding(QFile::decodeName(bestand.c_str()), 100);
        return HeeftSommen(verbinding.database());
    };
    ASSERT_FALSE(sommen());
    Resultatenscherm scherm(bestand, Toestand{}, Moment());
    ASSERT_TRUE(scherm.WachtTotKlaar());
    EXPECT_EQ(scherm.lijstKinderen->count(), 2);
    EXPECT_TRUE(sommen());
}

TEST_F(ResultatenDraadTest, TheCsvShowsHowFarItIsAndStoppingItLeavesNoFile) {
    Vul(300);
    const fs::path csv = map / "uit" / "resultaten.csv";
    fs::create_directories(csv.parent_path());
    Resultatenscherm scherm(bestand, Toestand{}, Moment());
    scherm.kiesCsvBestand = [&csv](const QString&) { return QFile::decodeName(csv.c_str()); };
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scherm));
    ASSERT_TRUE(scherm.WachtTotKlaar());
    {
        // The rounds cannot be read yet: the CSV waits on its thread while the adult stops it.
        AnderProgramma ander(bestand, true);
        QTest::mouseClick(scherm.knopBewaarCsv, Qt::LeftButton);
        EXPECT_TRUE(scherm.voortgangCsv->isVisible());
        EXPECT_TRUE(scherm.knopStopCsv->isVisible());
        EXPECT_FALSE(scherm.knopBewaarCsv->isEnabled()) << "one CSV at a time";
        EXPECT_EQ(QApplication::focusWidget(), scherm.knopStopCsv) << "the keys reach the stop at once";
        QTest::mouseClick(scherm.knopStopCsv, Qt::LeftButton);
    }
    ASSERT_TRUE(scherm.WachtTotKlaar());
    EXPECT_TRUE(fs::is_empty(csv.parent_path())) << "no file and no half one";
    EXPECT_TRUE(scherm.toestandTekst().contains(QStringLiteral("gestopt"))) << scherm.toestandTekst().toStdString();
    EXPECT_FALSE(scherm.voortgangCsv->isVisible());
    EXPECT_TRUE(scherm.knopBewaarCsv->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), scherm.knopBewaarCsv) << "and back where it was";

    // Not stopped, it is written whole and the bar has gone to its end.
    std::vector<int> stappen;
    QObject::connect(scherm.voortgangCsv, &QProgressBar::valueChanged, [&](int v) { stappen.push_back(v); });
    QTest::mouseClick(scherm.knopBewaarCsv, Qt::LeftButton);
    ASSERT_TRUE(scherm.WachtTotKlaar());
    EXPECT_EQ(Uitslagenboek(bestand, Moment(), false).Rondes().size(), 300u);
    QFile uit(QFile::decodeName(csv.c_str()));
    ASSERT_TRUE(uit.open(QIODevice::ReadOnly));
    EXPECT_EQ(uit.readAll().count("\r\n"), 1 + 5 * 300);
    ASSERT_FALSE(stappen.empty());
    EXPECT_EQ(stappen.back(), 100);
    EXPECT_TRUE(std::is_sorted(stappen.begin(), stappen.end()));
    EXPECT_TRUE(scherm.toestandTekst().startsWith(QStringLiteral("De resultaten zijn bewaard in")));
}

}   // namespace
