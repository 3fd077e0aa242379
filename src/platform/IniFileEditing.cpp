// Writing the settings file's text: keys and values escaped, and values set and removed in place.
#include "platform/IniFile.h"
#include "platform/IniFileText.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <map>

namespace platform::ini {

namespace {

QByteArray sectionHead(const QString& group)
{
    if (group.isEmpty())
        return "[General]";
    if (group.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return "[%" + group.toLatin1() + ']';
    return '[' + escapedKey(group) + ']';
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
    // name a user wrote by hand ("Alarm+1", "時計") is written back as they wrote it. A slash at the end is %2F: a
    // backslash there would take the = after the key into the key.
    QByteArray out;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        const bool edge = i == 0 || i == key.size() - 1;
        if (c == '/' && i < key.size() - 1) {
            out += '\\';
        } else if (c < 0x20 || c == 0x7f || c == '%' || c == '\\' || c == '=' || c == '"' || c == ';' || c == '[' ||
                   c == ']' || c == ',' || c == '/' || (edge && (c == ' ' || c == '\t'))) {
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
    // A reader takes the bytes EF BB BF at the start of a file for a byte-order mark. Where they begin a line that
    // is first now (a key that starts with U+FEFF, once the lines before it went), a mark of its own stands before
    // them, so that the line reads back as it was.
    const bool marked = !pieces_.empty() && pieces_.front().kind == Piece::Filler &&
                        pieces_.front().raw.startsWith("\xef\xbb\xbf");
    if (text.startsWith("\xef\xbb\xbf") && !marked)
        text.prepend("\xef\xbb\xbf");
    return text;
}

} // namespace platform::ini
