/*
 * Turns Qt strings into file system paths and back through QFile's name encoding, so that both
 * directions match.
 */
#include "uitslagen/bewaarplaats.h"

#include <QFile>
#include <QStandardPaths>

std::filesystem::path UitslagenBestand() {
    const QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return std::filesystem::path(QFile::encodeName(map).toStdString()) / "uitslagen.sqlite";
}

QString Pad(const std::filesystem::path& pad) { return QFile::decodeName(pad.c_str()); }
