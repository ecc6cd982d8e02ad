#include "platform/inibestand.h"

namespace {

QString Sleutel(QStringView sectie, QStringView sleutel) {
    return (sectie.toString() + u'/' + sleutel.toString()).toLower();
}

}   // namespace

IniWaarden::IniWaarden(QByteArrayView bytes) {
    QString sectie;
    for (qsizetype begin = 0; begin < bytes.size();) {
        qsizetype eind = bytes.indexOf('\n', begin);
        if (eind < 0) eind = bytes.size();
        const QString regel = QString::fromUtf8(bytes.sliced(begin, eind - begin)).trimmed();
        begin = eind + 1;
        if (regel.isEmpty() || regel.startsWith(u';') || regel.startsWith(u'#')) continue;
        if (regel.startsWith(u'[') && regel.endsWith(u']')) {
            sectie = regel.mid(1, regel.size() - 2).trimmed();
            continue;
        }
        const qsizetype is = regel.indexOf(u'=');
        if (is <= 0) continue;
        QString waarde = regel.mid(is + 1).trimmed();
        // A value in double quotes is the text between them.
        if (waarde.size() >= 2 && waarde.startsWith(u'"') && waarde.endsWith(u'"'))
            waarde = waarde.mid(1, waarde.size() - 2);
        // The first line of a key counts, as it always has on the computers this file was made for.
        const QString sleutel = Sleutel(sectie, regel.left(is).trimmed());
        if (!waarden_.contains(sleutel)) waarden_.insert(sleutel, waarde);
    }
}

QString IniWaarden::Waarde(QStringView sectie, QStringView sleutel) const {
    return waarden_.value(Sleutel(sectie, sleutel));
}
