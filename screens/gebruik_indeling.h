#pragma once
// The usage agreement screen's layout, in twips.
#include "platform/labelontwerp.h"

namespace gebruik {
// The tables keep their columns.
// clang-format off

inline constexpr const char* Titel = "   QUORIX - Uw partner in educatieve software";
inline constexpr TwipRect Ontwerp{0, 0, 16020, 10110};
inline constexpr TwipRect Logo{360, 240, 3240, 2220};
inline constexpr TwipRect Overeenkomst{360, 3360, 11535, 3735};
inline constexpr double OvereenkomstPunten = 8.25;   // the screen's default font
inline constexpr TwipRect KnopAkkoord{4680, 7440, 3375, 615};
inline constexpr double KnopPunten = 9.75;   // Arial bold
inline constexpr const char* KnopAkkoordTekst = "Ik heb de overeenkomst gelezen en ga &akkoord";
// For the adults, beside the agree button and as tall, right under the agreement's right edge.
inline constexpr TwipRect KnopResultaten{9720, 7440, 2175, 615};
inline constexpr const char* KnopResultatenTekst = "&Resultaten";

inline constexpr std::uint32_t Blauw = 0x0000FF, Rood = 0xFF0000;

inline constexpr VasteTekst MailKop{{{3840, 240, 1095, 375}, 12, true, false, Blauw, Uitlijning::Links, Maat::Terugloop},
                                     "E-mail : "};
inline constexpr LabelOntwerp Mail{{5760, 240, 3255, 375}, 12, true, true, Blauw, Uitlijning::Links, Maat::Terugloop};
inline constexpr VasteTekst WebsiteKop{{{3840, 1680, 1455, 375}, 12, true, false, Blauw, Uitlijning::Links, Maat::Terugloop},
                                       "Website : "};
inline constexpr LabelOntwerp Website{{5760, 1680, 3735, 375}, 12, true, true, Blauw, Uitlijning::Links, Maat::Terugloop};
inline constexpr VasteTekst OvereenkomstKop{{{360, 2760, 4455, 495}, 14.25, true, true, Rood, Uitlijning::Links, Maat::Terugloop},
                                       "GEBRUIKSOVEREENKOMST"};

inline constexpr const char* Onderwerp = "?subject=Een bedenking, een vraagje, ... voor QUORIX.";

// clang-format on
}   // namespace gebruik
