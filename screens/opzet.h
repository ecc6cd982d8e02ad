#pragma once
// What the program sets once, before its first window: its name, under which its results and
// settings are kept and its desktop entry is found, and Qt's own texts in Dutch, so that the
// buttons of a question ("Ja", "Nee", "Annuleren") and the file dialog speak the game's
// language.
#include <QString>

class QApplication;
class QCoreApplication;

void ZetProgrammaKlaar(QApplication& app);

// Loads Qt's own Dutch texts from `map` (Qt's translations folder when empty) into `app`; false,
// with one line, when they are not there and Qt speaks English.
bool LaadQtTeksten(QCoreApplication& app, const QString& map = {});
