#pragma once
// What the results screen says in words: the line above the results, and the question before
// one child's results are removed.
#include <QString>
#include <filesystem>

#include "uitslagen/bewaarplaats.h"
#include "uitslagen/toestand.h"

class QWidget;

// The line above the results: where they are kept, or why not, and where older ones went.
QString ToestandTekst(const Toestand& toestand, const std::filesystem::path& bestand);
// Asks whether every result of `naam` may go; true when the adult says so.
bool VraagVerwijderen(QWidget* ouder, const QString& naam);
