// Guards the results screen for adults over a prepared book: the children in order with their
// names exactly as typed (markup stays text, a very long name stays whole), the chosen child's
// rounds, last round and mean, the last twenty scores as bars of the right heights, the table
// of counts put in a wrong bag; a CSV that a spreadsheet reads; deleting one child after the
// question and only then, and only that child, said on the line above; opening on the child who
// played last; the line that says plainly whether rounds are
// kept and where older ones went; the keyboard; the layout at small and large sizes. And the
// run: a round checked on the game screen is in the results that the agreement screen opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "screens/programma.h"
#include "screens/resultatenscherm.h"
#include "screens/scorekaart.h"
#include "tests/gedeeld/testdiensten.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"

namespace fs = std::filesystem;

namespace {

// The markup name would turn bold if a widget read it as rich text. The name on the next line is
// 10,000 letters with " eind" last, so a name cut short anywhere no longer compares equal.
const QString Markup = QStringLiteral("<b>Piet</b> & <i>co</i>");
const QString Lang = QString(10000, QLatin1Char('w')) + QStringLiteral(" eind");

// Every test starts from the same book of 28 rounds by four children, written afresh in the
// temporary folder. The rounds' numbers also fix who played last: Bram has 0 to 24, Ada 100, the
// markup name 101 and the long name 102. A change here shifts the means, counts and selections
// that the tests expect.
class ResultatenTest : public TijdelijkeMap {
protected:
    void SetUp() override {
        Uitslagenboek boek(bestand, Moment());
        // Bram: 25 rounds with 0..5 right in turn; Ada one round with 3 and 4 in a wrong bag.
        for (int r = 0; r < 25; ++r) ASSERT_TRUE(boek.Schrijf(Voorbeeld("Bram", r % 6, r)));
        ASSERT_TRUE(boek.Schrijf(Voorbeeld("Ada", 2, 100)));
        ASSERT_TRUE(boek.Schrijf(Voorbeeld(Markup, 5, 101)));
        ASSERT_TRUE(boek.Schrijf(Voorbeeld(Lang, 1, 102)));
    }
    // Qt leaves objects given to deleteLater() alive until an event loop handles their delete
    // event, and no loop keeps running between tests. Sending those events here keeps widgets of
    // one test out of the next.
    void TearDown() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Finds the row by exact text, so tests need not rely on the list's order. An absent name
    // gives -1, which the deletion test uses as proof that a child is gone; passed to
    // setCurrentRow it would leave no row chosen.
    int Rij(const Resultatenscherm& scherm, const QString& naam) {
        for (int i = 0; i < scherm.lijstKinderen->count(); ++i)
            if (scherm.lijstKinderen->item(i)->text() == naam) return i;
        return -1;
    }
    // This initialiser uses `map`, which is ready because the base class is constructed before the
    // members of this one.
    fs::path bestand = map / "uitslagen.sqlite";
};

TEST_F(ResultatenTest, EachChildsNumbersChartAndConfusedCountsShowWithNamesAsTyped) {
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    scherm.resize(1280, 800);
    scherm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    // The screen's figures are read after this wait, here and in the other tests. The same wait
    // comes after each click that saves or deletes, before its outcome is checked.
    ASSERT_TRUE(scherm.WachtTotKlaar());
    ASSERT_EQ(scherm.lijstKinderen->count(), 4);
    EXPECT_EQ(scherm.lijstKinderen->item(0)->text(), Markup) << "markup is text";
    EXPECT_EQ(scherm.lijstKinderen->item(1)->text(), QStringLiteral("Ada"));
    EXPECT_EQ(scherm.lijstKinderen->item(2)->text(), QStringLiteral("Bram"));
    EXPECT_EQ(scherm.lijstKinderen->item(3)->text(), Lang) << "a long name stays whole";

    scherm.lijstKinderen->setCurrentRow(Rij(scherm, Markup));
    EXPECT_EQ(scherm.naamKind->text(), Markup);
    // The text comparison above cannot catch rendered markup, since a QLabel returns the string it
    // was given even when it draws it as rich text. The format has to be checked as well.
    EXPECT_EQ(scherm.naamKind->textFormat(), Qt::PlainText);

    scherm.lijstKinderen->setCurrentRow(Rij(scherm, QStringLiteral("Bram")));
    EXPECT_EQ(scherm.naamKind->text(), QStringLiteral("Bram"));
    // Bram's rounds 0 to 23 are four cycles of 0+1+2+3+4+5 = 15 right, and round 24 adds 0, so 60
    // right in all. At two points each that is 120 over 25 rounds, or 4.8, written with a Dutch
    // decimal comma.
    const QString cijfers = scherm.cijferRegel->text();
    EXPECT_TRUE(cijfers.contains(QStringLiteral("Rondes: 25"))) << cijfers.toStdString();
    EXPECT_TRUE(cijfers.contains(QStringLiteral("Gemiddelde score: 4,8 van 10"))) << cijfers.toStdString();
    EXPECT_TRUE(cijfers.contains(QStringLiteral("16 december 2026"))) << cijfers.toStdString();

    // The last twenty of Bram's rounds: rounds 5..24, so 10, 0, 2, 4, ... and the bars follow.
    const Scorekaart& kaart = *scherm.kaart;
    ASSERT_EQ(kaart.scores().size(), 20u);
    // Round 5 has 5 % 6 = 5 right and so scores 10; round 24 has 24 % 6 = 0 right and scores 0.
    // Finding these at the ends shows that the oldest five rounds fell away and that the order
    // runs from old to new.
    EXPECT_EQ(kaart.scores().front(), 10);
    EXPECT_EQ(kaart.scores().back(), 0);
    // Bar 0 stands for a 10 and bar 2 for a 2, so the heights must differ by a factor of five
    // whatever the chart's size.
    EXPECT_NEAR(kaart.Staaf(0).height(), 5 * kaart.Staaf(2).height(), 0.01);
    EXPECT_DOUBLE_EQ(kaart.Staaf(1).height(), 0);
    EXPECT_LT(kaart.Staaf(0).right(), kaart.Staaf(19).left()) << "oldest at the left";
    // grab() is not const, hence the cast. The image is in device pixels while Staaf() and Getal()
    // give widget coordinates, so positions are multiplied by the device pixel ratio before a
    // pixel is read.
    const QImage beeld = const_cast<Scorekaart&>(kaart).grab().toImage();
    const QPointF midden = kaart.Staaf(0).center() * beeld.devicePixelRatio();
    EXPECT_EQ(beeld.pixel(midden.toPoint()), Scorekaart::StaafKleur);
    // Takes the column of the 0 at half the height of the bar for 10, a spot that is inside the
    // first bar but must stay empty in the second.
    const QPointF leeg(kaart.Staaf(1).center().x(), kaart.Staaf(0).center().y());
    EXPECT_NE(beeld.pixel((leeg * beeld.devicePixelRatio()).toPoint()), Scorekaart::StaafKleur) << "a 0 has no bar";
    // Under each bar its number, also under a 0 where no bar stands; none where no round is.
    const auto inkt = [](const QImage& b, const QRectF& plek) {
        // Scales the place to image pixels and clips it to the image, so that pixelColor() is not
        // asked for a point outside it.
        const QRect r = QRectF(plek.topLeft() * b.devicePixelRatio(), plek.size() * b.devicePixelRatio())
                            .toRect()
                            .intersected(b.rect());
        int zwart = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = b.pixelColor(x, y);
                // Adds 1 for a pixel whose red, green and blue are all below 90. Dark text counts,
                // and lighter background or edge pixels do not.
                zwart += c.red() < 90 && c.green() < 90 && c.blue() < 90;
            }
        return zwart;
    };
    EXPECT_GT(inkt(beeld, kaart.Getal(1)), 0) << "the 0 is written";
    EXPECT_GT(inkt(beeld, kaart.Getal(0)), inkt(beeld, kaart.Getal(1))) << "10 is written";

