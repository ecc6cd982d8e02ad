#pragma once
// The one-line messages for a parent, each kind under its own name: the line reads
// "krimbodravel.beeld: the picture ... is missing", and a developer who does not want to hear
// of one kind silences it with QT_LOGGING_RULES="krimbodravel.beeld=false".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(MeldingBeeld)    // krimbodravel.beeld: a picture that cannot be shown
Q_DECLARE_LOGGING_CATEGORY(MeldingGeluid)   // krimbodravel.geluid: a drop sound that cannot be used
Q_DECLARE_LOGGING_CATEGORY(MeldingMuziek)   // krimbodravel.muziek: a tune that cannot be played
Q_DECLARE_LOGGING_CATEGORY(MeldingLinks)    // krimbodravel.links: a contact address that is refused
Q_DECLARE_LOGGING_CATEGORY(MeldingTekst)    // krimbodravel.tekst: a text of the game that cannot be read
Q_DECLARE_LOGGING_CATEGORY(MeldingUitslagen)   // krimbodravel.uitslagen: results that cannot be kept
