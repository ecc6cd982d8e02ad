#pragma once
// What the screens need from outside themselves, handed in as one bundle: the folders, the
// random source, the players and the dialogs with the world. The game fills it with the real
// things; a test fills it with doubles.
#include <filesystem>

#include "platform/instellingen.h"

class Toevalsbron;
class ClipSpeler;
class MediaSpeler;
class NaamVraag;
class LinkOpener;
class Spreker;

struct Diensten {
    std::filesystem::path programmaMap;   // pictures, the drop sound and the texts are below it
    std::filesystem::path huidigeMap;     // the tunes are below it
    Toevalsbron& toeval;
    ClipSpeler& clipSpeler;
    MediaSpeler& mediaSpeler;
    NaamVraag& naamVraag;
    LinkOpener& linkOpener;
    Spreker& spreker;      // the game's voice
    Spelkeuzes keuzes{};   // what a parent chose in the settings
};
