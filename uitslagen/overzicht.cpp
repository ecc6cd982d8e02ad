#include "uitslagen/overzicht.h"

#include <QCollator>
#include <QLocale>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>

#include "uitslagen/uitslagenboek.h"

std::vector<Kindoverzicht> MaakOverzicht(const Uitslagenboek& boek) {
    std::vector<Kindoverzicht> kinderen;
    if (!boek.open()) return kinderen;
    std::map<QString, std::size_t> plek;
    QSqlQuery q(boek.database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT naam, COUNT(*), AVG(score) FROM ronde GROUP BY naam"))) return kinderen;
    while (q.next()) {
        plek[q.value(0).toString()] = kinderen.size();
        kinderen.push_back({q.value(0).toString(), q.value(1).toInt(), {}, q.value(2).toDouble(), {}, {}, {}});
    }
    // The newest rounds first per child, numbered; the chart wants them oldest first.
    if (q.exec(QStringLiteral("SELECT naam, tijd, score, nr, id FROM (SELECT naam, tijd, score, id, ROW_NUMBER()"
                              " OVER (PARTITION BY naam ORDER BY id DESC) AS nr FROM ronde) WHERE nr <= %1"
                              " ORDER BY naam, nr DESC")
                   .arg(ScoresInKaart))) {
        while (q.next()) {
            const auto k = plek.find(q.value(0).toString());
            if (k == plek.end()) continue;
            Kindoverzicht& kind = kinderen[k->second];
            kind.laatsteScores.push_back(q.value(2).toInt());
            if (q.value(3).toInt() == 1) {
                kind.laatste = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
                kind.laatsteRonde = q.value(4).toLongLong();
            }
        }
    }
    if (q.exec(QStringLiteral("SELECT r.naam, p.aantal, COUNT(*), SUM(p.zak IS NOT NULL AND p.goed = 0) FROM plaatje p"
                              " JOIN ronde r ON r.id = p.ronde GROUP BY r.naam, p.aantal"))) {
        while (q.next()) {
            const auto k = plek.find(q.value(0).toString());
            const int aantal = q.value(1).toInt();
            if (k == plek.end() || aantal < 1 || aantal > HoogsteAantal) continue;
            kinderen[k->second].gezien[static_cast<std::size_t>(aantal - 1)] = q.value(2).toInt();
            kinderen[k->second].fout[static_cast<std::size_t>(aantal - 1)] = q.value(3).toInt();
        }
    }
    // Names that a reader takes for the same ("Bram" and "bram", "(Piet)" and "Piet") still
    // stand in one fixed order: by case and punctuation, then by their characters.
    QCollator lezer(QLocale(QLocale::Dutch, QLocale::Netherlands));
    lezer.setCaseSensitivity(Qt::CaseInsensitive);
    lezer.setNumericMode(true);
    lezer.setIgnorePunctuation(true);
    QCollator precies(QLocale(QLocale::Dutch, QLocale::Netherlands));
    precies.setNumericMode(true);
    std::sort(kinderen.begin(), kinderen.end(), [&](const Kindoverzicht& a, const Kindoverzicht& b) {
        if (const int verschil = lezer.compare(a.naam, b.naam)) return verschil < 0;
        if (const int verschil = precies.compare(a.naam, b.naam)) return verschil < 0;
        return a.naam < b.naam;
    });
    return kinderen;
}

int LaatstGespeeld(const std::vector<Kindoverzicht>& kinderen) {
    const auto laatste = std::max_element(kinderen.begin(), kinderen.end(),
                                          [](const auto& a, const auto& b) { return a.laatsteRonde < b.laatsteRonde; });
    return laatste == kinderen.end() ? -1 : static_cast<int>(laatste - kinderen.begin());
}

namespace {

// A spreadsheet with Dutch settings splits a line at ';', as the comma is its decimal sign.
constexpr QChar Scheiding = u';';

// A field as a spreadsheet reads it back (RFC 4180): quoted when it holds a separator, a
// quote or a line break, a quote inside doubled. A comma is quoted too, for a spreadsheet that
// splits at both. A name a child typed is text, never a formula: a cell that a spreadsheet would
// take for one (it begins with =, +, -, @, a tab or a carriage return) gets a leading ' first.
QString Veld(const QString& tekst) {
    QString veld = tekst;
    if (!veld.isEmpty() && QStringView(u"=+-@\t\r").contains(veld.front())) veld.prepend(QLatin1Char('\''));
    if (std::none_of(veld.cbegin(), veld.cend(), [](QChar c) { return QStringView(u";,\"\r\n").contains(c); }))
        return veld;
    veld.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + veld + QLatin1Char('"');
}

}   // namespace

QByteArray MaakCsv(const std::vector<Uitslag>& rondes, const QTimeZone& zone) {
    QStringList regels{QStringLiteral("naam;tijd;score;plaatje;aantal;zak;goed")};
    for (const Uitslag& ronde : rondes) {
        // Date and time as every spreadsheet reads them back as a date, whatever its language.
        const QString tijd = ronde.tijd.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (int i = 0; i < PlaatjesPerRonde; ++i) {
            const Plaatsing& p = ronde.plaatjes[static_cast<std::size_t>(i)];
            regels << QStringList{Veld(ronde.naam),
                                  tijd,
                                  QString::number(ronde.score),
                                  QString::number(i + 1),
                                  QString::number(p.aantal),
                                  p.zak > 0 ? QString::number(p.zak) : QString(),
                                  p.goed ? QStringLiteral("ja") : QStringLiteral("nee")}
                          .join(Scheiding);
        }
    }
    // The byte order mark tells a spreadsheet that the text is UTF-8, so that Zoë stays Zoë.
    return QByteArrayLiteral("\xEF\xBB\xBF") + (regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
