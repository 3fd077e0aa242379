/*
 * Converts between milliseconds since 1970 and ISO 8601 text, in both directions. Reading tries
 * Qt's own ISO parser first and falls back on a pattern for five-digit years; both paths end in
 * the same validity and year check. Writing applies the same year bounds.
 */
#include "model/UtcMoment.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <cstdlib>

namespace model {

QString utcMomentText(std::int64_t ms)
{
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    const int year = moment.date().year();
    // An invalid date has year 0, so this test turns it away too.
    if (year < kFirstMomentYear || year > kLastMomentYear)
        return QString();
    if (year <= 9999)
        return moment.toString(Qt::ISODateWithMs);
    // Qt writes four-digit years alone.
    return QStringLiteral("+%1-%2+00:00")
        .arg(year, 5, 10, QLatin1Char('0'))
        .arg(moment.toString(QStringLiteral("MM-dd'T'HH:mm:ss.zzz")));
}

std::optional<std::int64_t> utcMomentOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        static const QRegularExpression expanded(QStringLiteral(
            "^\\+(\\d{5})-(\\d\\d)-(\\d\\d)T(\\d\\d):(\\d\\d):(\\d\\d)(?:\\.(\\d{1,3}))?(Z|([+-])(\\d\\d):(\\d\\d))$"));
        const QRegularExpressionMatch m = expanded.match(trimmed);
        if (!m.hasMatch())
            return std::nullopt;
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // Digits are filled up on the right: ".5" becomes "500", which is 500 ms, not 5.
        const QString fraction = m.captured(7);
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                         fraction.isEmpty() ? 0 : fraction.leftJustified(3, QLatin1Char('0')).toInt());
        int offset = 0;
        if (m.captured(8) != QLatin1String("Z")) {
            offset = (m.captured(10).toInt() * 60 + m.captured(11).toInt()) * 60;
            if (m.captured(9) == QLatin1String("-"))
                offset = -offset;
        }
        if (!date.isValid() || !time.isValid() || std::abs(offset) >= 24 * 3600)
            return std::nullopt;
        moment = QDateTime(date, time, QTimeZone(offset));
    } else if (moment.timeSpec() == Qt::LocalTime) {
        // Qt gives a text without an offset the local time spec.
        return std::nullopt;
    }
    // The year is judged in UTC, not as written: +10000-01-01T00:00:00+09:00 falls in 9999 and is
    // taken, while +99999-12-31T23:00:00-02:00 falls in 100000 and is refused.
    const int year = moment.toUTC().date().year();
    if (!moment.isValid() || year < kFirstMomentYear || year > kLastMomentYear)
        return std::nullopt;
    return moment.toMSecsSinceEpoch();
}

} // namespace model
