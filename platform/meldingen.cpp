#include "platform/meldingen.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

// Warnings and worse are said; nothing of ours is said below that.
Q_LOGGING_CATEGORY(MeldingBeeld, "krimbodravel.beeld", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingGeluid, "krimbodravel.geluid", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingMuziek, "krimbodravel.muziek", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingLinks, "krimbodravel.links", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingInstellingen, "krimbodravel.instellingen", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingTekst, "krimbodravel.tekst", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingUitslagen, "krimbodravel.uitslagen", QtWarningMsg)
Q_LOGGING_CATEGORY(MeldingKlas, "krimbodravel.klas", QtWarningMsg)
// A developer's: their qCDebug lines are silent until a rule turns them on.
Q_LOGGING_CATEGORY(MeldingInvoer, "krimbodravel.invoer", QtInfoMsg)
Q_LOGGING_CATEGORY(MeldingRonde, "krimbodravel.ronde", QtInfoMsg)

bool EersteKeer(const QLoggingCategory& soort, std::string_view sleutel) {
    struct Gemeld {
        std::mutex slot;
        std::set<std::pair<std::string, std::string>, std::less<>> sleutels;
    };
    // Never torn down: the sound thread and the picture reader may still speak while the
    // program ends.
    static Gemeld* const gemeld = new Gemeld;
    const std::lock_guard vast(gemeld->slot);
    return gemeld->sleutels.emplace(soort.categoryName(), sleutel).second;
}
