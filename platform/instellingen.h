#pragma once
// The maker's contact addresses and usage agreement: read from Data below the program folder,
// so they can change without a new program; what is missing there comes from the copy built
// into the program.
#include <QString>
#include <filesystem>

struct Instellingen {
    QString Mail;             // the contact mail address
    QString WebsiteGetoond;   // the website address the screen shows
    QString WebsiteAdres;     // the address a click opens
    QString Overeenkomst;     // the usage agreement
};

Instellingen LeesInstellingen(const std::filesystem::path& programmaMap);

// What a parent may choose for the game in Data/Instellingen.ini, section [Spel], read once when
// the game starts. A value the game does not know keeps the default, with one line.
struct Spelkeuzes {
    bool foutenTonen = true;   // FoutenTonen: a wrong picture shows after the check, dimmed, with its cross
    bool spraak = true;        // Spraak: the game speaks its counts, its instruction and the score
};

Spelkeuzes LeesSpelkeuzes(const std::filesystem::path& programmaMap);
