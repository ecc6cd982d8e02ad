#include "uitslagen/overzicht.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <map>

#include "uitslagen/boekschema.h"
#include "uitslagen/uitslagenboek.h"

namespace {

int Code(const QSqlError& fout) {
    bool getal = false;
    const int code = fout.nativeErrorCode().toInt(&getal);
    return getal ? code & 0xFF : -1;
}

Kindoverzicht* Kind(std::vector<Kindoverzicht>& kinderen, const Plekken& plek, const QString& naam) {
    const auto k = plek.find(naam);
    return k == plek.end() ? nullptr : &kinderen[k->second];
}

// Each child of a query that gives its name, its number of rounds and its mean score.
void LeesKinderen(QSqlQuery& q, std::vector<Kindoverzicht>& kinderen, Plekken& plek) {
    while (q.next()) {
        plek[q.value(0).toString()] = kinderen.size();
        Kindoverzicht kind;
        kind.naam = q.value(0).toString();
        kind.rondes = q.value(1).toInt();
        kind.gemiddelde = q.value(2).toDouble();
        kinderen.push_back(std::move(kind));
    }
}

// From the sums the book keeps: a few rows per child, and its newest rounds through the index
// on (naam, id), however many rounds there are.
bool UitSommen(QSqlQuery& q, std::vector<Kindoverzicht>& kinderen, Plekken& plek) {
    if (!q.exec(QStringLiteral("SELECT naam, rondes, CAST(punten AS REAL) / rondes FROM kindtelling WHERE rondes > 0")))
        return false;
    LeesKinderen(q, kinderen, plek);
    if (!q.prepare(QStringLiteral("SELECT tijd, score, id FROM ronde WHERE naam = ? ORDER BY id DESC LIMIT %1")
                       .arg(ScoresInKaart)))
        return false;
    for (Kindoverzicht& kind : kinderen) {
        q.addBindValue(kind.naam);
        if (!q.exec()) return false;
        while (q.next()) {
            if (kind.laatsteScores.empty()) {
                kind.laatste = QDateTime::fromString(q.value(0).toString(), Qt::ISODateWithMs);
                kind.laatsteRonde = q.value(2).toLongLong();
            }
            kind.laatsteScores.push_back(q.value(1).toInt());
        }
        std::reverse(kind.laatsteScores.begin(), kind.laatsteScores.end());   // the chart wants them oldest first
    }
    if (!q.exec(QStringLiteral("SELECT naam, aantal, gezien, fout FROM verwarring"))) return false;
    ZetVerwarring(q, kinderen, plek);
    return true;
}

// From the rounds themselves, for a book that keeps no sums (one that could not be written).
bool UitRondes(QSqlQuery& q, std::vector<Kindoverzicht>& kinderen, Plekken& plek) {
    if (!q.exec(QStringLiteral("SELECT naam, COUNT(*), AVG(score) FROM ronde GROUP BY naam"))) return false;
    LeesKinderen(q, kinderen, plek);
    // The newest rounds first per child, numbered; the chart wants them oldest first.
    if (!q.exec(QStringLiteral("SELECT naam, tijd, score, nr, id FROM (SELECT naam, tijd, score, id, ROW_NUMBER()"
                               " OVER (PARTITION BY naam ORDER BY id DESC) AS nr FROM ronde) WHERE nr <= %1"
                               " ORDER BY naam, nr DESC")
                    .arg(ScoresInKaart)))
        return false;
    while (q.next()) {
        Kindoverzicht* kind = Kind(kinderen, plek, q.value(0).toString());
        if (!kind) continue;
        kind->laatsteScores.push_back(q.value(2).toInt());
        if (q.value(3).toInt() == 1) {
            kind->laatste = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
            kind->laatsteRonde = q.value(4).toLongLong();
        }
    }
    if (!q.exec(QStringLiteral("SELECT r.naam, p.aantal, COUNT(*), SUM(p.zak IS NOT NULL AND p.goed = 0) FROM plaatje p"
                               " JOIN ronde r ON r.id = p.ronde GROUP BY r.naam, p.aantal")))
        return false;
    ZetVerwarring(q, kinderen, plek);
    return true;
}

std::atomic<int> lezers{0};

}   // namespace

Leesverbinding::Leesverbinding(const QString& bestand, int wachtMs)
    : naam_(QStringLiteral("uitslagen-lezer-%1").arg(++lezers)), bestaat_(QFileInfo::exists(bestand)) {
    if (!bestaat_) return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam_);
    db.setDatabaseName(bestand);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wachtMs));
    open_ = db.open();
    if (!open_) fout_ = Code(db.lastError());
}

Leesverbinding::~Leesverbinding() {
    if (!bestaat_) return;
    database().close();
    QSqlDatabase::removeDatabase(naam_);
}

QSqlDatabase Leesverbinding::database() const { return QSqlDatabase::database(naam_, false); }

std::vector<Kindoverzicht> MaakOverzicht(const Uitslagenboek& boek) {
    std::vector<Kindoverzicht> kinderen;
    if (boek.open()) LeesOverzicht(boek.database(), kinderen);
    return kinderen;
}

