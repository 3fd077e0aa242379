#include "platform/IniReader.h"

#include <QStringList>

namespace platform::ini {

namespace {

bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One logical line: from its first character that is not a space to its end (a line break outside quotes, or a ;
// outside quotes, which starts a comment), with the position of its first = outside quotes (or -1). A quoted text
// runs on across line breaks, and a backslash takes the character after it (a line break too) into the line.
struct Line {
    QByteArrayView text;
    qsizetype equals = -1;
};

// The next line from pos on, which it moves past the line; false at the end of the data.
bool nextLine(QByteArrayView data, qsizetype& pos, Line& line)
{
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && isLineSpace(data[start]))
        ++start;
    qsizetype i = start;
    qsizetype equals = -1;
    bool inQuotes = false;
    while (i < size) {
        const char c = data[i];
        if (c == '=') {
            if (!inQuotes && equals < 0)
                equals = i;
        } else if (c == '\n' || c == '\r') {
            if (!inQuotes)
                break;
        } else if (c == '\\') {
            if (i + 1 < size) {
                const char escaped = data[++i];
                // A line break after a backslash is taken whole: \r\n or \n\r.
                const char next = i + 1 < size ? data[i + 1] : '\0';
                if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start) {
                // A comment line: passed over, with the spaces after it.
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isLineSpace(data[i]))
                    ++i;
                start = i;
                equals = -1;
                continue;
            }
            if (!inQuotes)
                break;
        }
        ++i;
    }
    pos = i;
    line.text = data.sliced(start, i - start);
    line.equals = equals < 0 ? -1 : equals - start;
    return !line.text.isEmpty();
}

// A key or section name as written: %XX and %UXXXX stand for that character, a backslash for a slash.
QString unescapedKey(QByteArrayView bytes)
{
    const QString written = QString::fromUtf8(bytes);
    QString key;
    key.reserve(written.size());
    qsizetype i = 0;
    while (i < written.size()) {
        const char16_t c = written[i].unicode();
        if (c == '\\') {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != '%' || i + 1 >= written.size()) {
            key += QChar(c);
            ++i;
            continue;
        }
        const bool wide = written[i + 1] == QLatin1Char('U');
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        char16_t value = 0;
        bool ok = first + digits <= written.size();
        for (qsizetype d = 0; ok && d < digits; ++d) {
            const int h = hexValue(written[first + d].unicode());
            ok = h >= 0;
            value = char16_t(value * 16 + h);
        }
        if (!ok) {
            key += QLatin1Char('%');
            ++i;
            continue;
        }
        key += QChar(value);
        i = first + digits;
    }
    return key;
}

void chopTrailingSpaces(QString& text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text[n - 1] == QLatin1Char(' ') || text[n - 1] == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

// A value as written: spaces before it passed over, and after it unless quoted; "..." quotes (the quotes go),
// backslash escapes (\a \b \f \n \r \t \v \" \? \' \\, \x and hexadecimal digits, octal digits, a line break that
// continues the line; any other character after a backslash is dropped); a comma outside quotes ends one item of a
// list. A character given by an escape is never taken as a trailing space.
QStringList unescapedItems(QByteArrayView value)
{
    QStringList items;
    QString item;
    bool inQuotes = false;
    bool itemQuoted = false;
    qsizetype keep = 0; // the characters of item that trailing spaces are never chopped from
    qsizetype i = 0;
    const qsizetype size = value.size();
    const auto skipSpaces = [&] {
        while (i < size && (value[i] == ' ' || value[i] == '\t'))
            ++i;
        keep = item.size();
    };
    skipSpaces();
    while (i < size) {
        const char c = value[i];
        if (c == '\\') {
            if (++i >= size) {
                keep = item.size(); // a backslash at the very end leaves the spaces before it
                break;
            }
            const char e = value[i++];
            switch (e) {
            case 'a':
                item += QLatin1Char('\a');
                break;
            case 'b':
                item += QLatin1Char('\b');
                break;
            case 'f':
                item += QLatin1Char('\f');
                break;
            case 'n':
                item += QLatin1Char('\n');
                break;
            case 'r':
                item += QLatin1Char('\r');
                break;
            case 't':
                item += QLatin1Char('\t');
                break;
            case 'v':
                item += QLatin1Char('\v');
                break;
            case '"':
            case '?':
            case '\'':
            case '\\':
                item += QLatin1Char(e);
                break;
            case 'x':
                if (i < size && hexValue(char16_t(uchar(value[i]))) >= 0) {
                    char16_t code = 0;
                    while (i < size && hexValue(char16_t(uchar(value[i]))) >= 0)
                        code = char16_t(code * 16 + hexValue(char16_t(uchar(value[i++]))));
                    item += QChar(code);
                }
                break;
            case '\n':
            case '\r':
                if (i < size && (value[i] == '\n' || value[i] == '\r') && value[i] != e)
                    ++i;
                break;
            default:
                if (octalValue(e) >= 0) {
                    char16_t code = char16_t(octalValue(e));
                    while (i < size && octalValue(value[i]) >= 0)
                        code = char16_t(code * 8 + octalValue(value[i++]));
                    item += QChar(code);
                }
                break;
            }
            keep = item.size();
        } else if (c == '"') {
            ++i;
            itemQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            if (!itemQuoted)
                chopTrailingSpaces(item, keep);
            items << item;
            item.clear();
            itemQuoted = false;
            ++i;
            skipSpaces();
        } else {
            qsizetype j = i + 1;
            while (j < size && value[j] != '\\' && value[j] != '"' && value[j] != ',')
                ++j;
            item += QString::fromUtf8(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!itemQuoted)
        chopTrailingSpaces(item, keep);
    items << item;
    // "@@" starts a text that begins with "@" (a lone "@" would start one of QSettings' typed values), and a text
    // with a NUL character in it is written as "@String(...)".
    for (QString& text : items) {
        if (text.startsWith(QLatin1String("@@")))
            text.remove(0, 1);
    }
    const QLatin1String typedString("@String(");
    if (items.size() == 1 && items[0].startsWith(typedString) && items[0].endsWith(QLatin1Char(')')))
        items[0] = items[0].sliced(typedString.size(), items[0].size() - typedString.size() - 1);
    return items;
}

} // namespace

Contents read(QByteArrayView bytes)
{
    Contents contents;
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes = bytes.sliced(3);
    QString section; // "Face0/"; empty for [General] and the keys before any section
    qsizetype pos = 0;
    Line line;
    while (nextLine(bytes, pos, line)) {
        if (line.text.startsWith('[')) {
            qsizetype end = line.text.indexOf(']');
            if (end < 0) {
                ++contents.badLines;
                end = line.text.size();
            }
            const QByteArrayView name = line.text.first(end).sliced(1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else
                section = unescapedKey(name) + QLatin1Char('/');
            continue;
        }
        const QByteArrayView key = line.equals < 0 ? QByteArrayView() : line.text.first(line.equals).trimmed();
        if (key.isEmpty()) {
            ++contents.badLines;
            continue;
        }
        contents.entries.push_back(
            {section + unescapedKey(key), unescapedItems(line.text.sliced(line.equals + 1)).join(QLatin1Char(','))});
    }
    return contents;
}

} // namespace platform::ini
