// Renders the game screen to PNG files for review, without a display:
//   schermafdruk <folder>   writes spel-<b>x<h>-spelen.png and spel-<b>x<h>-nagekeken.png
// at 808 x 584 (the design size) and 1920 x 1080. In the checked picture three objects lie in
// their right bags and one in a wrong bag.
#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "frmkrimbodravel.h"
#include "programmamap.h"
#include "toeval.h"

namespace {

void Sleep(frmKrimboDravel& scherm, int object, int zak) {
    scherm.ronde().imgVoorwerp_MouseDown(object);
    scherm.ronde().lblZak_DragDrop(zak);
}

int JuisteZak(Ronde& ronde, int object) {
    for (int z = 0; z < 3; ++z)
        if (ronde.Zakken[static_cast<std::size_t>(z)].img.Tag == ronde.imgVoorwerp[static_cast<std::size_t>(object)].Tag)
            return z + 1;
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir uit(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    KlokToeval toeval;
    StilleSpeler speler;
    for (const QSize grootte : {QSize(808, 584), QSize(1920, 1080)}) {
        frmKrimboDravel scherm(ProgrammaMap(), toeval, speler);
        scherm.resize(grootte);
        scherm.show();
        QApplication::processEvents();
        const QString naam = QStringLiteral("spel-%1x%2-").arg(grootte.width()).arg(grootte.height());
        scherm.grab().save(uit.filePath(naam + "spelen.png"));

        for (int i = 0; i < 3; ++i) Sleep(scherm, i, JuisteZak(scherm.ronde(), i));
        Sleep(scherm, 3, JuisteZak(scherm.ronde(), 3) % 3 + 1);
        scherm.cmdControleer->click();
        QApplication::processEvents();
        scherm.grab().save(uit.filePath(naam + "nagekeken.png"));
    }
    return 0;
}