bool LeesOverzicht(const QSqlDatabase& db, std::vector<Kindoverzicht>& kinderen, int* fout) {
    kinderen.clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    Plekken plek;
    // One read of one moment: a round written meanwhile is in all the numbers or in none.
    bool gelukt = q.exec(QStringLiteral("BEGIN"));
    const bool sommen = gelukt && HeeftSommen(db);
    gelukt = gelukt && (sommen ? UitSommen(q, kinderen, plek) : UitRondes(q, kinderen, plek));
    const QSqlError reden = q.lastError();
    q.finish();
    q.exec(QStringLiteral("COMMIT"));
    if (!gelukt) {
        if (fout) *fout = Code(reden);
        kinderen.clear();
        return false;
    }
    SorteerKinderen(kinderen);
    return true;
}

void SorteerKinderen(std::vector<Kindoverzicht>& kinderen) {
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
}

void ZetVerwarring(QSqlQuery& q, std::vector<Kindoverzicht>& kinderen, const Plekken& plek) {
    while (q.next()) {
        Kindoverzicht* kind = Kind(kinderen, plek, q.value(0).toString());
        const int aantal = q.value(1).toInt();
        if (!kind || aantal < 1 || aantal > HoogsteAantal) continue;
        kind->gezien[static_cast<std::size_t>(aantal - 1)] = q.value(2).toInt();
        kind->fout[static_cast<std::size_t>(aantal - 1)] = q.value(3).toInt();
    }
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

// A count that an older round did not keep stays an empty cell.
QString Getal(int aantal) { return aantal > 0 ? QString::number(aantal) : QString(); }

}   // namespace

QByteArray CsvKop() {
    return QByteArrayLiteral(
        "\xEF\xBB\xBFnaam;tijd;score;plaatje;aantal;zak;goed;aantal zak 1;aantal zak 2;aantal zak 3;ms tot vallen\r\n");
}

QByteArray CsvRegels(const Uitslag& ronde, const QTimeZone& zone) {
    // Date and time as every spreadsheet reads them back as a date, whatever its language.
    const QString tijd = ronde.tijd.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString regels;
    for (int i = 0; i < PlaatjesPerRonde; ++i) {
        const Plaatsing& p = ronde.plaatjes[static_cast<std::size_t>(i)];
        regels += QStringList{Veld(ronde.naam),
                              tijd,
                              QString::number(ronde.score),
                              QString::number(i + 1),
                              QString::number(p.aantal),
                              p.zak > 0 ? QString::number(p.zak) : QString(),
                              p.goed ? QStringLiteral("ja") : QStringLiteral("nee"),
                              Getal(ronde.labels[0]),
                              Getal(ronde.labels[1]),
                              Getal(ronde.labels[2]),
                              p.zak > 0 && p.tijdMs >= 0 ? QString::number(p.tijdMs) : QString()}
                      .join(Scheiding) +
                  QStringLiteral("\r\n");
    }
    return regels.toUtf8();
}

// The byte order mark tells a spreadsheet that the text is UTF-8, so that Zoë stays Zoë.
QByteArray MaakCsv(const std::vector<Uitslag>& rondes, const QTimeZone& zone) {
    QByteArray csv = CsvKop();
    for (const Uitslag& ronde : rondes) csv += CsvRegels(ronde, zone);
    return csv;
}

bool LoopRondes(const QSqlDatabase& db, const std::function<bool(const Uitslag&)>& elk, const QString& naam) {
    QSqlQuery q(db);
    q.setForwardOnly(true);   // one row at a time, never the whole book in memory
    // A book of the first release, read where it cannot be brought up to date, has no bag counts
    // and no times.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return false;
    const bool metTijden = q.value(0).toInt() >= 2;
    q.finish();
    q.prepare(QStringLiteral("SELECT r.id, r.naam, r.tijd, r.score, p.nummer, p.aantal, p.zak, p.goed, %1 FROM ronde r"
                             " JOIN plaatje p ON p.ronde = r.id WHERE ? = '' OR r.naam = ? ORDER BY r.id, p.nummer")
                  .arg(metTijden ? QStringLiteral("r.label1, r.label2, r.label3, p.tijd_ms")
                                 : QStringLiteral("NULL, NULL, NULL, NULL")));
    const QString wie = naam.isEmpty() ? QStringLiteral("") : naam;   // never NULL, which matches nothing
    q.addBindValue(wie);
    q.addBindValue(wie);
    if (!q.exec()) return false;
    qint64 vorige = -1;
    Uitslag ronde;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (id != vorige) {
            if (vorige >= 0 && !elk(ronde)) return true;
            ronde = {q.value(1).toString(),
                     QDateTime::fromString(q.value(2).toString(), Qt::ISODateWithMs),
                     q.value(3).toInt(),
                     {},
                     {q.value(8).toInt(), q.value(9).toInt(), q.value(10).toInt()}};
            vorige = id;
        }
        const int nummer = q.value(4).toInt();
        const QVariant tijd = q.value(11);
        if (nummer >= 1 && nummer <= PlaatjesPerRonde)
            ronde.plaatjes[static_cast<std::size_t>(nummer - 1)] = {
                q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt() != 0, tijd.isNull() ? -1 : tijd.toInt()};
    }
    if (q.lastError().isValid()) return false;
    if (vorige >= 0) elk(ronde);
    return true;
}

qint64 TelRondes(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ronde")) || !q.next()) return -1;
    return q.value(0).toLongLong();
}
