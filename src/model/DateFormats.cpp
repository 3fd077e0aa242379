#include "model/DateFormats.h"

namespace model {

namespace {

// The QLocale field for a run of count letters of one ICU pattern field; empty for a field QLocale cannot write.
QString qtField(QChar letter, qsizetype count)
{
    switch (letter.unicode()) {
    case 'y':
    case 'Y':
    case 'u':
        return count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'M':
    case 'L':
        return QString(std::min<qsizetype>(count, 4), QLatin1Char('M'));
    case 'd':
        return QString(std::min<qsizetype>(count, 2), QLatin1Char('d'));
    case 'E':
    case 'c':
    case 'e':
        return count >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
    case 'H':
    case 'k':
        return QString(std::min<qsizetype>(count, 2), QLatin1Char('H'));
    case 'h':
    case 'K':
        return QString(std::min<qsizetype>(count, 2), QLatin1Char('h'));
    case 'm':
        return QString(std::min<qsizetype>(count, 2), QLatin1Char('m'));
    case 'a':
        return QStringLiteral("AP");
    default:
        return {};
    }
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

} // namespace

QString qtDateFormat(const QString& icuPattern)
{
    QString format;
    qsizetype i = 0;
    while (i < icuPattern.size()) {
        const QChar c = icuPattern.at(i);
        if (c == QLatin1Char('\'')) {
            // A quoted literal (or '' for a quote) reads the same in both.
            qsizetype end = i + 1;
            while (end < icuPattern.size() && icuPattern.at(end) != QLatin1Char('\''))
                ++end;
            format += icuPattern.mid(i, end + 1 - i);
            i = end + 1;
        } else if (isAsciiLetter(c)) {
            qsizetype end = i;
            while (end < icuPattern.size() && icuPattern.at(end) == c)
                ++end;
            format += qtField(c, end - i);
            i = end;
        } else {
            format += c;
            ++i;
        }
    }
    // A left-out field's separator would stand alone at an end.
    return format.trimmed();
}

} // namespace model
