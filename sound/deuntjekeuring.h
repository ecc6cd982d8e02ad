#pragma once
// Whether a tune's bytes may go to the synthesizer. The synthesizer rereads a tune it cannot
// read without end while the tune repeats, and a tune of no length restarts without end: both
// would hold the sound device and the game, so only a whole MIDI tune of some length passes.
// Reads bytes alone: no file, no sound library.
#include <optional>
#include <string>
#include <string_view>

// Why a tune's bytes cannot be played, in words for a parent, or nothing when they can.
std::optional<std::string> Onspeelbaar(std::string_view bytes);
