#pragma once
// The class overview's layout, in twips, on the results screen's size and grey: a heading, the
// line that says whose results they are, how to read the marks, and the table of children by
// counts; the button back below.
#include "platform/labelontwerp.h"

namespace klasoverzicht {
// The tables keep their columns.
// clang-format off

inline constexpr TwipRect Ontwerp{0, 0, 16020, 10110};
inline constexpr std::uint32_t Blauw = 0x0000FF, Rood = 0xFF0000;

inline constexpr VasteTekst Kop{{{360, 240, 8000, 495}, 14.25, true, true, Rood, Uitlijning::Links, Maat::Terugloop},
                                "KLASOVERZICHT"};
inline constexpr LabelOntwerp BronRegel{{360, 840, 15300, 615}, 9.75, true, false, Blauw, Uitlijning::Links, Maat::Terugloop};
inline constexpr VasteTekst Uitleg{{{360, 1500, 15300, 615}, 9.75, false, false, 0x000000, Uitlijning::Links, Maat::Terugloop},
                                   "Per kind en per aantal: vol groen = telt zeker, half oranje = oefent, leeg met "
                                   "streepjes = nog niet, grijs = nog te weinig rondes om het te zeggen."};
inline constexpr TwipRect Rooster{360, 2160, 15300, 6960};
inline constexpr double RoosterPunten = 9.75;
inline constexpr double NaamDeel = 0.25;   // of the table's width, for the names
inline constexpr TwipRect KnopTerug{12405, 9300, 3255, 615};
inline constexpr const char* KnopTerugTekst = "&Terug";
inline constexpr double KnopPunten = 9.75;   // Arial bold

// clang-format on
}   // namespace klasoverzicht
