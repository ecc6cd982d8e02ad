#pragma once
// Where everything stands on the game screen, in twips, and how it looks.
#include <array>
#include <cstdint>

#include "platform/labelontwerp.h"
#include "platform/twips.h"

namespace indeling {
// The tables keep their columns.
// clang-format off

// The part of the design that the screen scales to fit the window: the play area with its
// frame lines and the tops of the bags.
inline constexpr TwipRect Ontwerp{0, -240, 12120, 8760};

// Colours, #RRGGBB.
inline constexpr std::uint32_t Geel = 0xFFFF00, Rood = 0xFF0000, Blauw = 0x0000FF, DonkerBlauw = 0x000080,
                               Groen = 0x00FF00, BleekGeel = 0xFFFFC0;

// The five pictures in their column, top to bottom.
inline constexpr std::array<TwipRect, 5> Voorwerpen{{{120, 240, 2895, 1335},
                                                     {120, 1680, 2895, 1335},
                                                     {120, 3120, 2895, 1335},
                                                     {120, 4560, 2895, 1335},
                                                     {120, 6000, 2895, 1335}}};

// Per bag, bag 1 first: its picture, the count on its label, its tally of drops and the area
// that takes a drop: the whole bag as it shows, knot, count and tally included, for a child
// aims at the count. The narrow gaps between the bags take none.
inline constexpr std::array<TwipRect, 3> ZakBeelden{
    {{3120, -120, 2895, 7335}, {6000, -120, 3015, 7455}, {9000, -240, 3015, 7455}}};
inline constexpr std::array<LabelOntwerp, 3> ZakLabels{{
    {{3840, 1080, 1200, 915}, 21.75, true, false, Geel, Uitlijning::Midden, Maat::Terugloop},
    {{6840, 1080, 1200, 915}, 21.75, true, false, Geel, Uitlijning::Midden, Maat::Terugloop},
    {{9840, 960, 1200, 915}, 21.75, true, false, Geel, Uitlijning::Midden, Maat::Terugloop},
}};
inline constexpr std::array<LabelOntwerp, 3> Turven{{
    {{3480, 2160, 1560, 555}, 21.75, true, false, Rood, Uitlijning::Midden, Maat::Terugloop},
    {{6480, 2160, 1560, 555}, 21.75, true, false, Rood, Uitlijning::Midden, Maat::Terugloop},
    {{9480, 2040, 1560, 555}, 21.75, true, false, Rood, Uitlijning::Midden, Maat::Terugloop},
}};
inline constexpr std::array<TwipRect, 3> Valvlakken{
    {{3150, 540, 2830, 6675}, {6090, 540, 2825, 6795}, {9090, 420, 2825, 6795}}};

// The colour of each bag's cloth, as its picture shows it: the sign of a wrong picture shows the
// bag it belonged to in this colour.
inline constexpr std::array<std::uint32_t, 3> ZakKleuren{0x1B2A63, 0x123A22, 0x4E1638};

// Slot s of bag z, a place for one dropped picture: left and width per bag, top per bag and slot.
inline constexpr std::array<int, 3> VakjeLinks{3480, 6600, 9600};
inline constexpr std::array<int, 3> VakjeBreedte{2055, 1815, 1815};
inline constexpr std::array<int, 3> VakjeBoven{3000, 3000, 2880};
inline constexpr int VakjeStap = 840, VakjeHoogte = 855;
constexpr TwipRect VakjeVlak(int zak, int slot) {
    const auto z = static_cast<std::size_t>(zak);
    return {VakjeLinks[z], VakjeBoven[z] + slot * VakjeStap, VakjeBreedte[z], VakjeHoogte};
}

// The instruction, the buttons "Juist ?" and "Nog eens" (one above the other: only one shows
// at a time), and the score line "JE SCORE IS" 8 "op" 10.
inline constexpr LabelOntwerp Opdracht{{4200, 0, 6120, 360}, 15.75, true, false, DonkerBlauw, Uitlijning::Links, Maat::NaarTekst};
inline constexpr TwipRect KnopJuist{5880, 7560, 1695, 735};
inline constexpr TwipRect KnopNogEens{5760, 7560, 1935, 735};
inline constexpr LabelOntwerp ScoreKop{{9240, 7320, 2295, 375}, 15.75, true, false, Blauw, Uitlijning::Midden, Maat::Terugloop};
inline constexpr LabelOntwerp Score{{9240, 7680, 615, 615}, 27.75, true, false, Blauw, Uitlijning::Rechts, Maat::Terugloop};
inline constexpr LabelOntwerp ScoreOp{{9840, 7680, 975, 615}, 24, true, false, Rood, Uitlijning::Midden, Maat::Terugloop};
inline constexpr LabelOntwerp MaxScore{{10800, 7680, 735, 615}, 27.75, true, false, Blauw, Uitlijning::Links, Maat::Terugloop};

// The pale panel and the tool icons on it, left to right: info, music on and off, the tune
// panel, help and close.
inline constexpr TwipRect IcoonPaneel{240, 7440, 3735, 855};
inline constexpr std::array<TwipRect, 5> Iconen{{{360, 7560, 630, 630},
                                                 {1080, 7560, 630, 630},
                                                 {1800, 7560, 630, 630},
                                                 {2520, 7560, 630, 630},
                                                 {3240, 7560, 630, 630}}};

// The frame lines of the play area, right and bottom: from a point, by a width and height.
inline constexpr TwipRect LijnRechts{12000, 8400, 0, -8400};
inline constexpr TwipRect LijnOnder{0, 8400, 12000, 0};

// The tune panel with its seven options and "O.K.", placed inside the panel.
inline constexpr TwipRect MuziekVlak{960, 3840, 2295, 3495};
inline constexpr double MuziekKopPunten = 12;   // its caption, Arial bold
inline constexpr std::array<TwipRect, 7> MuziekOpties{{{120, 360, 1935, 345},
                                                       {120, 720, 1815, 345},
                                                       {120, 1080, 1935, 345},
                                                       {120, 1440, 1815, 345},
                                                       {120, 1800, 1815, 345},
                                                       {120, 2160, 1815, 345},
                                                       {120, 2520, 1815, 345}}};
inline constexpr TwipRect MuziekOk{720, 3000, 855, 375};
inline constexpr double MuziekOptiePunten = 12;   // the options and "O.K.", plain

// clang-format on
}   // namespace indeling
