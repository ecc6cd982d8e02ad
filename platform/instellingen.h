#pragma once
// The maker's contact addresses and usage agreement, and what a parent chose for the game.
// The settings come from up to three files, read in this order, key by key: the shipped
// defaults in Data below the program folder (replaced at every upgrade), the computer's own
// in /etc/krimbodravel (kept through upgrades) and the user's own in
// $XDG_CONFIG_HOME/krimbodravel (~/.config/krimbodravel), each named Instellingen.ini. A key
// in a later file counts over the same key in an earlier one; what none of them has comes
// from the copy built into the program.
#include <QString>
#include <filesystem>
#include <vector>

// The folder of this user's own settings: $XDG_CONFIG_HOME/krimbodravel, ~/.config/krimbodravel
// when that is not set.
std::filesystem::path GebruikersInstellingenMap();

struct Instellingsplekken {
    std::filesystem::path programmaMap;                                 // Data: the defaults, the agreement
    std::filesystem::path systeemMap = "/etc/krimbodravel";             // the computer's choices
    std::filesystem::path gebruikerMap = GebruikersInstellingenMap();   // this user's choices
    // The settings files, in the order they are read.
    std::vector<std::filesystem::path> Bestanden() const;
};

struct Instellingen {
    QString Mail;             // the contact mail address
    QString WebsiteGetoond;   // the website address the screen shows
    QString WebsiteAdres;     // the address a click opens
    QString Overeenkomst;     // the usage agreement, from Data
};

Instellingen LeesInstellingen(const Instellingsplekken& plekken);
inline Instellingen LeesInstellingen(const std::filesystem::path& programmaMap) {
    return LeesInstellingen(Instellingsplekken{programmaMap});
}

// What a parent may choose for the game, section [Spel], read once when the game starts. A
// value the game does not know counts as absent from its file, with one line.
struct Spelkeuzes {
    bool foutenTonen = true;   // FoutenTonen: a wrong picture shows after the check, with its cross
    bool spraak = true;        // Spraak: the game speaks its counts, its instruction and the score
    bool aanpassen = true;     // Aanpassen: each child's rounds follow what it can; 0: all drawn at random
};

Spelkeuzes LeesSpelkeuzes(const Instellingsplekken& plekken);
inline Spelkeuzes LeesSpelkeuzes(const std::filesystem::path& programmaMap) {
    return LeesSpelkeuzes(Instellingsplekken{programmaMap});
}
