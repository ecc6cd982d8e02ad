#include "platform/meldingen.h"

// Warnings and worse are said; nothing of ours is said below that.
Q_LOGGING_CATEGORY(MeldingBeeld, "krimbodravel.beeld", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingGeluid, "krimbodravel.geluid", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingMuziek, "krimbodravel.muziek", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingLinks, "krimbodravel.links", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingTekst, "krimbodravel.tekst", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingUitslagen, "krimbodravel.uitslagen", QtWarningMsg)
