#pragma once
// Where everything stands on the game screen, in twips, and how it looks.
#include <array>
#include <cstdint>

#include "platform/labelontwerp.h"
#include "platform/twips.h"

namespace indeling {

// The part of the design that the screen scales to fit the window: the play area with its
// frame lines and the tops of the bags.
inline constexpr TwipRect Ontwerp{0, -240, 12120, 8760};

// Colours, #RRGGBB.
inline constexpr std::uint32_t Geel = 0xFFFF00, Rood = 0xFF0000, Blauw = 0x0000FF, DonkerBlauw = 0x000080,
                               Groen = 0x00FF00, BleekGeel = 0xFFFFC0;

inline constexpr std::array<TwipRect, 5> imgVoorwerp{{{120, 240, 2895, 1335},
                                                      {120, 1680, 2895, 1335},
                                                      {120, 3120, 2895, 1335},
                                                      {120, 4560, 2895, 1335},
                                                      {120, 6000, 2895, 1335}}};

// Per bag, bag 1 first.
inline constexpr std::array<TwipRect, 3> img{{{3120, -120, 2895, 7335}, {6000, -120, 3015, 7455}, {9000, -240, 3015, 7455}}};
inline constexpr std::array<LabelOntwerp, 3> lblGetal{{
    {{3840, 1080, 1200, 915}, 21.75, true, false, Geel, Uitlijning::Midden, Maat::Terugloop},
    {{6840, 1080, 1200, 915}, 21.75, true, false, Geel, Uitlijning::Midden, Maat::Terugloop},
    {{9840, 960, 1200, 915}, 21.75, true, false, Geel, Uitlijning::Midden, Maat::Terugloop},
}};
inline constexpr std::array<LabelOntwerp, 3> lblGetalb{{
    {{3480, 2160, 1560, 555}, 21.75, true, false, Rood, Uitlijning::Midden, Maat::Terugloop},
    {{6480, 2160, 1560, 555}, 21.75, true, false, Rood, Uitlijning::Midden, Maat::Terugloop},
    {{9480, 2040, 1560, 555}, 21.75, true, false, Rood, Uitlijning::Midden, Maat::Terugloop},
}};
inline constexpr std::array<TwipRect, 3> lblZak{{{3240, 2160, 2655, 5055}, {6240, 2160, 2655, 5175}, {9240, 2040, 2655, 5175}}};

// Slot i of bag z: left and width per bag, top per bag and slot.
inline constexpr std::array<int, 3> imgDropLinks{3480, 6600, 9600};
inline constexpr std::array<int, 3> imgDropBreedte{2055, 1815, 1815};
inline constexpr std::array<int, 3> imgDropBoven{3000, 3000, 2880};
inline constexpr int imgDropStap = 840, imgDropHoogte = 855;
constexpr TwipRect imgDrop(int zak, int slot) {
    const auto z = static_cast<std::size_t>(zak);
    return {imgDropLinks[z], imgDropBoven[z] + slot * imgDropStap, imgDropBreedte[z], imgDropHoogte};
}

inline constexpr LabelOntwerp Label5{{4200, 0, 6120, 360}, 15.75, true, false, DonkerBlauw, Uitlijning::Links, Maat::NaarTekst};
inline constexpr TwipRect cmdControleer{5880, 7560, 1695, 735};
inline constexpr TwipRect cmdVolgende{5760, 7560, 1935, 735};
inline constexpr LabelOntwerp lbl1{{9240, 7320, 2295, 375}, 15.75, true, false, Blauw, Uitlijning::Midden, Maat::Terugloop};
inline constexpr LabelOntwerp lblScore{{9240, 7680, 615, 615}, 27.75, true, false, Blauw, Uitlijning::Rechts, Maat::Terugloop};
inline constexpr LabelOntwerp lbl2{{9840, 7680, 975, 615}, 24, true, false, Rood, Uitlijning::Midden, Maat::Terugloop};
inline constexpr LabelOntwerp lblMaxScore{{10800, 7680, 735, 615}, 27.75, true, false, Blauw, Uitlijning::Links, Maat::Terugloop};

inline constexpr TwipRect shp1{240, 7440, 3735, 855};
// The tool icons, left to right: imgInfo, imgMuziek, imgMuziek2, imgHelp, imgSluiten.
inline constexpr std::array<TwipRect, 5> Pictogrammen{{{360, 7560, 630, 630},
                                                       {1080, 7560, 630, 630},
                                                       {1800, 7560, 630, 630},
                                                       {2520, 7560, 630, 630},
                                                       {3240, 7560, 630, 630}}};

// Frame lines of the play area, from and to.
inline constexpr TwipRect Line1{12000, 8400, 0, -8400};
inline constexpr TwipRect Line2{0, 8400, 12000, 0};

// The tune panel; the places inside it are relative to the panel.
inline constexpr TwipRect fraMuziek{960, 3840, 2295, 3495};
inline constexpr double fraMuziekPunten = 12;   // its caption, Arial bold
inline constexpr std::array<TwipRect, 7> optMuziek{{{120, 360, 1935, 345},
                                                    {120, 720, 1815, 345},
                                                    {120, 1080, 1935, 345},
                                                    {120, 1440, 1815, 345},
                                                    {120, 1800, 1815, 345},
                                                    {120, 2160, 1815, 345},
                                                    {120, 2520, 1815, 345}}};
inline constexpr TwipRect cmdMuziekKeuze{720, 3000, 855, 375};
inline constexpr double optMuziekPunten = 12;   // the options and "O.K.", MS Sans Serif

}  // namespace indeling
