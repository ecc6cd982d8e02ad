#pragma once
// The help window's layout, in twips.
#include <cstdint>

#include "platform/twips.h"

namespace helpscherm {
// The tables keep their columns.
// clang-format off

inline constexpr const char* Titel = "   UITLEG  BIJ  KRIMBO  DRAVEL";
inline constexpr TwipRect Venster{0, 0, 8415, 4920};   // the client area
inline constexpr TwipRect Plek{3000, 2400, 0, 0};       // where the window stands
inline constexpr TwipRect Rolvlak{0, 0, 8415, 4215};
inline constexpr TwipRect KnopSluiten{3720, 4320, 1215, 495};
inline constexpr std::uint32_t Achtergrond = 0xE0E0E0;

// clang-format on
}   // namespace helpscherm
