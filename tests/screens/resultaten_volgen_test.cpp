// Guards the results opened while another program holds the file and a checked round waits for
// it: the screen shows at once and says the round waits; when the file is free again the round
// goes in, and the open screen says the rounds are kept and shows it, without being opened again.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "screens/programma.h"
#include "tests/gedeeld/testdiensten.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/slot.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/schrijver.h"

namespace {

class ResultatenVolgen : public TijdelijkeMap {};

TEST_F(ResultatenVolgen, ARoundThatWaitedShowsInTheOpenScreenOnceTheFileIsFree) {
    const auto bestand = map / "uitslagen.sqlite";
    TestDiensten dd{KD_PROGRAMMAMAP};
    Programma p(dd.diensten);
    Uitslagschrijver schrijver(bestand, Moment());
    p.BewaarUitslagenIn(&schrijver);
    schrijver.Bewaar(Voorbeeld("Ada", 3));
    schrijver.WachtTotBijgewerkt();

    Slot slot(bestand);
    ASSERT_TRUE(slot.vast());
    schrijver.Bewaar(Voorbeeld("Bram", 4, 1));
    QElapsedTimer klok;
    klok.start();
    Resultatenscherm* scherm = p.ToonResultaten();
    EXPECT_LT(klok.elapsed(), 1000) << "the screen shows at once";
    ASSERT_TRUE(scherm->WachtTotKlaar());
    ASSERT_EQ(scherm->kinderen().size(), 1u) << "Ada's round is there, Bram's waits";
    EXPECT_TRUE(QTest::qWaitFor([&] { return scherm->toestandTekst().contains(QStringLiteral("wacht")); }, 5000))
        << scherm->toestandTekst().toStdString();

    slot.Los();
    EXPECT_TRUE(QTest::qWaitFor([&] { return scherm->kinderen().size() == 2; }, 10000)) << "Bram's round shows";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return scherm->toestandTekst().startsWith(QStringLiteral("De resultaten worden bewaard")); }, 5000))
        << scherm->toestandTekst().toStdString();
    EXPECT_FALSE(scherm->toestandIsProbleem());
    scherm->close();
}

}   // namespace
