#include "uitslagen/schrijfreden.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include "uitslagen/bewaarplaats.h"

QString WaaromNietTeSchrijven(const std::filesystem::path& bestand) {
    const std::filesystem::path map = bestand.parent_path();
    struct statvfs schijf {};
    if (::statvfs(map.c_str(), &schijf) == 0) {
        if (schijf.f_flag & ST_RDONLY) return QStringLiteral("de map %1 mag alleen gelezen worden.").arg(Pad(map));
        // Root may still use the blocks kept back for it; anyone else may not. Less than a few
        // pages is as good as none: a round and its journal do not fit.
        const unsigned long long vrij = ::geteuid() == 0 ? schijf.f_bfree : schijf.f_bavail;
        if (vrij * schijf.f_frsize < 64ULL * 1024) return QStringLiteral("de schijf is vol.");
    }
    if (::access(map.c_str(), W_OK | X_OK) != 0)
        return QStringLiteral("de map %1 mag niet beschreven worden.").arg(Pad(map));
    if (::access(bestand.c_str(), F_OK) == 0 && ::access(bestand.c_str(), W_OK) != 0)
        return QStringLiteral("het bestand %1 mag niet beschreven worden.").arg(Pad(bestand));
    return {};
}
