#include "uitslagen/opzijzetten.h"

#include <system_error>

std::optional<std::filesystem::path> ZetOpzij(const std::filesystem::path& bestand, const QDateTime& nu) {
    namespace fs = std::filesystem;
    // No colons in the name: the folder may be copied to a stick that does not allow them.
    const std::string datum = nu.toString(QStringLiteral("yyyy-MM-dd-HHmmss")).toStdString();
    const fs::path map = bestand.parent_path();
    fs::path doel;
    std::error_code fout;
    for (int n = 1; n < 1000; ++n) {
        const std::string extra = n == 1 ? std::string() : "-" + std::to_string(n);
        doel = map / (bestand.stem().string() + "-kapot-" + datum + extra + bestand.extension().string());
        if (!fs::exists(fs::symlink_status(doel, fout))) break;
    }
    fs::rename(bestand, doel, fout);
    if (fout) return std::nullopt;
    // The journal of a damaged file belongs with it: left here it would be played into the new one.
    for (const char* bij : {"-wal", "-shm"}) {
        fs::path oud = bestand;
        oud += bij;
        fs::path nieuw = doel;
        nieuw += bij;
        if (fs::exists(fs::symlink_status(oud, fout))) {
            fs::rename(oud, nieuw, fout);
            if (fout) fs::remove(oud, fout);
        }
    }
    return doel;
}
