/*
 * Copies text one UTF-16 unit at a time, giving each control character two hex digits, so a
 * newline becomes \x0a.
 */
#include "model/TerminalText.h"

namespace model {

QString escapedControls(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

} // namespace model
