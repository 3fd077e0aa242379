#include "platform/IniFile.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <map>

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

// The length of the line break at data[i], or 0: \r\n, \n or \r.
qsizetype lineBreakAt(QByteArrayView data, qsizetype i)
{
    if (i >= data.size())
        return 0;
    if (data[i] == '\n')
        return 1;
    if (data[i] == '\r')
        return i + 1 < data.size() && data[i + 1] == '\n' ? 2 : 1;
    return 0;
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

QByteArray sectionHead(const QString& group)
{
    if (group.isEmpty())
        return "[General]";
    if (group.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return "[%" + group.toLatin1() + ']';
    return '[' + escapedKey(group) + ']';
}

QString groupOf(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : key.left(slash);
}

// The line of key=text in the section of group ("" for [General] and the keys before any section).
QByteArray valueLine(const QString& group, const QString& key, const QString& text)
{
    return escapedKey(group.isEmpty() ? key : key.mid(group.size() + 1)) + '=' + escapedValue(text);
}

// Groups in the order new sections are written: by name, a number at the end by its value (Alarm2 before Alarm10).
bool groupBefore(const QString& a, const QString& b)
{
    const auto split = [](const QString& group) {
        qsizetype digits = group.size();
        while (digits > 0 && group[digits - 1].isDigit())
            --digits;
        return std::pair{group.left(digits), group.mid(digits)};
    };
    const auto [aName, aNumber] = split(a);
    const auto [bName, bNumber] = split(b);
    if (aName != bName)
        return aName < bName;
    if (aNumber.size() != bNumber.size())
        return aNumber.size() < bNumber.size();
    return aNumber < bNumber;
}

} // namespace

QByteArray escapedKey(const QString& key)
{
    // What the reader takes as syntax is written as %XX (a slash as a backslash); the rest stays as it is, so that a
    // name a user wrote by hand ("Alarm+1", "時計") is written back as they wrote it.
    QByteArray out;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        const bool edge = i == 0 || i == key.size() - 1;
        if (c == '/') {
            out += '\\';
        } else if (c < 0x20 || c == 0x7f || c == '%' || c == '\\' || c == '=' || c == '"' || c == ';' || c == '[' ||
                   c == ']' || c == ',' || (edge && (c == ' ' || c == '\t'))) {
            out += '%' + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
        } else if (key[i].isHighSurrogate() && i + 1 < key.size() && key[i + 1].isLowSurrogate()) {
            out += QStringView(key).sliced(i, 2).toUtf8();
            ++i;
        } else if (key[i].isSurrogate() || c == 0xfeff) {
            out += "%U" + QByteArray::number(c, 16).rightJustified(4, '0').toUpper();
        } else {
            out += QStringView(key).sliced(i, 1).toUtf8();
        }
    }
    return out;
}

QByteArray escapedValue(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    // A leading @ would start one of QSettings' typed values.
    if (text.startsWith(QLatin1Char('@')))
        out += '@';
    // Quoted where spaces at either end would be taken away, or where a comma, ; or = would be read as syntax.
    bool quoted = false;
    bool hexBefore = false; // the last character was written as \x: a hex digit after it would be read into it
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar qc = text[i];
        const char16_t c = qc.unicode();
        const bool edge = i == 0 || i == text.size() - 1;
        if ((edge && (c == ' ' || c == '\t')) || c == ',' || c == ';' || c == '=')
            quoted = true;
        const bool pairedSurrogate = (qc.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ||
                                     (qc.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
        const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        bool hex = false;
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        default:
            // U+FEFF too: UTF-8 decoding takes it for a byte-order mark where a piece of text starts with it.
            hex = c < 0x20 || c == 0x7f || c == 0xfeff || (qc.isSurrogate() && !pairedSurrogate) ||
                  (hexBefore && hexDigit);
            if (hex) {
                out += "\\x" + QByteArray::number(c, 16);
            } else if (qc.isHighSurrogate()) {
                out += QStringView(text).sliced(i, 2).toUtf8();
                ++i;
            } else {
                out += QStringView(text).sliced(i, 1).toUtf8();
            }
            break;
        }
        hexBefore = hex;
    }
    return quoted ? '"' + out + '"' : out;
}

