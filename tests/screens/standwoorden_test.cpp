// Guards the words an adult reads of how far a child counts: the line "telt zeker tot 5, oefent
// 6 tot 8" with its edges (nothing sure yet, one count practised, all sure, nothing practised
// beyond the sure ones, counts sure with a gap, too few rounds to judge), how the rounds are dealt
// when an adult changed that, and every child's level taken from what the book taught.
#include <gtest/gtest.h>

#include "screens/standwoorden.h"

namespace {

// "ZZZZZOOONN": per count 1..10 Z sure, O practised, N not yet.
std::array<Beheersing, HoogsteAantal> Merken(const char* tekens) {
    std::array<Beheersing, HoogsteAantal> stand{};
    for (std::size_t n = 0; n < stand.size(); ++n)
        stand[n] = tekens[n] == 'Z' ? Beheersing::Zeker : tekens[n] == 'O' ? Beheersing::Oefent : Beheersing::NogNiet;
    return stand;
}

TEST(Standwoorden, TheLineSaysWhatIsSureAndWhatIsPractisedInPlainDutch) {
    constexpr int Genoeg = AntwoordenVoorStand;
    const struct {
        const char* merken;
        int antwoorden;
        Oefenkeuze keuze;
        const char* zegt;
    } gevallen[] = {
        {"ZZZZZOOONN", Genoeg + 40, {}, "telt zeker tot 5, oefent 6 tot 8"},
        {"OOONNNNNNN", Genoeg, {}, "telt nog niet zeker, oefent 1 tot 3"},
        {"ZZZZZONNNN", Genoeg, {}, "telt zeker tot 5, oefent 6"},
        {"ZZZZZOONNN", Genoeg, {}, "telt zeker tot 5, oefent 6 en 7"},
        {"ZZZZZZZZZZ", Genoeg, {}, "telt zeker tot 10"},
        {"ZZZZZNNNNN", Genoeg, {}, "telt zeker tot 5, daarboven nog niet"},
        {"NNNNNNNNNN", Genoeg, {}, "telt nog niet zeker, oefent nog niets"},
        {"ZONNNNNNNN", Genoeg, {}, "telt zeker 1, oefent 2"},
        {"ZZZZZOZONN", Genoeg, {}, "telt zeker 1 tot 5 en 7, oefent 6 en 8"},
        {"ZZNZZNNNNN", Genoeg, {}, "telt zeker 1, 2, 4 en 5, de rest nog niet"},
        {"NNZZZOOOON", Genoeg, {}, "telt zeker 3 tot 5, oefent 6 tot 9"},
        // Below three rounds of drops a rating says little yet, whatever it holds.
        {"ZZZZZOOONN", Genoeg - 1, {}, "nog te weinig rondes om te zeggen wat het kind telt"},
        {"NNNNNNNNNN", 0, {}, "nog te weinig rondes om te zeggen wat het kind telt"},
        // What an adult chose stands behind it; the default says nothing more.
        {"ZZZZZOOONN",
         Genoeg,
         {false, 1, 10},
         "telt zeker tot 5, oefent 6 tot 8; rondes willekeurig, aantallen 1 tot 10"},
        {"ZZZZZOOONN",
         Genoeg,
         {true, 1, 5},
         "telt zeker tot 5, oefent 6 tot 8; rondes passend, alleen aantallen 1 tot 5"},
        {"ZZZNNNNNNN",
         3,
         {false, 3, 7},
         "nog te weinig rondes om te zeggen wat het kind telt; rondes willekeurig, alleen aantallen 3 tot 7"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(StandTekst({Merken(g.merken), g.antwoorden, g.keuze}).toStdString(), g.zegt)
            << g.merken << " after " << g.antwoorden << " drops";
}

TEST(Standwoorden, HowTheRoundsAreDealtIsSaidForEveryChoice) {
    const struct {
        Oefenkeuze keuze;
        const char* zegt;
    } gevallen[] = {
        {{}, "passend bij wat het kind kan"},
        {{true, 2, 6}, "passend, alleen aantallen 2 tot 6"},
        {{true, 1, 9}, "passend, alleen aantallen 1 tot 9"},
        {{true, 2, 10}, "passend, alleen aantallen 2 tot 10"},
        {{false, 1, 10}, "willekeurig, aantallen 1 tot 10"},
        {{false, 8, 10}, "willekeurig, alleen aantallen 8 tot 10"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(RondesTekst(g.keuze).toStdString(), g.zegt);
}

// Every child of the book by its name as typed, with its marks as the ratings judge them, the
// drops they learned from, and the choice kept for it; a choice for a child without rounds too.
TEST(Standwoorden, EveryChildsLevelComesFromWhatTheBookTaught) {
    Boekles les;
    NagekekenRonde ronde{
        "Zoë", {2, 5, 8}, {2, 5, 8, 2, 5}, {true, true, false, true, true}, {900, 1800, 2700, 3600, 4500}};
    for (int r = 0; r < 4; ++r) les.peilen.Werkbij(ronde);
    les.keuzes[QStringLiteral("Ada")] = {false, 2, 6};
    const std::map<QString, Kindstand> standen = Kindstanden(les);
    ASSERT_EQ(standen.size(), 2u);
    const Kindstand& zoe = standen.at(QString::fromUtf8("Zoë"));
    EXPECT_EQ(zoe.antwoorden, 4 * AantalVoorwerpen);
    EXPECT_EQ(zoe.stand, Stand(les.peilen.Kind("Zoë"), les.peilen.items));
    EXPECT_EQ(zoe.keuze, Oefenkeuze{});
    const Kindstand& ada = standen.at(QStringLiteral("Ada"));
    EXPECT_EQ(ada.antwoorden, 0);
    EXPECT_EQ(ada.keuze, (Oefenkeuze{false, 2, 6}));
}

}   // namespace
