/*
 * Reads a timer's length from text and writes one back as a clock reading. Both accepted forms
 * fill the same hours, minutes and seconds, which are then summed and checked against the limits
 * once.
 */
#include "model/Duration.h"

#include <QRegularExpression>

namespace model {

std::optional<std::int64_t> parseDuration(QStringView text)
{
    static const QRegularExpression units(QStringLiteral("^(?:([0-9]{1,6})h)?(?:([0-9]{1,6})m)?(?:([0-9]{1,6})s)?$"));
    static const QRegularExpression clock(QStringLiteral("^(?:([0-9]{1,2}):)?([0-9]{1,2}):([0-9]{2})$"));
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    // Every part of this pattern is optional, so it matches an empty text too, which isEmpty turns
    // away. A part left out reads as 0.
    if (const QRegularExpressionMatch m = units.match(text); m.hasMatch() && !text.isEmpty()) {
        hours = m.capturedView(1).toLongLong();
        minutes = m.capturedView(2).toLongLong();
        seconds = m.capturedView(3).toLongLong();
    } else if (const QRegularExpressionMatch c = clock.match(text); c.hasMatch()) {
        hours = c.capturedView(1).toLongLong();
        minutes = c.capturedView(2).toLongLong();
        seconds = c.capturedView(3).toLongLong();
        // A clock's reading: minutes and seconds below 60 (m:ss with a minute count alone may be any two digits).
        if (seconds >= 60 || (c.hasCaptured(1) && minutes >= 60))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Units may pass 59, so "90m" is 5,400,000 ms; six digits a part keep the sum well inside 64
    // bits.
    const std::int64_t ms = ((hours * 60 + minutes) * 60 + seconds) * 1000;
    if (ms <= 0 || ms > kMaxDurationMs)
        return std::nullopt;
    return ms;
}

QString durationText(std::int64_t ms)
{
    // 1000 ms stays 1 s, 1001 ms becomes 2 s.
    const std::int64_t seconds = ms <= 0 ? 0 : (ms + 999) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace model
