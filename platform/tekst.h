#pragma once
// Counts travel as decimal text: "3", never " 3".
#include <cstdint>
#include <string>

std::string AlsTekst(std::int64_t getal);

// Reads the whole number a text starts with (after blanks, with an optional sign), so a count
// read back from a picture or a tune choice is the number that was written: text without a
// leading number reads as 0, and values outside 32 bits are clamped rather than wrapped.
std::int32_t AlsGetal(const std::string& tekst);
