#include "uitslagen/heelbestand.h"

#include <cerrno>
#include <random>
#include <string>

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

}   // namespace

HeelBestand::HeelBestand(fs::path pad, unsigned rechten) : pad_(std::move(pad)) {
    // The new file lies beside the old one, so that taking its place is one rename.
    std::random_device bron;
    for (int poging = 0; poging < 100; ++poging) {
        tijdelijk_ = pad_;
        tijdelijk_ += ".kd-" + std::to_string(bron() % 1000000);
        fd_ = ::open(tijdelijk_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, rechten);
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

std::error_code SchrijfHeel(const fs::path& pad, QByteArrayView inhoud, unsigned rechten) {
    HeelBestand bestand(pad, rechten);
    bestand.Schrijf(inhoud);
    return bestand.Af();
}
