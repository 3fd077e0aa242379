/*
 * Takes the separator from the locale's short time format: the character right after its first run
 * of h or H, so "HH.mm" gives a full stop.
 */
#include "platform/TimeSeparator.h"

#include <QRegularExpression>

namespace platform {

char32_t timeSeparator(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype hour = format.indexOf(QRegularExpression(QStringLiteral("[hH]")));
    if (hour < 0)
        return U':';
    qsizetype i = hour;
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H'))
        ++i;
    if (i >= format.size())
        return U':';
    const QChar c = format[i];
    // Quoted text or a space after the hour is no separator: "HH'h'mm" gives a colon.
    if (c.isLetterOrNumber() || c == u'\'' || c.isSpace() || c.isSurrogate())
        return U':';
    return c.unicode();
}

} // namespace platform
