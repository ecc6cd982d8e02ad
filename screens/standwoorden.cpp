/*
 * Turns what the book holds of each child into short Dutch phrases. Kindstanden joins ratings and
 * choices by name into one Kindstand per child. StandTekst starts from Niveau's line on how far
 * the child counts, and adds RondesTekst only when the choice differs from a default Oefenkeuze.
 * The functions keep no state between calls.
 */
#include "screens/standwoorden.h"

#include <QStringList>
#include <vector>

namespace {

// "3", "3 en 4", "1 tot 5", "1 tot 5, 7 en 9": a run of three or more counts as "a tot b".
QString Opsomming(const std::vector<int>& aantallen) {
    QStringList delen;
    for (std::size_t i = 0; i < aantallen.size();) {
        // From i, j moves to the end of a run of successive numbers, so the list must be
        // ascending: 1, 2, 3, 7, 9 gives the parts "1 tot 3", "7" and "9".
        std::size_t j = i;
        while (j + 1 < aantallen.size() && aantallen[j + 1] == aantallen[j] + 1) ++j;
        if (j - i >= 2)
            delen << QStringLiteral("%1 tot %2").arg(aantallen[i]).arg(aantallen[j]);
        else
            for (std::size_t k = i; k <= j; ++k) delen << QString::number(aantallen[k]);
        i = j + 1;
    }
    // For an empty list value(0) gives an empty string; takeLast below needs at least one part.
    if (delen.size() < 2) return delen.value(0);
    const QString laatste = delen.takeLast();
    return delen.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste;
}

QString Niveau(const Kindstand& kind) {
    if (kind.antwoorden < AntwoordenVoorStand)
        return QStringLiteral("nog te weinig rondes om te zeggen wat het kind telt");
    std::vector<int> zeker, oefent, nogNiet;
    for (int n = 1; n <= HoogsteAantal; ++n) {
        const Beheersing b = kind.stand[static_cast<std::size_t>(n - 1)];
        (b == Beheersing::Zeker ? zeker : b == Beheersing::Oefent ? oefent : nogNiet).push_back(n);
    }
    QString tekst;
    // The sure counts are distinct and ascending from 1 at the lowest, so the last equals their
    // number only when none is skipped: 1, 2, 3 becomes "tot 3", but 1, 2, 4 is listed as "1, 2 en
    // 4".
    if (zeker.empty())
        tekst = QStringLiteral("telt nog niet zeker");
    else if (zeker.size() > 1 && zeker.back() == static_cast<int>(zeker.size()))   // 1 up to a count
        tekst = QStringLiteral("telt zeker tot %1").arg(zeker.back());
    else
        tekst = QStringLiteral("telt zeker ") + Opsomming(zeker);
    // At most one ending is added. With 1 to 3 sure and nothing in practice, the first missing
    // count is 4, so "daarboven nog niet"; with only 2 and 3 sure, 1 is missing below them, so "de
    // rest nog niet".
    if (!oefent.empty())
        tekst += QStringLiteral(", oefent ") + Opsomming(oefent);
    else if (zeker.empty())
        tekst += QStringLiteral(", oefent nog niets");
    else if (!nogNiet.empty())
        tekst += nogNiet.front() > zeker.back() ? QStringLiteral(", daarboven nog niet")
                                                : QStringLiteral(", de rest nog niet");
    return tekst;
}

}   // namespace

std::map<QString, Kindstand> Kindstanden(const Boekles& les) {
    std::map<QString, Kindstand> standen;
    for (const auto& [naam, kind] : les.peilen.kinderen) {
        Kindstand& stand = standen[QString::fromStdString(naam)];
        stand.stand = Stand(kind, les.peilen.items);
        stand.antwoorden = kind.peil.antwoorden;
    }
    // A child with a choice but no rating gets its entry here, with antwoorden still 0.
    for (const auto& [naam, keuze] : les.keuzes) standen[naam].keuze = keuze;
    return standen;
}

QString StandTekst(const Kindstand& kind) {
    QString tekst = Niveau(kind);
    if (!(kind.keuze == Oefenkeuze{})) tekst += QStringLiteral("; rondes ") + RondesTekst(kind.keuze);
    return tekst;
}

QString RondesTekst(const Oefenkeuze& keuze) {
    const bool alles = keuze.van == 1 && keuze.tot == HoogsteAantal;
    if (keuze.aanpassen && alles) return QStringLiteral("passend bij wat het kind kan");
    // The arg with two strings fills %1 and %2 in one pass; each later arg fills the lowest marker
    // left, so van lands in %3 and tot in %4.
    return QStringLiteral("%1, %2aantallen %3 tot %4")
        .arg(keuze.aanpassen ? QStringLiteral("passend") : QStringLiteral("willekeurig"),
             alles ? QString() : QStringLiteral("alleen "))
        .arg(keuze.van)
        .arg(keuze.tot);
}

QString MerkWoord(Beheersing beheersing) {
    switch (beheersing) {
        case Beheersing::Zeker:
            return QStringLiteral("zeker");
        case Beheersing::Oefent:
            return QStringLiteral("oefent");
        case Beheersing::NogNiet:
            break;
    }
    return QStringLiteral("nog niet");
}
