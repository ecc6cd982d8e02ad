/*
 * Splits the help text into lines and works out which of them stand in the picture, how high and
 * in what colour. Laad puts the lines below the bottom edge; the caller then lowers Verschuiving
 * step by step, draws what Zichtbaar returns and asks EindeRonde whether to begin again.
 */
#include "screens/helprol.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

#include <QFile>

#include "platform/meldingen.h"
#include "platform/tekstbestand.h"

namespace help {

namespace {

// The help text's lines, and whether one of them had to be cut.
std::pair<QStringList, bool> Splits(const QString& tekst) {
    // CR LF stands first among the alternatives, or each such ending would count twice and leave
    // an empty line.
    static const QRegularExpression regeleinde(QStringLiteral("\r\n|\r|\n"));
    QStringList regels = tekst.split(regeleinde);
    // The end of the last line is no start of another.
    if (!regels.isEmpty() && regels.back().isEmpty()) regels.removeLast();
    if (regels.size() > MaxRegels) regels.resize(MaxRegels);
    bool afgekapt = false;
    for (QString& regel : regels)
        if (regel.size() > MaxRegelTekens) {
            regel.truncate(MaxRegelTekens);
            afgekapt = true;
        }
    return {regels, afgekapt};
}

}   // namespace

QStringList SplitsRegels(const QString& tekst) { return Splits(tekst).first; }

std::optional<QStringList> LeesHelp(const std::filesystem::path& programmaMap) {
    const auto pad = programmaMap / "Data" / "Help.txt";
    const auto tekst = LeesTekstbestand(pad);
    if (!tekst) return std::nullopt;
    auto [regels, afgekapt] = Splits(*tekst);
    // Said once a run, though every pass reads the text anew.
    static bool gezegd = false;
    if (afgekapt && !gezegd) {
        gezegd = true;
        qCWarning(MeldingTekst, "the help text %s has lines far too long; they are cut",
                  qPrintable(QFile::decodeName(pad.c_str())));
    }
    return regels;
}

namespace {
// Nearest whole number, halves to even.
int Rond(double x) { return static_cast<int>(std::nearbyint(x)); }
}   // namespace

// Blue climbs far faster than red and green, so between the two cut-offs it is already 255 and
// only the others vary: y = 100 gives 109, 109, 255.
std::uint32_t KleurVan(int y) {
    if (y >= 245) return 0xFFFFFF;
    if (y <= 30) return 0x000000;
    const auto rg = static_cast<std::uint32_t>(std::min(255, Rond(y * 255.0 / 235)));
    const auto b = static_cast<std::uint32_t>(std::min(255, Rond(y * 255.0 / 25)));
    return rg << 16 | rg << 8 | b;
}

// A height of 4215 gives 843 steps of about -0.3025, so blue reaches 0 at the last band; the clamp
// absorbs accumulated float error.
std::vector<std::pair<int, int>> Verloop(int hoogteTwips) {
    std::vector<std::pair<int, int>> banden;
    float blauw = 255;
    const auto stap = static_cast<float>(-1275.0 / hoogteTwips);
    for (int y = 0; y <= hoogteTwips; y += 5) {
        banden.emplace_back(y, std::clamp(Rond(blauw), 0, 255));
        blauw += stap;
    }
    return banden;
}

QRect Passend(QRect buiten, QRect beschikbaar) {
    if (beschikbaar.isEmpty()) return buiten;
    // The size is cut first, so that the later moves to the left and top cannot push the far edges
    // out again.
    QRect r(buiten.topLeft(), buiten.size().boundedTo(beschikbaar.size()));
    if (r.right() > beschikbaar.right()) r.moveRight(beschikbaar.right());
    if (r.bottom() > beschikbaar.bottom()) r.moveBottom(beschikbaar.bottom());
    if (r.left() < beschikbaar.left()) r.moveLeft(beschikbaar.left());
    if (r.top() < beschikbaar.top()) r.moveTop(beschikbaar.top());
    return r;
}

void Helprol::Laad(QStringList regels) {
    regels_ = std::move(regels);
    Verschuiving = Hoogte;
}

std::vector<Regelplek> Helprol::Zichtbaar(int lettergrootte) const {
    // Only the lines whose box meets the picture: y + lettergrootte > 0 and y < Hoogte.
    const int eerste =
        std::max(1, static_cast<int>(std::floor(double(-lettergrootte - Verschuiving) / Regelafstand)) + 1);
    // This bound can be one line too far, which the test in the loop drops: at Verschuiving 0 it
    // gives 16, whose top is 288.
    const int laatste =
        std::min(AantalRegels(), static_cast<int>(std::ceil(double(Hoogte - Verschuiving) / Regelafstand)));
    std::vector<Regelplek> plekken;
    for (int i = eerste; i <= laatste; ++i) {
        const int y = Top(i);
        if (y + lettergrootte > 0 && y < Hoogte) plekken.push_back({i, y, KleurVan(y)});
    }
    return plekken;
}

// Without lines a pass never ends. With 10 lines the last top is 180 + Verschuiving, so the pass
// ends at -206.
bool Helprol::EindeRonde() const { return AantalRegels() > 0 && Top(AantalRegels()) < LaatsteTop; }

}   // namespace help
