/*
 * Finds the program's folder through the link /proc/self/exe, or takes the current folder when
 * that cannot be read.
 */
#include "platform/programmamap.h"

#include <system_error>

std::filesystem::path ProgrammaMap() {
    std::error_code fout;
    const auto programma = std::filesystem::read_symlink("/proc/self/exe", fout);
    if (fout) return std::filesystem::current_path(fout);
    return programma.parent_path();
}
