#pragma once
// What assistive technology is told of a face: its name, in short ("Ｅ 2024/01/07(日) 09:05"), and its
// description, in words, with the date in full as the locale of the language the program speaks writes it.
#include "model/DateTime.h"
#include "model/Preview.h"

#include <QLocale>
#include <QString>

namespace ui {

struct FaceDescription {
    QString name;
    QString description;
};

// where: the zone's mark, or the place's name; timeZoneId: the place's time zone, empty for a zone by its mark.
FaceDescription describeFace(const QLocale& locale, const QString& where, const QString& timeZoneId,
                             const model::DecodedDateTime& t);

// What a face that previews another moment says of it: "プレビュー: 15:00 (東京) +5時間55分", the zone's time of
// day shown, where, and how far the moment lies from now.
QString previewText(const QString& where, int hour, int minute, const model::TimeDifference& fromNow);

} // namespace ui
