#include "ui/FaceDescription.h"

#include <QCoreApplication>
#include <QDate>

namespace ui {

FaceDescription describeFace(const QLocale& locale, const QString& where, const QString& timeZoneId,
                             const model::DecodedDateTime& t)
{
    // The face counts weekdays from Sunday = 1, the locale from Monday = 1.
    const int weekday = (t.weekday + 5) % 7 + 1;
    FaceDescription d;
    //: The face in short: the zone's mark (or the place), year, month, day, short weekday, hour and minute.
    d.name = QCoreApplication::translate("FaceDescription", "%1 %2/%3/%4(%5) %6:%7")
                 .arg(where)
                 .arg(t.date.year, 4, 10, QLatin1Char('0'))
                 .arg(t.date.month, 2, 10, QLatin1Char('0'))
                 .arg(t.date.day, 2, 10, QLatin1Char('0'))
                 .arg(locale.dayName(weekday, QLocale::ShortFormat))
                 .arg(t.hour, 2, 10, QLatin1Char('0'))
                 .arg(t.minute, 2, 10, QLatin1Char('0'));
    const QString place = timeZoneId.isEmpty()
                              //: A zone by its mark, where the time is told.
                              ? QCoreApplication::translate("FaceDescription", "ゾーン%1").arg(where)
                              //: A place and its time zone, where the time is told.
                              : QCoreApplication::translate("FaceDescription", "%1 (%2) ").arg(where, timeZoneId);
    // The date as the language writes it in full, weekday and month by name: "2024年1月7日日曜日",
    // "Sunday, January 7, 2024", "Sonntag, 7. Januar 2024", "2024년 1월 7일 일요일".
    const QString date = locale.toString(QDate(t.date.year, t.date.month, t.date.day), QLocale::LongFormat);
    //: The face in words: where (a zone or a place), the date in full (as the language writes it), hour and minute.
    d.description = QCoreApplication::translate("FaceDescription", "%1の時刻 %2 %3時%4分")
                        .arg(place, date)
                        .arg(t.hour)
                        .arg(t.minute, 2, 10, QLatin1Char('0'));
    return d;
}

QString previewText(const QString& where, int hour, int minute, const model::TimeDifference& fromNow)
{
    //: How far the previewed moment lies from now: the sign (+ or -), hours and minutes.
    const QString difference = QCoreApplication::translate("FaceDescription", "%1%2時間%3分")
                                   .arg(fromNow.later ? QLatin1Char('+') : QLatin1Char('-'))
                                   .arg(fromNow.hours)
                                   .arg(fromNow.minutes);
    //: A face that shows another moment than now: its time of day, where, and how far it lies from now.
    return QCoreApplication::translate("FaceDescription", "プレビュー: %1:%2 (%3) %4")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(where, difference);
}

} // namespace ui
