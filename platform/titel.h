#pragma once
// The game's name as its screens carry it in their title bar, and the title of the game
// screen that turns one character to the left at every tick of its clock.
#include <string>
#include <string_view>

inline constexpr std::string_view SpelTitel = "  KRIMBO  DRAVEL";

class Draaititel {
public:
    // Thirty blanks first, so the name runs in from the right; every new round starts afresh.
    void Begin() { tekst_ = std::string(30, ' ') + std::string(SpelTitel); }
    void Draai() {
        if (!tekst_.empty()) tekst_ = tekst_.substr(1) + tekst_.front();
    }
    const std::string& tekst() const { return tekst_; }

private:
    std::string tekst_;
};
