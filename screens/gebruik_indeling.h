#pragma once
// The usage agreement screen's layout, in twips.
#include "platform/labelontwerp.h"

namespace gebruik {
// The tables keep their columns.
// clang-format off

inline constexpr const char* Caption = "   QUORIX - Uw partner in educatieve software";
inline constexpr TwipRect Ontwerp{0, 0, 16020, 10110};
inline constexpr TwipRect imgQuorix{360, 240, 3240, 2220};
inline constexpr TwipRect Text2{360, 3360, 11535, 3735};
inline constexpr double Text2Punten = 8.25;   // the screen's default font
inline constexpr TwipRect cmdSluit{4680, 7440, 3375, 615};
inline constexpr double cmdSluitPunten = 9.75;   // Arial bold
inline constexpr const char* cmdSluitTekst = "Ik heb de overeenkomst gelezen en ga &akkoord";
// For the adults, beside the agree button and as tall, right under the agreement's right edge.
inline constexpr TwipRect cmdResultaten{9720, 7440, 2175, 615};
inline constexpr const char* cmdResultatenTekst = "&Resultaten";

inline constexpr std::uint32_t Blauw = 0x0000FF, Rood = 0xFF0000;

inline constexpr VasteTekst lblEmail{{{3840, 240, 1095, 375}, 12, true, false, Blauw, Uitlijning::Links, Maat::Terugloop},
                                     "E-mail : "};
inline constexpr LabelOntwerp lblMail{{5760, 240, 3255, 375}, 12, true, true, Blauw, Uitlijning::Links, Maat::Terugloop};
inline constexpr VasteTekst lblWebsite{{{3840, 1680, 1455, 375}, 12, true, false, Blauw, Uitlijning::Links, Maat::Terugloop},
                                       "Website : "};
inline constexpr LabelOntwerp lblURL{{5760, 1680, 3735, 375}, 12, true, true, Blauw, Uitlijning::Links, Maat::Terugloop};
inline constexpr VasteTekst lblGebruik{{{360, 2760, 4455, 495}, 14.25, true, true, Rood, Uitlijning::Links, Maat::Terugloop},
                                       "GEBRUIKSOVEREENKOMST"};

inline constexpr const char* Onderwerp = "?subject=Een bedenking, een vraagje, ... voor QUORIX.";

// clang-format on
}   // namespace gebruik
