#pragma once
// The results screen's layout, in twips: the agreement screen's size and grey, a list of the
// children at the left; at the right the chosen child's numbers, how far it counts, its chart,
// its table of counts and what the adult chose for its rounds; the buttons below.
#include "platform/labelontwerp.h"

namespace resultaten {
// The tables keep their columns.
// clang-format off

inline constexpr const char* Titel = "   QUORIX - Resultaten";
inline constexpr TwipRect Ontwerp{0, 0, 16020, 10110};

inline constexpr std::uint32_t Blauw = 0x0000FF, Rood = 0xFF0000, Donkerrood = 0xB00000;

inline constexpr VasteTekst Kop{{{360, 240, 6000, 495}, 14.25, true, true, Rood, Uitlijning::Links, Maat::Terugloop},
                                     "RESULTATEN"};
inline constexpr TwipRect ToestandRegel{360, 840, 15300, 615};
inline constexpr double ToestandPunten = 9.75;
inline constexpr VasteTekst KinderenKop{{{360, 1560, 4200, 375}, 12, true, false, Blauw, Uitlijning::Links, Maat::Terugloop},
                                        "Kinderen"};
inline constexpr TwipRect LijstKinderen{360, 1980, 4200, 6060};
inline constexpr double LijstPunten = 11.25;

inline constexpr TwipRect NaamKind{4920, 1560, 10740, 420};
inline constexpr double NaamPunten = 12;
inline constexpr TwipRect Cijfers{4920, 2040, 10740, 375};
inline constexpr double CijfersPunten = 9.75;
// How far the child counts, in words and as a mark per count.
inline constexpr TwipRect StandRegel{4920, 2460, 10740, 375};
inline constexpr double StandPunten = 9.75;
inline constexpr TwipRect Merken{4920, 2880, 10740, 540};
inline constexpr double MerkPunten = 8.25;
inline constexpr TwipRect Kaart{4920, 3540, 10740, 2160};
inline constexpr double KaartPunten = 8.25;
inline constexpr VasteTekst AantallenKop{{{4920, 5820, 10740, 375}, 9.75, true, false, Blauw, Uitlijning::Links, Maat::Terugloop},
                                         "Hoe vaak elk aantal in een verkeerde zak ging"};
inline constexpr TwipRect TabelAantallen{4920, 6240, 10740, 1440};
inline constexpr double TabelPunten = 9.75;

// What an adult chooses for the child's rounds: whether they follow it, and which counts.
inline constexpr TwipRect KeuzeAanpassen{4920, 7800, 5820, 450};
inline constexpr const char* KeuzeAanpassenTekst = "Rondes passen zich aan dit kind &aan";
inline constexpr VasteTekst VanTekst{{{10860, 7890, 1980, 375}, 9.75, false, false, 0x000000, Uitlijning::Rechts, Maat::Terugloop},
                                     "Aantallen van"};
inline constexpr TwipRect KeuzeVan{12900, 7800, 1080, 450};
inline constexpr VasteTekst TotTekst{{{14040, 7890, 480, 375}, 9.75, false, false, 0x000000, Uitlijning::Midden, Maat::Terugloop},
                                     "tot"};
inline constexpr TwipRect KeuzeTot{14580, 7800, 1080, 450};
inline constexpr double KeuzePunten = 9.75;

inline constexpr TwipRect KnopKlasoverzicht{360, 8400, 4200, 615};
inline constexpr const char* KnopKlasoverzichtTekst = "&Klasoverzicht";
inline constexpr TwipRect KnopBewaarCsv{4920, 8400, 3255, 615};
inline constexpr TwipRect KnopVerwijder{8400, 8400, 3255, 615};
inline constexpr TwipRect KnopTerug{12405, 8400, 3255, 615};
inline constexpr double KnopPunten = 9.75;   // Arial bold
// While a CSV is written: how far it is, and the button that stops it.
inline constexpr TwipRect VoortgangCsv{4920, 9240, 7080, 435};
inline constexpr TwipRect KnopStopCsv{12405, 9195, 3255, 525};
inline constexpr const char* KnopStopCsvTekst = "&Stop het bewaren";
inline constexpr const char* KnopBewaarCsvTekst = "&Bewaar als CSV ...";
inline constexpr const char* KnopVerwijderTekst = "&Verwijder";
inline constexpr const char* KnopTerugTekst = "&Terug";

// clang-format on
}   // namespace resultaten