Document::Piece Document::Piece::filler(QByteArray raw)
{
    Piece piece;
    piece.raw = std::move(raw);
    return piece;
}

Document::Piece Document::Piece::section(QByteArray raw, QString group)
{
    Piece piece;
    piece.kind = Section;
    piece.raw = std::move(raw);
    piece.group = std::move(group);
    return piece;
}

Document::Piece Document::Piece::value(QString key, QString text, QString group)
{
    Piece piece;
    piece.kind = Value;
    piece.raw = valueLine(group, key, text);
    piece.key = std::move(key);
    piece.text = std::move(text);
    piece.group = std::move(group);
    return piece;
}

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
                piece.rewrite = line.openQuote || spansLines(line.text);
            }
        }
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

void Document::keepOnly(const std::function<bool(const Piece&)>& keep)
{
    std::vector<Piece> kept;
    kept.reserve(pieces_.size());
    bool breakToDrop = false;
    for (Piece& piece : pieces_) {
        if (piece.kind == Piece::Filler) {
            if (breakToDrop)
                piece.raw.remove(0, lineBreakAt(piece.raw, 0));
            breakToDrop = false;
            if (!piece.raw.isEmpty())
                kept.push_back(std::move(piece));
        } else if (keep(piece)) {
            breakToDrop = false;
            kept.push_back(std::move(piece));
        } else {
            breakToDrop = true;
        }
    }
    pieces_ = std::move(kept);
}

