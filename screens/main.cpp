// KRIMBO DRAVEL: a counting game for young children.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "klas/klasinstellingen.h"
#include "klas/klaszender.h"
#include "platform/diensten.h"
#include "platform/linkopener.h"
#include "platform/naamvraag.h"
#include "platform/programmamap.h"
#include "platform/toeval.h"
#include "screens/introscherm.h"
#include "screens/opzet.h"
#include "screens/programma.h"
#include "screens/vensterwacht.h"
#include "sound/geluidsapparaat.h"
#include "uitslagen/bewaarplaats.h"
#include "uitslagen/schrijver.h"

namespace {

QtMessageHandler gewoon = nullptr;

// While the window toolkit starts: without a screen to show on, say so in one plain line and
// stop, instead of Qt's advice to reinstall.
void BijHetStarten(QtMsgType soort, const QMessageLogContext& plek, const QString& tekst) {
    if (soort == QtFatalMsg && tekst.contains(QLatin1String("platform plugin"))) {
        std::fputs("krimbodravel: no screen was found to show the game on; start it from a desktop.\n", stderr);
        std::_Exit(1);
    }
    if (plek.category && QLatin1String(plek.category).startsWith(QLatin1String("qt.qpa"))) return;
    if (gewoon)
        gewoon(soort, plek, tekst);
    else
        std::fprintf(stderr, "%s\n", qPrintable(tekst));
}

}   // namespace

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Each round reads its pictures at full size, scales them and keeps only the scaled
    // copies. Large buffers go straight back to the system when freed, instead of staying
    // in the heap for the rest of the run (about 13 MB at 1920 x 1080).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    gewoon = qInstallMessageHandler(BijHetStarten);
    QApplication app(argc, argv);
    qInstallMessageHandler(gewoon);
    ZetProgrammaKlaar(app);
    Geluidsapparaat geluid;
    KlokToeval toeval;
    DialoogNaamVraag naamVraag;
    BureaubladLinkOpener links;
    std::error_code fout;
    const std::filesystem::path programmaMap = ProgrammaMap();
    const Diensten diensten{programmaMap,
                            std::filesystem::current_path(fout),
                            toeval,
                            geluid.Speler(),
                            geluid.Muziekspeler(),
                            naamVraag,
                            links,
                            geluid.Spraak(),
                            LeesSpelkeuzes(programmaMap)};
    geluid.Spraak().ZetAan(diensten.keuzes.spraak);
    // The results are kept beside the game, never in its way; the writer outlives the run.
    Uitslagschrijver uitslagen(UitslagenBestand(), QDateTime::currentDateTime());
    // A school's class server, only when one is set: the kept rounds follow there on a thread of
    // their own. Without it no network connection is opened.
    const std::optional<Klasinstellingen> klasinstellingen = LeesKlasinstellingen(KlasinstellingenBestand());
    std::optional<Klaszender> klas;
    if (klasinstellingen) klas.emplace(UitslagenBestand(), *klasinstellingen);
    Programma programma(diensten);
    programma.BewaarUitslagenIn(&uitslagen);
    // The teacher's results show the whole class from there.
    programma.ZetKlas(klasinstellingen);
    programma.VolgKlaszender(klas ? &*klas : nullptr);
    // A window destroyed from outside: when none is left, the run ends as at its end.
    Vensterwacht wacht([&programma] { programma.Beeindig(); });
    app.installNativeEventFilter(&wacht);
    // The intro first; the sound device opens once it is on the screen.
    QObject::connect(programma.ToonIntro(), &Introscherm::Getoond, [&geluid] { geluid.Open(); });
    return QApplication::exec();
}
