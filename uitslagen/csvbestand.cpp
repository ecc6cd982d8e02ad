/*
 * Remembers a folder between runs, picks the folder to start from and puts error codes into Dutch.
 * OnthoudMap writes the path as the whole content of a small file, LeesOnthoudenMap checks that
 * content before giving it back, and BeginMap can take the result as its first candidate. A memory
 * that fails to load or save is not reported to the caller.
 */
#include "uitslagen/csvbestand.h"

#include <QDir>
#include <QFile>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The XDG rules: only an absolute path counts; else the folder below home.
fs::path XdgMap(const char* variabele, const char* onderThuis) {
    // An unset, empty or relative value fails this test, and the folder below home is used.
    const QByteArray waarde = qgetenv(variabele);
    if (waarde.startsWith('/')) return fs::path(waarde.toStdString());
    return fs::path(QFile::encodeName(QDir::homePath()).toStdString()) / onderThuis;
}

}   // namespace

QString Waarom(std::error_code fout) {
    // The cases are errno numbers, so a code from another category skips them and is reported by
    // number alone.
    if (fout.category() == std::generic_category() || fout.category() == std::system_category()) {
        switch (fout.value()) {
            case EACCES:
            case EPERM:
                return QStringLiteral("geen toestemming");
            case EROFS:
                return QStringLiteral("de schijf mag alleen gelezen worden");
            case ENOSPC:
            case EDQUOT:
            case EFBIG:
                return QStringLiteral("de schijf is vol");
            case ENOENT:
                return QStringLiteral("die map bestaat niet");
            case ENOTDIR:
                return QStringLiteral("een deel van die plek is geen map");
            case EISDIR:
                return QStringLiteral("daar staat een map met die naam");
            case ENAMETOOLONG:
                return QStringLiteral("de naam is te lang");
            case EIO:
                return QStringLiteral("de schijf gaf een fout");
            default:
                break;
        }
    }
    return QStringLiteral("er ging iets mis (foutnummer %1)").arg(fout.value());
}

fs::path BeginMap(const fs::path& onthouden, const fs::path& documenten, const fs::path& thuis) {
    std::error_code fout;
    // A folder that can't be examined counts as absent, while home is returned unchecked.
    for (const fs::path& map : {onthouden, documenten})
        if (!map.empty() && fs::is_directory(map, fout)) return map;
    return thuis;
}

fs::path OnthoudenMapBestand() { return XdgMap("XDG_STATE_HOME", ".local/state") / "krimbodravel" / "csv-map"; }

fs::path LeesOnthoudenMap(const fs::path& bestand) {
    // A folder's name is short: anything else there is no memory of ours.
    constexpr std::uintmax_t Hoogstens = 4096;
    std::error_code fout;
    if (!fs::is_regular_file(bestand, fout) || fs::file_size(bestand, fout) > Hoogstens || fout) return {};
    std::ifstream in(bestand, std::ios::binary);
    const std::string map{std::istreambuf_iterator<char>(in), {}};
    // The bytes are taken as they are: a line break at the end would become part of the name.
    return map.starts_with('/') && map.find('\0') == std::string::npos ? fs::path(map) : fs::path();
}

// Only a folder made here gets owner-only rights; one that was there keeps its own.
void OnthoudMap(const fs::path& bestand, const fs::path& map) {
    std::error_code fout;
    // A folder of this user's own, as the XDG rules want it.
    if (fs::create_directories(bestand.parent_path(), fout))
        fs::permissions(bestand.parent_path(), fs::perms::owner_all, fout);
    const std::string naam = map.string();
    SchrijfHeel(bestand, QByteArrayView(naam.data(), static_cast<qsizetype>(naam.size())));
}
