#pragma once
// What assistive technology is told of a face: its name, in short ("Ｅ 2024/01/07(日) 09:05"), and its
// description, in words. Day and month names come from the locale of the language the program speaks.
#include "model/DateTime.h"

#include <QLocale>
#include <QString>

struct FaceDescription {
    QString name;
    QString description;
};

// where: the zone's mark, or the place's name; timeZoneId: the place's time zone, empty for a zone by its mark.
FaceDescription describeFace(const QLocale& locale, const QString& where, const QString& timeZoneId,
                             const model::DecodedDateTime& t);
