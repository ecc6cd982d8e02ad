// KRIMBO DRAVEL: a counting game for young children.
#include <QApplication>
#include <system_error>

#include "diensten.h"
#include "frmintro.h"
#include "geluidsapparaat.h"
#include "linkopener.h"
#include "naamvraag.h"
#include "programma.h"
#include "programmamap.h"
#include "toeval.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("krimbodravel"));
    QApplication::setDesktopFileName(QStringLiteral("krimbodravel"));
    Geluidsapparaat geluid;
    KlokToeval toeval;
    DialoogNaamVraag naamVraag;
    BureaubladLinkOpener links;
    std::error_code fout;
    const Diensten diensten{ProgrammaMap(), std::filesystem::current_path(fout), toeval, geluid.Speler(),
                            geluid.Muziekspeler(), naamVraag, links};
    Programma programma(diensten);
    // The intro first; the sound device opens once it is on the screen.
    QObject::connect(programma.ToonIntro(), &frmIntro::Getoond, [&geluid] { geluid.Open(); });
    return QApplication::exec();
}
