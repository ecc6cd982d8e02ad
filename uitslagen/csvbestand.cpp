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

std::error_code SchrijfAlles(int fd, QByteArrayView inhoud) {
    for (qsizetype gedaan = 0; gedaan < inhoud.size();) {
        const ssize_t n = ::write(fd, inhoud.data() + gedaan, static_cast<size_t>(inhoud.size() - gedaan));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Laatste();
        gedaan += n;
    }
    return {};
}

// The XDG rules: only an absolute path counts; else the folder below home.
fs::path XdgMap(const char* variabele, const char* onderThuis) {
    const QByteArray waarde = qgetenv(variabele);
    if (waarde.startsWith('/')) return fs::path(waarde.toStdString());
    return fs::path(QFile::encodeName(QDir::homePath()).toStdString()) / onderThuis;
}

}   // namespace

HeelBestand::HeelBestand(fs::path pad) : pad_(std::move(pad)) {
    // The new file lies beside the old one, so that taking its place is one rename.
    std::random_device bron;
    for (int poging = 0; poging < 100; ++poging) {
        tijdelijk_ = pad_;
        tijdelijk_ += ".kd-" + std::to_string(bron() % 1000000);
        fd_ = ::open(tijdelijk_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ >= 0) return;
        fout_ = Laatste();
        if (errno != EEXIST) break;
    }
    tijdelijk_.clear();
}

HeelBestand::~HeelBestand() {
    if (fd_ >= 0) ::close(fd_);
    if (!tijdelijk_.empty()) ::unlink(tijdelijk_.c_str());
}

bool HeelBestand::Schrijf(QByteArrayView deel) {
    if (!fout_) fout_ = SchrijfAlles(fd_, deel);
    return !fout_;
}

std::error_code HeelBestand::Af() {
    if (fout_) return fout_;
    // A full disk may only tell at the flush to the disk or at the close.
    if (::fsync(fd_) != 0) fout_ = Laatste();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && !fout_) fout_ = Laatste();
    if (!fout_ && ::rename(tijdelijk_.c_str(), pad_.c_str()) != 0) fout_ = Laatste();
    if (!fout_) tijdelijk_.clear();   // it is the file now
    return fout_;
}

std::error_code SchrijfHeel(const fs::path& pad, QByteArrayView inhoud) {
    HeelBestand bestand(pad);
    bestand.Schrijf(inhoud);
    return bestand.Af();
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
