#pragma once
// What the results screen says in words: a path as the adult reads it, the line above the
// results, and the question before one child's results are removed.
#include <QString>
#include <filesystem>

#include "uitslagen/toestand.h"

class QWidget;

QString Pad(const std::filesystem::path& pad);
// The line above the results: where they are kept, or why not, and where older ones went.
QString ToestandTekst(const Toestand& toestand, const std::filesystem::path& bestand);
// Asks whether every result of `naam` may go; true when the adult says so.
bool VraagVerwijderen(QWidget* ouder, const QString& naam);
