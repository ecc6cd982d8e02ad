/*
 * Turns whole numbers into text and back; reading skips leading blanks, takes one sign and stops
 * at the first character that is no digit.
 */
#include "platform/tekst.h"

#include <limits>

std::string AlsTekst(std::int64_t getal) { return std::to_string(getal); }

std::int32_t AlsGetal(const std::string& tekst) {
    std::size_t i = tekst.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negatief = false;
    if (tekst[i] == '-' || tekst[i] == '+') negatief = tekst[i++] == '-';
    std::int64_t waarde = 0;
    // 2147483648, one above the largest result: with a minus it fits exactly, without one it
    // becomes 2147483647. Capping at each digit keeps `waarde` from overflowing.
    constexpr std::int64_t grens = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i) {
        waarde = waarde * 10 + (tekst[i] - '0');
        if (waarde > grens) waarde = grens;
    }
    if (negatief) return static_cast<std::int32_t>(-waarde);
    return static_cast<std::int32_t>(waarde == grens ? grens - 1 : waarde);
}
