/*
 * Prepares text from the settings file for use and for messages: it cleans mark names, recognises
 * face groups and shortens what a problem quotes. Lengths are counted in code points, through
 * toUcs4, so that no surrogate pair is cut in half. namedList passes each name it shows through
 * shownText.
 */
#include "model/Settings.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace model {

namespace {

// The words of a problem, in the language the program speaks.
struct Problem {
    Q_DECLARE_TR_FUNCTIONS(model::Settings)
};

} // namespace

QString cleanedMarkName(const QString& name)
{
    QString cleaned;
    int length = 0;
    for (const char32_t c : name.toUcs4()) {
        // Only characters that are kept count, so skipped control characters do not use up the
        // limit.
        if (length == kMarkNameMaxLength)
            break;
        if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Separator_Line ||
            QChar::category(c) == QChar::Separator_Paragraph)
            continue;
        cleaned += QStringView(QChar::fromUcs4(c));
        ++length;
    }
    return cleaned;
}

int faceNumber(const QString& group)
{
    // No more than nine digits are let through, so toInt cannot overflow.
    static const QRegularExpression pattern(QStringLiteral("^Face(0|[1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch match = pattern.match(group);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString shownText(const QString& text, qsizetype longest)
{
    // Enough UTF-16 units for one character more than is shown, also where every character is a surrogate pair.
    const QList<uint> characters = text.left(2 * (longest + 1)).toUcs4();
    QString shown;
    for (qsizetype i = 0; i < std::min(longest, characters.size()); ++i) {
        const uint c = characters[i];
        if (QChar::isPrint(c) && QChar::category(c) != QChar::Separator_Line &&
            QChar::category(c) != QChar::Separator_Paragraph)
            shown += QStringView(QChar::fromUcs4(c));
        else
            shown += QLatin1Char('?');
    }
    // The one character read beyond the limit shows that something was cut: 41 characters give 40
    // and the ellipsis, 40 give no ellipsis.
    if (characters.size() > longest)
        shown += QChar(0x2026);
    return shown;
}

QString namedList(const QStringList& names)
{
    constexpr qsizetype kNamed = 3;
    QStringList shown;
    for (const QString& name : names.first(std::min(kNamed, names.size())))
        shown << shownText(name);
    const QString list = shown.join(Problem::tr("、", "between two names in a list"));
    if (names.size() <= kNamed)
        return list;
    // Six names give the first three and the number 3.
    return Problem::tr("%1 ほか %2 個").arg(list).arg(names.size() - kNamed);
}

} // namespace model
