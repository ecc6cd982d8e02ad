#pragma once
// The scrolling of a help window without the window: its lines, the offset Verschuiving, the
// colour of a line by its height, which lines a frame shows and when a pass ends; and where
// the window stands on a small screen. The window over it only draws what this says.
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace help {

inline constexpr int Breedte = 561, Hoogte = 281;   // the picture, in pixels (8415 x 4215 twips)
inline constexpr int Letterpunten = 12;             // its font, Arial bold
inline constexpr int Regelafstand = Letterpunten + 6;
inline constexpr int MaxRegels = 3000;
// A line of the help is a few dozen characters; one far longer is cut, so that no tick of the
// help window stalls on it.
inline constexpr int MaxRegelTekens = 1000;
inline constexpr int LaatsteTop = -25;   // a pass ends once the last line is above this

// The help text's lines: a line ends at CR, CR LF or LF; at most 3000, later lines dropped,
// and each at most MaxRegelTekens long.
QStringList SplitsRegels(const QString& tekst);
// The lines of Help.txt in Data below the program folder; nothing when it cannot be read.
std::optional<QStringList> LeesHelp(const std::filesystem::path& programmaMap);

// The colour (#RRGGBB) of a line whose top is at y: white low in the picture, bluer as it
// rises, black in the top band.
std::uint32_t KleurVan(int y);

// The blue of each band of the gradient, from the top: (top in twips, blue 0..255).
std::vector<std::pair<int, int>> Verloop(int hoogteTwips);

// Where a window with outline `buiten` (its frame included) stands within a screen's free area
// `beschikbaar`: where it is when it fits, else moved in, and made smaller only when it is
// larger than the area, so that "Sluiten" is never off the screen. Without an area, as it is.
QRect Passend(QRect buiten, QRect beschikbaar);

struct Regelplek {
    int i;   // line number, from 1
    int y;   // top, in pixels
    std::uint32_t kleur;
};

class Helprol {
public:
    // A new pass over these lines, starting below the bottom edge.
    void Laad(QStringList regels);

    const QStringList& Regels() const { return regels_; }
    int AantalRegels() const { return static_cast<int>(regels_.size()); }
    std::int32_t Verschuiving = 0;

    int Top(int i) const { return i * Regelafstand + Verschuiving; }
    // The lines that reach into the picture this frame, each `lettergrootte` pixels tall.
    std::vector<Regelplek> Zichtbaar(int lettergrootte) const;
    // Whether this frame ends the pass: the last line's top has risen above -25.
    bool EindeRonde() const;

private:
    QStringList regels_;
};

}   // namespace help
