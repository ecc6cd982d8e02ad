#pragma once
// The end screen's layout, in twips.
#include "platform/labelontwerp.h"

namespace einde {
// The tables keep their columns.
// clang-format off

inline constexpr TwipRect Ontwerp{0, 0, 15630, 10905};
inline constexpr TwipRect Zak{3600, 120, 4800, 6000};
inline constexpr int Wachttijd = 3500;   // ms the thanks shows before the program ends

inline constexpr std::uint32_t DonkerBlauw = 0x0000C0, Rood = 0xFF0000;

inline constexpr VasteTekst Bedankt{{{4080, 6120, 1815, 495}, 20.25, true, false, DonkerBlauw, Uitlijning::Links, Maat::Terugloop},
                                    "Bedankt,"};
// The child's name, in red after "Bedankt,"; a long name grows to the right.
inline constexpr LabelOntwerp Naam{{6000, 6120, 1590, 480}, 20.25, true, false, Rood, Uitlijning::Links, Maat::NaarTekst};
inline constexpr VasteTekst Groet{{{4080, 6720, 4815, 1455}, 15.75, true, false, DonkerBlauw, Uitlijning::Links, Maat::Terugloop},
                                  "Vond je het de moeite waard ?                  Fijn zo !                "
                                  "Bedankt voor je moeite en ...          tot een volgende keer !"};

// clang-format on
}   // namespace einde
