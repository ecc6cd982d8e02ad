#include "uitslagen/overzicht.h"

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
    if (q.exec(QStringLiteral("SELECT naam, tijd, score, nr FROM (SELECT naam, tijd, score, ROW_NUMBER() OVER"
                              " (PARTITION BY naam ORDER BY id DESC) AS nr FROM ronde) WHERE nr <= %1"
                              " ORDER BY naam, nr DESC")
                   .arg(ScoresInKaart))) {
        while (q.next()) {
            const auto k = plek.find(q.value(0).toString());
            if (k == plek.end()) continue;
            Kindoverzicht& kind = kinderen[k->second];
            kind.laatsteScores.push_back(q.value(2).toInt());
            if (q.value(3).toInt() == 1) kind.laatste = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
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
    std::sort(kinderen.begin(), kinderen.end(), [](const Kindoverzicht& a, const Kindoverzicht& b) {
        const int verschil = QString::localeAwareCompare(a.naam, b.naam);
        return verschil != 0 ? verschil < 0 : a.naam < b.naam;
    });
    return kinderen;
}

namespace {

// A field as a spreadsheet reads it back: quoted when it holds a comma, a quote or a line break.
// A name a child typed is text, never a formula: a cell that a spreadsheet would take for one
// (it begins with =, +, -, @, a tab or a carriage return) gets a leading ' first.
QString Veld(const QString& tekst) {
    QString veld = tekst;
    if (!veld.isEmpty() && QStringView(u"=+-@\t\r").contains(veld.front())) veld.prepend(QLatin1Char('\''));
    if (!veld.contains(QLatin1Char(',')) && !veld.contains(QLatin1Char('"')) && !veld.contains(QLatin1Char('\n')) &&
        !veld.contains(QLatin1Char('\r')))
        return veld;
    veld.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + veld + QLatin1Char('"');
}

}   // namespace

QByteArray MaakCsv(const std::vector<Uitslag>& rondes, const QTimeZone& zone) {
    QString csv = QStringLiteral("naam,tijd,score,plaatje,aantal,zak,goed\r\n");
    for (const Uitslag& ronde : rondes) {
        const QString tijd = ronde.tijd.toTimeZone(zone).toString(Qt::ISODate);
        for (int i = 0; i < PlaatjesPerRonde; ++i) {
            const Plaatsing& p = ronde.plaatjes[static_cast<std::size_t>(i)];
            csv += Veld(ronde.naam) + QLatin1Char(',') + tijd + QLatin1Char(',') + QString::number(ronde.score) +
                   QLatin1Char(',') + QString::number(i + 1) + QLatin1Char(',') + QString::number(p.aantal) +
                   QLatin1Char(',') + (p.zak > 0 ? QString::number(p.zak) : QString()) + QLatin1Char(',') +
                   (p.goed ? QStringLiteral("ja") : QStringLiteral("nee")) + QStringLiteral("\r\n");
        }
    }
    return csv.toUtf8();
}
