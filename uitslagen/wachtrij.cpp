/*
 * Turns waiting rounds into a JSON journal and back. Writing passes the whole list through AlsJson
 * and replaces the file in one go, so adding or dropping a single round means handing over the
 * full deque again. Reading lets a round in once UitJson has checked its fields, and drops a bad
 * one without losing its neighbours. Nothing is remembered between calls: the deque belongs to the
 * caller, and its order is the order in the file.
 */
#include "uitslagen/wachtrij.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/meldingen.h"
#include "uitslagen/bewaarplaats.h"
#include "uitslagen/heelbestand.h"

namespace {

// A journal holds the rounds of one afternoon at most; anything far larger is no journal of ours.
constexpr qint64 GrootsteWachtrij = 4 * 1024 * 1024;

// Each picture becomes a bare array whose places carry the meaning, so the order here must match
// the indexes that UitJson reads.
QJsonObject AlsJson(const WachtendeRonde& ronde) {
    QJsonArray plaatjes;
    for (const Plaatsing& p : ronde.uitslag.plaatjes) plaatjes.append(QJsonArray{p.aantal, p.zak, p.goed, p.tijdMs});
    const auto& l = ronde.uitslag.labels;
    return {{QStringLiteral("sleutel"), ronde.sleutel},
            {QStringLiteral("naam"), ronde.uitslag.naam},
            {QStringLiteral("tijd"), ronde.uitslag.tijd.toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("score"), ronde.uitslag.score},
            {QStringLiteral("labels"), QJsonArray{l[0], l[1], l[2]}},
            {QStringLiteral("plaatjes"), plaatjes}};
}

// Fills `ronde` while it checks, so after false it may be half filled and must be thrown away. A
// missing or non-numeric number becomes -1, which the range checks then refuse.
bool UitJson(const QJsonObject& json, WachtendeRonde& ronde) {
    ronde.sleutel = json.value(QStringLiteral("sleutel")).toString();
    ronde.uitslag.naam = json.value(QStringLiteral("naam")).toString();
    ronde.uitslag.tijd = QDateTime::fromString(json.value(QStringLiteral("tijd")).toString(), Qt::ISODateWithMs);
    ronde.uitslag.score = json.value(QStringLiteral("score")).toInt(-1);
    const QJsonArray plaatjes = json.value(QStringLiteral("plaatjes")).toArray();
    if (ronde.sleutel.isEmpty() || ronde.uitslag.naam.isEmpty() || !ronde.uitslag.tijd.isValid() ||
        ronde.uitslag.score < 0 || ronde.uitslag.score > 10 || plaatjes.size() != PlaatjesPerRonde)
        return false;
    // A journal of an earlier release has no bag counts and no times: its rounds go in without.
    for (int i = 0; i < PlaatjesPerRonde; ++i) {
        const QJsonArray p = plaatjes[i].toArray();
        // Reading past the end of a QJsonArray gives an undefined value, so an old entry such as
        // [5, 2, true] yields tijdMs -1, which is accepted below as no time.
        const int aantal = p.at(0).toInt(-1), zak = p.at(1).toInt(-1), tijdMs = p.at(3).toInt(-1);
        if ((p.size() != 3 && p.size() != 4) || aantal < 1 || aantal > HoogsteAantal || zak < 0 ||
            zak > ZakkenPerRonde || !p.at(2).isBool() || tijdMs < -1)
            return false;
        ronde.uitslag.plaatjes[static_cast<std::size_t>(i)] = {aantal, zak, p.at(2).toBool(), tijdMs};
    }
    const QJsonArray labels = json.value(QStringLiteral("labels")).toArray();
    // Without labels the round keeps those it was constructed with; a partly filled list is
    // refused.
    if (!labels.isEmpty() && labels.size() != ZakkenPerRonde) return false;
    for (int z = 0; z < labels.size(); ++z) {
        const int label = labels[z].toInt(-1);
        if (label < 0 || label > HoogsteAantal) return false;
        ronde.uitslag.labels[static_cast<std::size_t>(z)] = label;
    }
    return true;
}

// The rename itself is made lasting too: the folder's entry is flushed.
void SpoelMap(const std::filesystem::path& map) {
    const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}   // namespace

// Only the last extension goes: boek.sqlite gives boek-wachtrij.json in the same folder.
std::filesystem::path WachtrijBij(const std::filesystem::path& boek) {
    return boek.parent_path() / (boek.stem().string() + "-wachtrij.json");
}

std::deque<WachtendeRonde> LeesWachtrij(const std::filesystem::path& wachtrij) {
    std::deque<WachtendeRonde> rondes;
    std::error_code fout;
    const std::filesystem::file_status soort = std::filesystem::status(wachtrij, fout);
    if (!std::filesystem::exists(soort)) return rondes;
    const auto meld = [&wachtrij](const QString& waarom) {
        qCWarning(MeldingUitslagen).noquote().nospace() << "the waiting rounds in " << Pad(wachtrij) << " " << waarom;
    };
    // Only a plain file is opened: a pipe in its place would wait for a writer for ever.
    QFile bestand(Pad(wachtrij));
    if (!std::filesystem::is_regular_file(soort) || bestand.size() > GrootsteWachtrij ||
        !bestand.open(QIODevice::ReadOnly)) {
        meld(QStringLiteral("cannot be read"));
        return rondes;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(bestand.read(GrootsteWachtrij));
    const QJsonArray lijst = doc.object().value(QStringLiteral("rondes")).toArray();
    // Text that does not parse gives an empty document, so `lijst` is empty too and the loop below
    // does nothing.
    if (!doc.isObject()) meld(QStringLiteral("are no journal of this game"));
    int kapot = 0;
    for (const QJsonValue& waarde : lijst) {
        WachtendeRonde ronde;
        // An element that is no object turns into an empty one, fails on its missing key and is
        // counted with the rest.
        if (UitJson(waarde.toObject(), ronde))
            rondes.push_back(std::move(ronde));
        else
            ++kapot;
    }
    if (kapot > 0) meld(QStringLiteral("hold %1 that do not read as a round").arg(kapot));
    return rondes;
}

bool SchrijfWachtrij(const std::filesystem::path& wachtrij, const std::deque<WachtendeRonde>& rondes) {
    std::error_code fout;
    if (rondes.empty()) {
        // Removing a journal that is already gone sets no error, so it counts as success.
        std::filesystem::remove(wachtrij, fout);
        if (fout) return false;
        SpoelMap(wachtrij.parent_path());
        return true;
    }
    QJsonArray lijst;
    for (const WachtendeRonde& ronde : rondes) lijst.append(AlsJson(ronde));
    const QByteArray inhoud =
        QJsonDocument(QJsonObject{{QStringLiteral("versie"), 1}, {QStringLiteral("rondes"), lijst}}).toJson();
    // A result that tests true means failure here; the folder is flushed only once the new file is
    // in place.
    if (SchrijfHeel(wachtrij, QByteArrayView(inhoud), AlleenEigenaar)) return false;
    SpoelMap(wachtrij.parent_path());
    return true;
}
