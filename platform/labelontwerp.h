#pragma once
// A label of a screen's layout table, and the one painter that draws any of them. Labels
// show their text as plain text, so a name or a line from a file never turns into markup.
#include <QString>
#include <cstdint>

#include "platform/twips.h"

class QPainter;

enum class Uitlijning { Links, Midden, Rechts };

enum class Maat {
    Terugloop,   // wraps at blanks within its width; what does not fit below is cut off
    NaarTekst,   // grows to its text on one line: a left label to the right, a centred one both ways
};

struct LabelOntwerp {
    TwipRect plaats;
    double punten;
    bool vet;
    bool onderstreept;
    std::uint32_t kleur;   // #RRGGBB
    Uitlijning uitlijning;
    Maat maat;
};

// Draws `tekst` as the label lays it out, scaled through the viewport.
void TekenLabel(QPainter& p, const Viewport& vp, const LabelOntwerp& label, const QString& tekst);
// Where the text of a label lands, in pixels, for a label that sizes itself to its text.
QRectF LabelVlak(const Viewport& vp, const LabelOntwerp& label, const QString& tekst);

// A label whose text is part of the screen itself (UTF-8).
struct VasteTekst {
    LabelOntwerp label;
    const char* tekst;
};
