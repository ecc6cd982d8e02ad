// Guards the practice in a whole run: once the name is in, the round on the screen is dealt for
// that child from what the book taught (a child the book knows well gets a harder round than a
// new one or a "vriendje", who begins afresh), the checked round goes into the book with its
// bag counts and teaches the dealer; with Aanpassen=0 the round dealt under the prompt stays.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "game/rondekeuze.h"
#include "screens/programma.h"
#include "tests/gedeeld/oefenleerling.h"
#include "tests/gedeeld/testdiensten.h"
#include "tests/gedeeld/tijdelijke_map.h"
#include "tests/uitslagen/voorbeelden.h"
#include "uitslagen/schrijver.h"
#include "uitslagen/uitslagenboek.h"

namespace {

class Oefenrun : public TijdelijkeMap {
protected:
    std::filesystem::path bestand = map / "uitslagen.sqlite";

    // A class of children of every ability, played as the model of a child says; then the
    // children named, as able as the strongest.
    void VulBoek(const std::vector<std::string>& namen, int rondes) {
        ZaadToeval toeval(7);
        Oefenpeilen peilen;
        std::vector<NagekekenRonde> gespeeld;
        const auto speel = [&](double vermogen, const std::string& naam, int aantal) {
            Ronde ronde(toeval);
            Rondekeuze keuze(toeval);
            for (int r = 0; r < aantal; ++r) {
                ronde.DeelMetAlleLabels(keuze.Kies(peilen.Kind(naam), peilen.items));
                gespeeld.push_back(SpeelRonde(ronde, vermogen, naam, toeval));
                peilen.Werkbij(gespeeld.back());
            }
        };
        for (int k = 0; k < 30; ++k) speel(-2.5 + 5.5 * (k % 10) / 9.0, "kind " + std::to_string(k), 15);
        for (const std::string& naam : namen) speel(4.5, naam, rondes);
        Uitslagenboek boek(bestand, Moment());
        for (const NagekekenRonde& r : gespeeld) {
            Uitslag u{QString::fromStdString(r.kind), Moment(), 0, {}, r.labels};
            for (std::size_t i = 0; i < 5; ++i) {
                const auto juist = std::find(r.labels.begin(), r.labels.end(), r.aantallen[i]) - r.labels.begin();
                u.plaatjes[i] = {r.aantallen[i], static_cast<int>(r.goed[i] ? juist : (juist + 1) % 3) + 1, r.goed[i],
                                 r.tijdMs[i]};
                u.score += r.goed[i] ? 2 : 0;
            }
            ASSERT_TRUE(boek.Schrijf(u));
        }
    }
};

// The shape of the round on the screen: its labels low to high, and the pictures each carries.
Rondevorm VormOpScherm(const Ronde& ronde) {
    std::array<int, 3> labels{ronde.zak(0).aantal, ronde.zak(1).aantal, ronde.zak(2).aantal};
    std::sort(labels.begin(), labels.end());
    std::array<int, 3> verdeling{};
    for (int i = 0; i < AantalVoorwerpen; ++i)
        ++verdeling[static_cast<std::size_t>(std::find(labels.begin(), labels.end(), ronde.voorwerp(i).aantal) -
                                             labels.begin())];
    for (const Rondevorm& vorm : AlleVormen())
        if (vorm.labels == labels && vorm.verdeling == verdeling) return vorm;
    ADD_FAILURE() << "no shape the dealer deals: " << labels[0] << " " << labels[1] << " " << labels[2];
    return {};
}

TEST_F(Oefenrun, AfterTheNameTheRoundFitsTheChildAsTheBookKnowsIt) {
    VulBoek({"Ada", "vriendje"}, 30);
    struct Geval {
        const char* naam;
        int rondes;      // the child's rounds the dealer learned from
        bool moeilijk;   // too hard for a child new to the game
    } const gevallen[] = {{"Ada", 30, true}, {"vriendje", 0, false}, {"Nieuw", 0, false}};
    for (const Geval& g : gevallen) {
        TestDiensten dd{KD_PROGRAMMAMAP};
        Programma p(dd.diensten);
        Uitslagschrijver schrijver(bestand, Moment(100));
        p.BewaarUitslagenIn(&schrijver);
        dd.naam.antwoord = QString::fromUtf8(g.naam);
        p.ToonIntro()->WachttijdTik();
        const Oefening* oefening = p.oefening();
        ASSERT_NE(oefening, nullptr);
        EXPECT_EQ(oefening->kind().rondes, g.rondes) << g.naam;
        const double voorNieuw =
            VerwachtSucces(VormOpScherm(p.spel()->ronde()), Kindpeil{}.peil.waarde, oefening->peilen().items);
        if (g.moeilijk)
            EXPECT_LT(voorNieuw, 0.6) << g.naam;
        else
            EXPECT_GE(voorNieuw, 0.85) << g.naam;

        // Checked with nothing dropped: the round is kept with its bags and teaches at once.
        Spelscherm* spel = p.spel();
        QTest::mouseClick(spel->knopJuist, Qt::LeftButton);
        EXPECT_EQ(oefening->kind().rondes, g.rondes + 1) << g.naam;
        schrijver.WachtTotBijgewerkt();
        const std::vector<Uitslag> kind = Uitslagenboek(bestand, Moment(), false).Rondes(QString::fromUtf8(g.naam));
        ASSERT_FALSE(kind.empty()) << g.naam;
        EXPECT_EQ(kind.back().labels, (std::array<int, 3>{spel->ronde().zak(0).aantal, spel->ronde().zak(1).aantal,
                                                          spel->ronde().zak(2).aantal}))
            << g.naam;
        p.Beeindig();
    }
}

// What an adult chooses or removes on the results screen holds in the game under way at once.
TEST_F(Oefenrun, TheAdultsChoiceAndRemovalReachTheGameUnderWay) {
    VulBoek({"Ada"}, 20);
    TestDiensten dd{KD_PROGRAMMAMAP};
    Programma p(dd.diensten);
    Uitslagschrijver schrijver(bestand, Moment(100));
    p.BewaarUitslagenIn(&schrijver);
    dd.naam.antwoord = QStringLiteral("Ada");
    p.ToonIntro()->WachttijdTik();
    const Oefening* oefening = p.oefening();
    ASSERT_NE(oefening, nullptr);
    ASSERT_EQ(oefening->kind().rondes, 20);
    Resultatenscherm* scherm = p.ToonResultaten();
    ASSERT_TRUE(scherm->WachtTotKlaar());
    ASSERT_EQ(scherm->lijstKinderen->currentItem()->text(), QStringLiteral("Ada"));
    scherm->keuzeTot->setValue(5);
    EXPECT_EQ(oefening->keuze(), (Oefenkeuze{true, 1, 5}));
    // The round Ada has not touched yet is dealt again within her counts.
    for (int z = 0; z < AantalZakken; ++z) EXPECT_LE(p.spel()->ronde().zak(z).aantal, 5) << z;
    scherm->bevestigVerwijderen = [](const QString&) { return true; };
    scherm->Verwijder();
    EXPECT_EQ(oefening->kind().rondes, 0) << "Ada goes on as a new child";
    EXPECT_EQ(oefening->keuze(), Oefenkeuze{});
    scherm->close();
    p.Beeindig();
}

TEST_F(Oefenrun, WithAanpassenOffTheRoundUnderThePromptStays) {
    VulBoek({"Ada"}, 5);
    TestDiensten dd{KD_PROGRAMMAMAP};
    dd.diensten.keuzes.aanpassen = false;
    Programma p(dd.diensten);
    Uitslagschrijver schrijver(bestand, Moment(100));
    p.BewaarUitslagenIn(&schrijver);
    dd.naam.antwoord = QStringLiteral("Ada");
    std::array<Voorwerp, AantalVoorwerpen> onderVraag{};
    dd.naam.tijdensVraag = [&] {
        for (int i = 0; i < AantalVoorwerpen; ++i)
            onderVraag[static_cast<std::size_t>(i)] = p.spel()->ronde().voorwerp(i);
    };
    p.ToonIntro()->WachttijdTik();
    EXPECT_EQ(p.oefening(), nullptr);
    for (int i = 0; i < AantalVoorwerpen; ++i) {
        EXPECT_EQ(p.spel()->ronde().voorwerp(i).aantal, onderVraag[static_cast<std::size_t>(i)].aantal) << i;
        EXPECT_EQ(p.spel()->ronde().voorwerp(i).soort, onderVraag[static_cast<std::size_t>(i)].soort) << i;
    }
    p.Beeindig();
}

}   // namespace
