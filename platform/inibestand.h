#pragma once
// The key=value lines of a settings file, taken as a parent wrote them: a comma or a ';' in a
// web address is part of the address. Sections and keys are found whatever their case, as on
// the computers the settings were first written for.
#include <QByteArrayView>
#include <QHash>
#include <QString>

class IniWaarden {
public:
    explicit IniWaarden(QByteArrayView bytes = {});
    // The value of `sleutel` in `sectie`, or an empty text when the file lacks it.
    QString Waarde(QStringView sectie, QStringView sleutel) const;

private:
    QHash<QString, QString> waarden_;   // "sectie/sleutel", lower case
};
