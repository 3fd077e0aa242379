// Reading the settings file's text: its lines, sections, keys and values as the grammar writes them.
#include "platform/IniFile.h"
#include "platform/IniFileText.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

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
    qsizetype start = 0;
    QByteArrayView text;
    qsizetype equals = -1;
    bool openQuote = false; // a quote left open runs on to the end of the data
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
    line.openQuote = inQuotes;
    line.start = start;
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
    // "@String(...)" is a text with a NUL character in it, as QSettings writes one; "@@" starts a text that begins with
    // "@" (a lone "@" would start one of QSettings' typed values). "@@String(x)" is the text "@String(x)".
    const QLatin1String typedString("@String(");
    if (items.size() == 1 && items[0].startsWith(typedString) && items[0].endsWith(QLatin1Char(')'))) {
        items[0] = items[0].sliced(typedString.size(), items[0].size() - typedString.size() - 1);
        return items;
    }
    for (QString& text : items) {
        if (text.startsWith(QLatin1String("@@")))
            text.remove(0, 1);
    }
    return items;
}

bool spansLines(QByteArrayView text)
{
    return text.contains('\n') || text.contains('\r');
}

// Whether text ends in a backslash that escapes nothing: at the end of the data it keeps the spaces before it, but
// anything written after it (a line break first) it would take into the value.
bool endsInLoneBackslash(QByteArrayView text)
{
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == '\\')
        ++n;
    return n % 2 == 1;
}

// Where each line starts, from the first; a line ends at \r\n, \n or \r.
std::vector<qsizetype> lineStarts(QByteArrayView data)
{
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < data.size();) {
        const qsizetype n = lineBreakAt(data, i);
        i += n == 0 ? 1 : n;
        if (n > 0)
            starts.push_back(i);
    }
    return starts;
}

int lineOf(const std::vector<qsizetype>& starts, qsizetype pos)
{
    return int(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin());
}

bool isUtf8Text(QByteArrayView bytes)
{
    if (bytes.contains('\0'))
        return false;
    // Stateless: a sequence cut off at the end is an error, not a wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// The bytes with each line that is not UTF-8 text made so: every bad byte (or NUL) is U+FFFD. The lines are told.
QByteArray sanitized(QByteArrayView bytes, QList<Flaw>& flaws)
{
    if (isUtf8Text(bytes))
        return bytes.toByteArray();
    QByteArray out;
    out.reserve(bytes.size());
    int number = 1;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype end = i;
        while (end < bytes.size() && lineBreakAt(bytes, end) == 0)
            ++end;
        const QByteArrayView line = bytes.sliced(i, end - i);
        if (isUtf8Text(line)) {
            out += line;
        } else {
            QString text = QString::fromUtf8(line);
            text.replace(QChar(0), QChar::ReplacementCharacter);
            flaws << Flaw{number, text};
            out += text.toUtf8();
        }
        const qsizetype n = lineBreakAt(bytes, end);
        out += bytes.sliced(end, n);
        i = end + n;
        ++number;
    }
    return out;
}

// The group a section head names: "" for [General].
QString sectionGroup(QByteArrayView name)
{
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1));
    return unescapedKey(name);
}

} // namespace

Document Document::parse(QByteArrayView bytes)
{
    Document document;
    const QByteArray data = sanitized(bytes, document.badBytes_);
    const std::vector<qsizetype> starts = lineStarts(data);
    QString group; // "Face0"; empty for [General] and the keys before any section
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype fillerStart = 0;
    Line line;
    while (nextLine(data, pos, line)) {
        if (line.start > fillerStart)
            document.pieces_.push_back(Piece::filler(data.sliced(fillerStart, line.start - fillerStart)));
        fillerStart = pos;
        Piece piece;
        piece.raw = line.text.toByteArray();
        piece.line = lineOf(starts, line.start);
        if (line.text.startsWith('[')) {
            qsizetype end = line.text.indexOf(']');
            // A quote left open, or one that runs on to another line, takes what follows into the head: it is broken
            // as one without its ].
            if (end < 0 || line.openQuote || spansLines(line.text)) {
                piece.broken = true;
                end = end < 0 ? line.text.size() : end;
            }
            group = sectionGroup(line.text.first(end).sliced(1).trimmed());
            piece.kind = Piece::Section;
            piece.group = group;
        } else {
            const QByteArrayView key = line.equals < 0 ? QByteArrayView() : line.text.first(line.equals).trimmed();
            piece.group = group;
            if (key.isEmpty()) {
                piece.kind = Piece::Bad;
            } else {
                piece.kind = Piece::Value;
                piece.key = group.isEmpty() ? unescapedKey(key) : group + QLatin1Char('/') + unescapedKey(key);
                piece.text = unescapedItems(line.text.sliced(line.equals + 1)).join(QLatin1Char(','));
                piece.rewrite = line.openQuote || spansLines(line.text) ||
                                (pos == data.size() && endsInLoneBackslash(line.text));
            }
        }
        // The data's last line ending in a backslash that escapes nothing: a line written after it would run into
        // it. A value is written anew at a change; anything else loses the backslash, which means nothing there.
        if (pos == data.size() && piece.kind != Piece::Value && endsInLoneBackslash(piece.raw))
            piece.raw.chop(1);
        if (piece.kind == Piece::Bad || piece.broken)
            document.badLines_ << Flaw{piece.line, QString::fromUtf8(piece.raw)};
        document.pieces_.push_back(std::move(piece));
    }
    if (fillerStart < data.size())
        document.pieces_.push_back(Piece::filler(data.sliced(fillerStart)));
    return document;
}

std::vector<Entry> Document::entries() const
{
    std::vector<Entry> entries;
    for (const Piece& piece : pieces_) {
        if (piece.kind == Piece::Value)
            entries.push_back({piece.key, piece.text, piece.line});
    }
    return entries;
}

QStringList Document::groups() const
{
    QStringList groups;
    QSet<QString> seen;
    for (const Piece& piece : pieces_) {
        const QString group = piece.kind == Piece::Section ? piece.group
                              : piece.kind == Piece::Value ? groupOf(piece.key)
                                                           : QString();
        if (!group.isEmpty() && !seen.contains(group)) {
            seen.insert(group);
            groups << group;
        }
    }
    return groups;
}

Contents read(QByteArrayView bytes)
{
    const Document document = Document::parse(bytes);
    return {document.entries(), document.badLines(), document.badBytes()};
}

} // namespace platform::ini
