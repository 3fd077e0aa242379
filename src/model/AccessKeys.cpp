/*
 * Finds the Alt key a menu text marks, and marks keys in a list of texts so that none repeats.
 * Texts are served in order and each key given is added to one string of used keys, so an earlier
 * text has first choice.
 */
#include "model/AccessKeys.h"

#include <algorithm>

namespace model {

namespace {

bool canBeKey(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

QChar accessKey(const QString& text)
{
    // Stops one short of the end: a single '&' closing the text marks nothing, and text[i + 1]
    // stays in range.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        ++i; // "&&" is a plain '&'
    }
    return {};
}

QStringList withAccessKeys(const QStringList& texts, const QString& taken)
{
    static const QString kSpare = QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString used = taken.toUpper();
    QStringList keyed;
    for (const QString& text : texts) {
        QString escaped = text;
        escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The search runs on the doubled text, so that the position fits the insertion below:
        // "R&D" with R taken is "R&&D" here, D is found at 3, and the result is "R&&&D".
        qsizetype at = -1;
        for (qsizetype i = 0; i < escaped.size() && at < 0; ++i) {
            if (escaped[i] == QLatin1Char('&')) {
                ++i; // a doubled '&' of the text's own
                continue;
            }
            if (canBeKey(escaped[i]) && !used.contains(escaped[i].toUpper()))
                at = i;
        }
        if (at >= 0) {
            used += escaped[at].toUpper();
            escaped.insert(at, QLatin1Char('&'));
        } else if (const auto spare =
                       std::find_if(kSpare.begin(), kSpare.end(), [&](QChar c) { return !used.contains(c); });
                   spare != kSpare.end()) {
            used += *spare;
            escaped += QStringLiteral("(&%1)").arg(*spare);
        }
        keyed << escaped;
    }
    return keyed;
}

} // namespace model
