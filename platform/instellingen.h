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
