#pragma once
// The intro screen's layout, in twips. The logo and the texts lie in a frame (Kader); their
// places are relative to it.
#include <array>

#include "platform/labelontwerp.h"

namespace intro {
// The tables keep their columns.
// clang-format off

inline constexpr int Breedte = 6690, Hoogte = 5145;
inline constexpr TwipRect Kader{240, 120, 6120, 4770};
inline constexpr TwipRect Logo{120, 240, 3255, 2175};
inline constexpr int Wachttijd = 3000;   // ms the card shows before the game starts

inline constexpr std::uint32_t Rood = 0xFF0000, Blauw = 0x0000FF;

inline constexpr std::array<VasteTekst, 6> Labels{{
    {{{3600, 240, 2220, 765}, 32.25, true, false, Rood, Uitlijning::Midden, Maat::NaarTekst}, "Krimbo"},
    {{{3780, 1080, 1860, 765}, 32.25, true, false, Rood, Uitlijning::Midden, Maat::NaarTekst}, "dravel"},
    {{{4080, 2160, 1125, 285}, 12, true, false, Blauw, Uitlijning::Midden, Maat::NaarTekst}, "Versie " KD_VERSIE},
    {{{840, 3000, 4455, 255}, 9.75, true, false, Blauw, Uitlijning::Links, Maat::Terugloop}, " "},
    {{{600, 3480, 5055, 615}, 9.75, true, false, Blauw, Uitlijning::Midden, Maat::Terugloop},
     "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO QUORIX\" VOOR MEER UITLEG."},
    {{{960, 4200, 4215, 375}, 9.75, true, false, Rood, Uitlijning::Links, Maat::Terugloop},
     "Met dank aan : All Internet Community - ..."},
}};

// The name prompt that follows the card, and the name of a child who gives none.
inline constexpr const char* NaamVraag =
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Gebruik in dit scherm even de knop 'HELP'\r\n"
    "voor iets meer uitleg bij dit programma.";
inline constexpr const char* NaamTitel = "JE NAAM IS ...";
inline constexpr const char* GeenNaam = "vriendje";

// clang-format on
}   // namespace intro
