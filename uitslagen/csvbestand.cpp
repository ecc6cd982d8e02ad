#include "uitslagen/csvbestand.h"

#include <QDir>
#include <QFile>
#include <fstream>
#include <iterator>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::error_code Laatste() { return {errno, std::generic_category()}; }

// The file descriptor of a new file, closed however the writing ends.
class NieuwBestand {
public:
    explicit NieuwBestand(const fs::path& pad)
        : fd_(::open(pad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666)) {}
    ~NieuwBestand() {
        if (fd_ >= 0) ::close(fd_);
    }
    NieuwBestand(const NieuwBestand&) = delete;
    NieuwBestand& operator=(const NieuwBestand&) = delete;
    int fd() const { return fd_; }
    // Closes now: a full disk may only tell at the close.
    std::error_code Sluit() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? std::error_code() : Laatste();
    }

private:
    int fd_;
};

std::error_code Schrijf(int fd, QByteArrayView inhoud) {
    for (qsizetype gedaan = 0; gedaan < inhoud.size();) {
        const ssize_t n = ::write(fd, inhoud.data() + gedaan, static_cast<size_t>(inhoud.size() - gedaan));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Laatste();
        gedaan += n;
    }
    return ::fsync(fd) == 0 ? std::error_code() : Laatste();
}

// The XDG rules: only an absolute path counts; else the folder below home.
fs::path XdgMap(const char* variabele, const char* onderThuis) {
    const QByteArray waarde = qgetenv(variabele);
    if (waarde.startsWith('/')) return fs::path(waarde.toStdString());
    return fs::path(QFile::encodeName(QDir::homePath()).toStdString()) / onderThuis;
}

}   // namespace

std::error_code SchrijfHeel(const fs::path& pad, QByteArrayView inhoud) {
    // The new file lies beside the old one, so that taking its place is one rename.
    std::random_device bron;
    std::error_code fout;
    for (int poging = 0; poging < 100; ++poging) {
        fs::path tijdelijk = pad;
        tijdelijk += ".kd-" + std::to_string(bron() % 1000000);
        NieuwBestand nieuw(tijdelijk);
        if (nieuw.fd() < 0) {
            if (errno == EEXIST) continue;
            return Laatste();
        }
        fout = Schrijf(nieuw.fd(), inhoud);
        if (!fout) fout = nieuw.Sluit();
        if (!fout && ::rename(tijdelijk.c_str(), pad.c_str()) != 0) fout = Laatste();
        if (fout) ::unlink(tijdelijk.c_str());
        return fout;
    }
    return std::make_error_code(std::errc::file_exists);
}

QString Waarom(std::error_code fout) {
    if (fout.category() == std::generic_category() || fout.category() == std::system_category()) {
        switch (fout.value()) {
            case EACCES:
            case EPERM:
                return QStringLiteral("geen toestemming");
            case EROFS:
                return QStringLiteral("de schijf mag alleen gelezen worden");
            case ENOSPC:
            case EDQUOT:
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
    return map.starts_with('/') && map.find('\0') == std::string::npos ? fs::path(map) : fs::path();
}

void OnthoudMap(const fs::path& bestand, const fs::path& map) {
    std::error_code fout;
    // A folder of this user's own, as the XDG rules want it.
    if (fs::create_directories(bestand.parent_path(), fout))
        fs::permissions(bestand.parent_path(), fs::perms::owner_all, fout);
    const std::string naam = map.string();
    SchrijfHeel(bestand, QByteArrayView(naam.data(), static_cast<qsizetype>(naam.size())));
}