    // Count 1 stood in every round and went wrong in the five with none right.
    EXPECT_EQ(scherm.tabelAantallen->item(0, 0)->text(), QStringLiteral("25"));
    // Row 0 holds how often a count was shown and row 1 how often it went into a wrong bag; column
    // 0 is count 1. Bram had none right in rounds 0, 6, 12, 18 and 24, which makes five.
    EXPECT_EQ(scherm.tabelAantallen->item(1, 0)->text(), QStringLiteral("5"));
    EXPECT_EQ(scherm.tabelAantallen->item(0, 5)->text(), QStringLiteral("0")) << "no picture of six things";

    scherm.lijstKinderen->setCurrentRow(Rij(scherm, QStringLiteral("Ada")));
    // `kaart` refers to the same widget, which now draws Ada's single round, so a new picture must
    // be taken. Her one number stands at place 0 and place 1 must be bare.
    const QImage eenRonde = const_cast<Scorekaart&>(kaart).grab().toImage();
    EXPECT_GT(inkt(eenRonde, kaart.Getal(0)), 0);
    EXPECT_EQ(inkt(eenRonde, kaart.Getal(1)), 0) << "no number where no round is";
    QStringList fout;
    for (int k = 0; k < 10; ++k) fout << scherm.tabelAantallen->item(1, k)->text();
    // Columns 2 and 3 are counts 3 and 4, the two that Ada put in a wrong bag.
    EXPECT_EQ(fout.join(QLatin1Char(' ')), QStringLiteral("0 0 1 1 0 0 0 0 0 0"))
        << "a picture left standing is no confusion";
}