void Document::apply(const Changes& changes)
{
    // A value whose quote runs on to other lines, or to the end, would end elsewhere once a line after it is written
    // or taken away: it is written anew on one line, holding the same text.
    for (Piece& piece : pieces_) {
        if (piece.rewrite) {
            piece.raw = valueLine(piece.group, piece.key, piece.text);
            piece.rewrite = false;
        }
    }
    QHash<QString, const std::optional<QString>*> wanted;
    for (const auto& [key, text] : changes)
        wanted.insert(key, &text);
    // The last line of each key set, which is written anew; every other line of a key changed goes.
    QHash<QString, const Piece*> last;
    for (const Piece& piece : pieces_) {
        if (piece.kind == Piece::Value && wanted.contains(piece.key))
            last.insert(piece.key, &piece);
    }
    keepOnly([&](const Piece& piece) {
        if (piece.kind != Piece::Value)
            return true;
        const auto it = wanted.constFind(piece.key);
        return it == wanted.cend() || (**it && last.value(piece.key) == &piece);
    });
    for (Piece& piece : pieces_) {
        if (piece.kind == Piece::Value && wanted.contains(piece.key)) {
            piece.text = **wanted.value(piece.key);
            piece.raw = valueLine(piece.group, piece.key, piece.text);
        }
    }

    // The keys the text does not hold yet, by group.
    std::map<QString, std::vector<const std::pair<QString, std::optional<QString>>*>, decltype(&groupBefore)> added(
        &groupBefore);
    QSet<QString> held;
    for (const Piece& piece : pieces_) {
        if (piece.kind == Piece::Value)
            held.insert(piece.key);
    }
    for (const auto& change : changes) {
        if (change.second && !held.contains(change.first)) {
            held.insert(change.first);
            added[groupOf(change.first)].push_back(&change);
        }
    }
    if (added.empty())
        return;

    // Where each group's new keys go: after the last value of its last section. The keys before any section are
    // [General]'s where there are some.
    QHash<QString, qsizetype> insertAt;
    QString group;
    bool inTop = true;
    bool topHasValues = false;
    qsizetype topEnd = 0;
    for (qsizetype i = 0; i < qsizetype(pieces_.size()); ++i) {
        const Piece& piece = pieces_[std::size_t(i)];
        if (piece.kind == Piece::Section) {
            inTop = false;
            group = piece.group;
            insertAt.insert(group, i + 1);
        } else if (piece.kind != Piece::Filler) {
            if (inTop) {
                topHasValues = topHasValues || piece.kind == Piece::Value;
                topEnd = i + 1;
            } else {
                insertAt.insert(group, i + 1);
            }
        }
    }
    if (topHasValues && !insertAt.contains(QString()))
        insertAt.insert(QString(), topEnd);
    std::map<qsizetype, std::vector<Piece>> inserts;
    std::vector<Piece> atTop;
    std::vector<Piece> atEnd;
    for (const auto& [name, keys] : added) {
        std::vector<Piece> lines;
        for (const auto* change : keys) {
            lines.push_back(Piece::filler("\n"));
            lines.push_back(Piece::value(change->first, *change->second, name));
        }
        if (const auto it = insertAt.constFind(name); it != insertAt.cend()) {
            auto& at = inserts[*it];
            at.insert(at.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
            continue;
        }
        // A section of its own: [General] at the top, any other at the end after a blank line.
        std::vector<Piece>& to = name.isEmpty() ? atTop : atEnd;
        if (!name.isEmpty())
            to.push_back(Piece::filler("\n")); // a blank line before the section
        to.push_back(Piece::section(sectionHead(name), name));
        to.insert(to.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        to.push_back(Piece::filler("\n"));
    }

    std::vector<Piece> result;
    result.reserve(pieces_.size() + changes.size() * 2 + 8);
    qsizetype first = 0;
    // [General] goes after a byte-order mark.
    if (!atTop.empty() && !pieces_.empty() && pieces_.front().kind == Piece::Filler &&
        pieces_.front().raw.startsWith("\xef\xbb\xbf")) {
        result.push_back(Piece::filler("\xef\xbb\xbf"));
        pieces_.front().raw.remove(0, 3);
    }
    if (!atTop.empty() && !pieces_.empty())
        atTop.push_back(Piece::filler("\n"));
    std::move(atTop.begin(), atTop.end(), std::back_inserter(result));
    for (auto& [at, lines] : inserts) {
        std::move(pieces_.begin() + first, pieces_.begin() + at, std::back_inserter(result));
        std::move(lines.begin(), lines.end(), std::back_inserter(result));
        first = at;
    }
    std::move(pieces_.begin() + first, pieces_.end(), std::back_inserter(result));
    if (!atEnd.empty()) {
        // The text ends with a line break before the new sections, and one blank line stands before them.
        const QByteArray tail = result.empty() ? QByteArray() : result.back().raw;
        const bool endsBlank = result.empty() || tail.endsWith("\n\n") ||
                               (tail == "\n" && result.size() > 1 && result[result.size() - 2].raw.endsWith('\n'));
        if (!result.empty() && !tail.endsWith('\n') && !tail.endsWith('\r'))
            result.push_back(Piece::filler("\n"));
        if (endsBlank)
            atEnd.erase(atEnd.begin());
        std::move(atEnd.begin(), atEnd.end(), std::back_inserter(result));
    }
    pieces_ = std::move(result);
}

void Document::removeGroups(const QSet<QString>& groups)
{
    if (groups.isEmpty())
        return;
    // A section's lines go with it; a comment just before the next section stays with that one.
    bool inRemoved = false;
    std::vector<bool> keep(pieces_.size(), true);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (piece.kind == Piece::Section)
            inRemoved = groups.contains(piece.group);
        if (piece.kind == Piece::Value && groups.contains(groupOf(piece.key)))
            keep[i] = false;
        else if (inRemoved)
            keep[i] = piece.kind == Piece::Filler && piece.raw.contains(';') &&
                      (i + 1 == pieces_.size() || pieces_[i + 1].kind == Piece::Section);
    }
    std::vector<Piece> kept;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (keep[i])
            kept.push_back(std::move(pieces_[i]));
    }
    pieces_ = std::move(kept);
}

void Document::dropBadLines()
{
    keepOnly([](const Piece& piece) { return piece.kind != Piece::Bad; });
    for (Piece& piece : pieces_) {
        if (piece.broken) {
            piece.raw = sectionHead(piece.group);
            piece.broken = false;
        }
    }
    badLines_.clear();
    badBytes_.clear();
}

QByteArray Document::text() const
{
    QByteArray text;
    qsizetype size = 0;
    for (const Piece& piece : pieces_)
        size += piece.raw.size();
    text.reserve(size);
    for (const Piece& piece : pieces_)
        text += piece.raw;
    return text;
}

Contents read(QByteArrayView bytes)
{
    const Document document = Document::parse(bytes);
    return {document.entries(), document.badLines(), document.badBytes()};
}

} // namespace platform::ini
