#pragma once
// How the language the program speaks writes a date with its time, as QLocale::toString formats: the locale's own
// patterns (CLDR's, chosen for what is shown), not a translator's, so that every language reads as it writes dates
// ("2024年1月7日(日) 9:05", "Sun, Jan 7, 2024, 09:05", "So., 7. Jan. 2024, 09:05", "2024년 1월 7일 (일) 9:05").
// platform::dateFormats() gives them for the program's language.
#include <QString>

namespace model {

struct DateFormats {
    QString dateTime;     // year, month, day, short weekday, hour and minute
    QString monthDayTime; // the same without the year
};

// An ICU date pattern (as a skeleton's best pattern is written) as the QLocale::toString format that writes the same:
// "y年M月d日(E) H:mm" -> "yyyy年M月d日(ddd) H:mm". Fields QLocale has no form for (an era, a day period's name) are
// left out.
QString qtDateFormat(const QString& icuPattern);

} // namespace model