TEST_F(ResultatenTest, TheCsvHoldsEveryDropAndAPlaceThatCannotBeWrittenIsSaid) {
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    const fs::path csv = map / "uit" / "resultaten.csv";
    fs::create_directories(csv.parent_path());
    // Takes the place of the file dialog, which would otherwise wait for a person. The proposed
    // name is ignored here. `csv` is captured by reference and must outlive the clicks that use
    // it.
    scherm.kiesCsvBestand = [&csv](const QString&) { return QFile::decodeName(csv.c_str()); };
    ASSERT_TRUE(scherm.WachtTotKlaar());
    QTest::mouseClick(scherm.knopBewaarCsv, Qt::LeftButton);
    ASSERT_TRUE(scherm.WachtTotKlaar());
    QFile uit(QFile::decodeName(csv.c_str()));
    ASSERT_TRUE(uit.open(QIODevice::ReadOnly));
    const QByteArray bytes = uit.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 said at the start";
    const QString tekst = QString::fromUtf8(bytes.mid(3));
    const QStringList regels = tekst.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header line and five lines for each of the 28 rounds make 141. The empty piece after the
    // last line end is skipped by the split. Ada's picture left standing needs a line too, or the
    // total would be short.
    EXPECT_EQ(regels.size(), 1 + 5 * 28);
    EXPECT_EQ(
        regels.value(0),
        QStringLiteral("naam;tijd;score;plaatje;aantal;zak;goed;aantal zak 1;aantal zak 2;aantal zak 3;ms tot vallen"));
    // The newline before the name ties the match to the start of a line. Bram's first line is
    // counted too, because the header stands above it.
    EXPECT_EQ(tekst.count(QStringLiteral("\nBram;")), 5 * 25);
    EXPECT_TRUE(tekst.contains(QStringLiteral("\n") + Markup + QStringLiteral(";"))) << "exactly as typed";
    EXPECT_TRUE(scherm.toestandTekst().contains(QStringLiteral("bewaard in"))) << scherm.toestandTekst().toStdString();

    // Neither folder of this path is made, so the export must fail and name the full path it was
    // given.
    const QString nergens = QFile::decodeName((map / "geen" / "map" / "x.csv").c_str());
    scherm.kiesCsvBestand = [&nergens](const QString&) { return nergens; };
    scherm.Exporteer();
    ASSERT_TRUE(scherm.WachtTotKlaar());
    EXPECT_EQ(scherm.toestandTekst(),
              QStringLiteral("Kan de resultaten niet bewaren in %1: die map bestaat niet.").arg(nergens));
    EXPECT_TRUE(scherm.toestandIsProbleem());
}

