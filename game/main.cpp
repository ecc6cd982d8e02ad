// KRIMBO DRAVEL: a counting game for young children.
#include <QApplication>

#include "frmkrimbodravel.h"
#include "geluidsapparaat.h"
#include "programmamap.h"
#include "toeval.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("krimbodravel"));
    QApplication::setDesktopFileName(QStringLiteral("krimbodravel"));
    Geluidsapparaat geluid;
    KlokToeval toeval;
    // The sound device and the random source are declared before the window, so they outlive it:
    // locals are destroyed in reverse order.
    frmKrimboDravel spel(ProgrammaMap(), toeval, geluid.Speler());
    spel.showMaximized();
    return QApplication::exec();
}
