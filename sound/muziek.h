#pragma once
// The background music: its media player and the tune the child chose, and what the game does
// with them: start the start-up tune, switch the music on and off, play the chosen tune. It is
// never shown, so it needs no window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "sound/mediaspeler.h"

struct Deuntje {
    std::string_view bestand;     // below Geluid, with its leading separator
    int optie;                    // the option of the tune panel that chooses it; -1: none
    std::string_view opschrift;   // that option's caption
};

// Tunes 1 to 8, at index 0 to 7. Number 8 is the start-up tune and has no option.
inline constexpr std::array<Deuntje, 8> Deuntjes{{
    {"/wilucome.mid", 1, "Iers deuntje 1"},
    {"/ballet.mid", 2, "kleine symfonie"},
    {"/highreel.mid", 5, "Iers deuntje 3"},
    {"/furelise2.mid", 4, "piano-muziek"},
    {"/duits.mid", 0, "even dansen ?"},
    {"/singingrain.mid", 6, "regendansje"},
    {"/pipeswed.mid", 3, "Iers deuntje 2"},
    {"/cooleys.mid", -1, ""},
}};

// The tune (1..8) that option `optie` (0..6) of the tune panel chooses; 0 for no option.
int DeuntjeVanOptie(int optie);

class Achtergrondmuziek {
public:
    // The tunes are looked up in Geluid below `huidigeMap`, the current directory.
    Achtergrondmuziek(MediaSpeler& speler, std::string huidigeMap);

    // The run's music begins: the start-up tune plays, and until the child chooses, "O.K."
    // plays tune 7.
    void Laad();

    MediaSpeler& speler;
    int keuze = 7;   // the tune (1..8) that "O.K." on the tune panel plays

    // The path of a tune: the current directory, "/Geluid" and the tune's entry, joined as
    // they come.
    std::string DeuntjePad(std::string_view bestand) const;

private:
    std::string huidigeMap_;
};

// The start-up tune, repeating until it is stopped.
void StartMuziek(Achtergrondmuziek& host);
// On when it is off, off when it plays.
void MuziekAanUit(Achtergrondmuziek& host);
// The chosen tune, twenty times in a row.
void SpeelKeuze(Achtergrondmuziek& host);