// "Bewaar als CSV ..." offers a folder the parent may write: their documents, or home, never
// the program's folder; then the folder they chose, also in a later run.
TEST_F(ResultatenTest, SavingOffersTheDocumentsThenTheFolderUsedLast) {
    // The environment belongs to the whole process, so the old values are kept and put back at the
    // end. Both variables point into the temporary folder meanwhile, so the user's own home and
    // saved state stay out of the test.
    const QByteArray oudThuis = qgetenv("HOME"), oudStaat = qgetenv("XDG_STATE_HOME");
    const bool hadStaat = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    qputenv("HOME", QFile::encodeName(QFile::decodeName((map / "thuis").c_str())));
    qputenv("XDG_STATE_HOME", QFile::encodeName(QFile::decodeName((map / "staat").c_str())));
    fs::create_directories(map / "thuis");
    const auto voorstel = [this](const char* waar) {
        return QFile::decodeName((map / "thuis").c_str()) + QLatin1String(waar);
    };
    fs::create_directories(map / "thuis" / "klas 3");
    QStringList voorgesteld;
    // Each call builds a new screen, as a later run would, so a remembered folder must have been
    // kept outside the screen object. A failed ASSERT in here leaves just this lambda, and the
    // environment is still restored below.
    const auto bewaar = [this, &voorgesteld](const QString& waar) {
        Resultatenscherm scherm(bestand, std::nullopt, Moment());
        scherm.kiesCsvBestand = [&](const QString& voorstel) {
            voorgesteld << voorstel;
            return waar;
        };
        ASSERT_TRUE(scherm.WachtTotKlaar());
        QTest::mouseClick(scherm.knopBewaarCsv, Qt::LeftButton);
        ASSERT_TRUE(scherm.WachtTotKlaar());
    };
    bewaar({});   // cancelled: nothing remembered
    fs::create_directories(map / "thuis" / "Documents");
    bewaar(voorstel("/klas 3/week 1.csv"));
    bewaar({});   // a later run
    // The first run finds no Documents folder and offers home; the second finds the one just made;
    // the third offers "klas 3", where the second run saved. The offered file name stays
    // resultaten.csv although "week 1.csv" was chosen last.
    const QStringList verwacht{voorstel("/resultaten.csv"), voorstel("/Documents/resultaten.csv"),
                               voorstel("/klas 3/resultaten.csv")};
    EXPECT_EQ(voorgesteld.join(QLatin1Char('\n')).toStdString(), verwacht.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(fs::exists(map / "thuis" / "klas 3" / "week 1.csv"));
    for (const QString& v : voorgesteld) EXPECT_FALSE(v.startsWith(QLatin1String(KD_PROGRAMMAMAP))) << v.toStdString();
    qputenv("HOME", oudThuis);
    // qgetenv gives an empty value both for an unset variable and for an empty one, so the flag
    // taken at the start decides between setting it back and removing it.
    if (hadStaat)
        qputenv("XDG_STATE_HOME", oudStaat);
    else
        qunsetenv("XDG_STATE_HOME");
}

TEST_F(ResultatenTest, DeletingAsksFirstAndRemovesOnlyThatChild) {
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    QStringList gevraagd;
    bool ja = false;
    // `ja` is captured by reference, so the same screen first hears no and, once the variable is
    // changed below, yes.
    scherm.bevestigVerwijderen = [&](const QString& naam) {
        gevraagd << naam;
        return ja;
    };
    const fs::path csv = map / "resultaten.csv";
    scherm.kiesCsvBestand = [&csv](const QString&) { return QFile::decodeName(csv.c_str()); };
    ASSERT_TRUE(scherm.WachtTotKlaar());
    // Saving first puts a message on the status line, so the later check proves that the deletion
    // replaces an older message and does not merely fill an empty line.
    scherm.Exporteer();
    ASSERT_TRUE(scherm.WachtTotKlaar());
    ASSERT_TRUE(scherm.toestandTekst().startsWith(QStringLiteral("De resultaten zijn bewaard in")));
    scherm.lijstKinderen->setCurrentRow(Rij(scherm, QStringLiteral("Ada")));
    QTest::mouseClick(scherm.knopVerwijder, Qt::LeftButton);
    ASSERT_TRUE(scherm.WachtTotKlaar());
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("Ada")});
    EXPECT_EQ(scherm.lijstKinderen->count(), 4) << "no, is no";
    ja = true;
    QTest::mouseClick(scherm.knopVerwijder, Qt::LeftButton);
    ASSERT_TRUE(scherm.WachtTotKlaar());
    EXPECT_EQ(scherm.lijstKinderen->count(), 3);
    EXPECT_EQ(Rij(scherm, QStringLiteral("Ada")), -1);
    EXPECT_EQ(scherm.toestandTekst(), QStringLiteral("De resultaten van Ada zijn verwijderd."));
    EXPECT_FALSE(scherm.toestandIsProbleem());
    EXPECT_EQ(scherm.naamKind->text(), Lang) << "then the child who played last";
    // Reads the file through a new book instead of trusting the screen's list. Ada's one round is
    // gone from the 28, leaving 27, and Bram still has his 25.
    Uitslagenboek boek(bestand, Moment(), false);
    EXPECT_TRUE(boek.Rondes(QStringLiteral("Ada")).empty());
    EXPECT_EQ(boek.Rondes(QStringLiteral("Bram")).size(), 25u);
    EXPECT_EQ(boek.Rondes().size(), 27u);
}

