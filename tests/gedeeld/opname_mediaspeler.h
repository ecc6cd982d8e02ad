#pragma once
// A media player that writes down every call and reports the play state a test gives it.
// Start and stop move the play state as a real player would, unless the test pins it.
#include <optional>
#include <string>
#include <vector>

#include "sound/mediaspeler.h"

class OpnameMediaSpeler final : public MediaSpeler {
public:
    void ZetBestandsnaam(const std::string& pad) override {
        bestand = pad;
        oproepen.push_back("bestand " + pad);
    }
    void ZetAantalKeer(std::int32_t keer) override { oproepen.push_back("keer " + std::to_string(keer)); }
    Speeltoestand toestand() const override { return vast.value_or(stand); }
    void Start() override {
        oproepen.push_back("start");
        stand = Speeltoestand::Speelt;
        gestart = bestand;
    }
    void Stop() override {
        oproepen.push_back("stop");
        stand = Speeltoestand::Gestopt;
    }

    bool Hoorbaar() const override { return hoorbaar; }

    std::vector<std::string> oproepen;
    std::string bestand;   // the file name set last
    std::string gestart;   // the file name at the last start: what is heard
    Speeltoestand stand = Speeltoestand::Gestopt;
    std::optional<Speeltoestand> vast;   // a play state that start and stop do not change
    bool hoorbaar = true;                // false: a computer without sound
};
