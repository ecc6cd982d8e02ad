#pragma once
// How the keeping of results goes, in words for the adult who looks: whether rounds are kept,
// and if not why; how many checked rounds still wait to go in; and where older results went
// when their file could no longer be read.
#include <QString>

struct Toestand {
    bool bewaard = true;   // checked rounds go into the file
    QString reden;         // why they do not, in plain Dutch
    QString opzijGezet;    // the file the older results were put aside in, empty when none
    int wachtend = 0;      // checked rounds not in the file yet, kept until it takes them
    bool operator==(const Toestand&) const = default;
};