TEST_F(ResultatenTest, TheAdultReadsWhetherRoundsAreKeptAndWhereOlderOnesWent) {
    const QString opzij = QFile::decodeName((map / "uitslagen-kapot-2026-12-16-132000.sqlite").c_str());
    // Each case pairs a state with the pieces of text it must bring: rounds kept, rounds not kept
    // with the reason, and an older file set aside. That older file is not created, as just its
    // path has to appear in the text.
    const struct {
        Toestand toestand;
        std::vector<QString> zegt;
    } gevallen[] = {
        {{true, {}, {}}, {QStringLiteral("worden bewaard in"), QFile::decodeName(bestand.c_str())}},
        {{false, QStringLiteral("de schijf is vol."), {}}, {QStringLiteral("nu niet bewaard: de schijf is vol.")}},
        {{true, {}, opzij}, {QStringLiteral("oudere resultaten zijn opzij gezet in ") + opzij}},
    };
    for (const auto& geval : gevallen) {
        Resultatenscherm scherm(bestand, geval.toestand, Moment());
        ASSERT_TRUE(scherm.WachtTotKlaar());
        for (const QString& stuk : geval.zegt)
            EXPECT_TRUE(scherm.toestandTekst().contains(stuk)) << scherm.toestandTekst().toStdString();
        EXPECT_EQ(scherm.lijstKinderen->count(), 4) << "the rounds that are there still show";
    }
}

TEST_F(ResultatenTest, TheKeyboardReachesEverythingAndEscapeLeadsBack) {
    Resultatenscherm scherm(bestand, std::nullopt, Moment());
    scherm.show();
    // Waits for the window to be active, not merely exposed, because QApplication::focusWidget()
    // is null while no window of the program has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scherm));
    ASSERT_TRUE(scherm.WachtTotKlaar());
    EXPECT_EQ(QApplication::focusWidget(), scherm.lijstKinderen);
    EXPECT_EQ(scherm.naamKind->text(), Lang) << "it opens on the child who played last";
    QTest::keyClick(scherm.lijstKinderen, Qt::Key_Up);
    EXPECT_EQ(scherm.naamKind->text(), QStringLiteral("Bram"));
    std::vector<QWidget*> bereikt;
    // Eight presses for the eight stops expected below, each sent to whichever widget has the
    // focus by then. The table must let go after one Tab; a QTableWidget by default uses that key
    // to walk through its cells.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bereikt.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(bereikt, (std::vector<QWidget*>{scherm.tabelAantallen, scherm.keuzeAanpassen, scherm.keuzeVan,
                                              scherm.keuzeTot, scherm.knopBewaarCsv, scherm.knopVerwijder,
                                              scherm.knopTerug, scherm.knopKlasoverzicht}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(scherm.isVisible());
}

