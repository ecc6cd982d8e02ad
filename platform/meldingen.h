#pragma once
// The one-line messages for a parent, each kind under its own name: the line reads
// "krimbodravel.beeld: the picture ... is missing", and a developer who does not want to hear
// of one kind silences it with QT_LOGGING_RULES="krimbodravel.beeld=false".
//
// Two kinds are for a developer only and say nothing unless a rule turns them on:
// krimbodravel.invoer (what the child's keys, clicks and touches become) and krimbodravel.ronde
// (the deals, the drops and the checks of a round), e.g.
// QT_LOGGING_RULES="krimbodravel.invoer.debug=true;krimbodravel.ronde.debug=true".
#include <QLoggingCategory>
#include <string_view>

Q_DECLARE_LOGGING_CATEGORY(MeldingBeeld)          // krimbodravel.beeld: a picture that cannot be shown
Q_DECLARE_LOGGING_CATEGORY(MeldingGeluid)         // krimbodravel.geluid: a drop sound that cannot be used
Q_DECLARE_LOGGING_CATEGORY(MeldingMuziek)         // krimbodravel.muziek: a tune that cannot be played
Q_DECLARE_LOGGING_CATEGORY(MeldingLinks)          // krimbodravel.links: a contact address that is refused
Q_DECLARE_LOGGING_CATEGORY(MeldingInstellingen)   // krimbodravel.instellingen: a setting that is not used as written
Q_DECLARE_LOGGING_CATEGORY(MeldingTekst)          // krimbodravel.tekst: a text of the game that cannot be read
Q_DECLARE_LOGGING_CATEGORY(MeldingUitslagen)      // krimbodravel.uitslagen: results that cannot be kept
Q_DECLARE_LOGGING_CATEGORY(MeldingKlas)           // krimbodravel.klas: the class server, when a school set one
Q_DECLARE_LOGGING_CATEGORY(MeldingInvoer)   // krimbodravel.invoer: what a key, click or touch becomes (debug, off)
Q_DECLARE_LOGGING_CATEGORY(MeldingRonde)    // krimbodravel.ronde: deals, drops and checks (debug, off)

// True the first time a key (the file a line is about, say) comes by under a kind in this
// run, false ever after: what is broken is said once, not at every repaint or replay. The
// kinds keep their keys apart; safe from any thread.
bool EersteKeer(const QLoggingCategory& soort, std::string_view sleutel);