TEST_F(ResultatenTest, EverythingStaysOnTheScreenAndGrowsWithIt) {
    // Carries the letter size from one screen size to the next. The sizes must stay in rising
    // order, since the name's letters have to be strictly larger each time.
    int naamLetter = 0;
    for (const QSize grootte : {QSize(640, 480), QSize(1920, 1080), QSize(3840, 2160)}) {
        Resultatenscherm scherm(bestand, std::nullopt, Moment());
        scherm.resize(grootte);
        scherm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));
        // The bar and the stop button of a CSV being written too, though they show only then.
        const QList<QWidget*> delen{scherm.lijstKinderen, scherm.naamKind,         scherm.cijferRegel,
                                    scherm.kaart,         scherm.tabelAantallen,   scherm.knopBewaarCsv,
                                    scherm.knopVerwijder, scherm.knopTerug,        scherm.voortgangCsv,
                                    scherm.knopStopCsv,   scherm.knopKlasoverzicht};
        for (QWidget* deel : delen) {
            // geometry() is relative to a widget's parent, so this test and the overlap test below
            // hold for parts placed directly on the screen. A part moved into a container would
            // need its position mapped first.
            EXPECT_TRUE(scherm.rect().contains(deel->geometry())) << deel->objectName().toStdString();
            for (QWidget* ander : delen) {
                if (ander == deel) continue;
                EXPECT_FALSE(deel->geometry().intersects(ander->geometry()))
                    << deel->objectName().toStdString() << " and " << ander->objectName().toStdString();
            }
        }
        // The '&' that marks a shortcut key is not drawn as a letter, so it is taken out before
        // measuring. text() returns a copy, and the button keeps its own.
        for (QPushButton* knop : {scherm.knopBewaarCsv, scherm.knopVerwijder, scherm.knopTerug, scherm.knopStopCsv,
                                  scherm.knopKlasoverzicht})
            EXPECT_LE(QFontMetrics(knop->font()).horizontalAdvance(knop->text().remove(QLatin1Char('&'))),
                      knop->width())
                << knop->text().toStdString() << " at " << grootte.width();
        // Twenty numbers under the bars stand side by side, each "10" within its place.
        const Scorekaart& kaart = *scherm.kaart;
        EXPECT_LE(QFontMetricsF(kaart.GetalLetter()).horizontalAdvance(QStringLiteral("10")), kaart.Getal(0).width())
            << "at " << grootte.width();
        EXPECT_LE(QFontMetricsF(kaart.GetalLetter()).height(), kaart.Getal(0).height()) << "at " << grootte.width();
        EXPECT_GT(scherm.naamKind->font().pixelSize(), naamLetter);
        naamLetter = scherm.naamKind->font().pixelSize();
    }
}

// The run with a writer of its own: the round the child checks is in what the adult reads.
TEST_F(ResultatenTest, ARoundCheckedInTheGameIsInTheResultsTheAgreementOpens) {
    const fs::path nieuw = map / "run" / "uitslagen.sqlite";
    // The program gets a bare pointer to this writer. Declared first, the writer is destroyed
    // after `programma` and so outlives its user.
    Uitslagschrijver schrijver(nieuw, Moment());
    TestDiensten d{KD_PROGRAMMAMAP, nullptr, "/tmp/kd-elders"};
    Programma programma(d.diensten);
    programma.BewaarUitslagenIn(&schrijver);
    programma.Naam = QStringLiteral("Zoë");
    Spelscherm* spel = programma.ToonSpel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spel));
    QTest::mouseClick(spel->knopJuist, Qt::LeftButton);
    // The expected score is read from the round itself, so the test holds whatever score an
    // untouched round gets.
    const int score = spel->ronde().score();
    Gebruiksscherm* gebruik = programma.ToonGebruik();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gebruik));
    QTest::mouseClick(gebruik->knopResultaten, Qt::LeftButton);
    Resultatenscherm* scherm = programma.resultaten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->WachtTotKlaar());
    // The book is a new one, apart from the prepared book, so this round's child must be the sole
    // entry.
    ASSERT_EQ(scherm->kinderen().size(), 1u);
    EXPECT_EQ(scherm->kinderen()[0].naam, QStringLiteral("Zoë"));
    EXPECT_EQ(scherm->kinderen()[0].laatsteScores, std::vector<int>{score});
    scherm->close();
    EXPECT_TRUE(gebruik->isVisible()) << "the agreement is still there beneath";
}

}   // namespace
