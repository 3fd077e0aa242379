#pragma once
// The settings file's grammar, read and written by this one piece of code: the INI text QSettings reads and writes
// (IniFormat, UTF-8), so that files written by earlier versions read the same and a file written here reads the same
// in QSettings. Reading works on bytes already read (the settings file is opened and checked by SettingsStore, never
// by path a second time), keeps every entry, so that a key given twice can be told, and reads every value as plain
// text: no "@Variant(...)" or "@Rect(...)" is decoded, since no setting of the clock's is one.
//
// Reading never refuses a file: a byte that is not UTF-8 text (or a NUL) is read as U+FFFD, and a line that is no
// setting is passed over; both are named by their line numbers. Writing edits the text in place: a value set
// replaces its line, a key removed loses its line, a new key goes at the end of its group, and every other line
// (comments, groups and keys the clock does not know, as they were written) stays byte for byte.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform::ini {

struct Entry {
    // The key as QSettings names it: "Face0/Zone", or "Mode" for a key of [General] or of no section.
    QString key;
    // The value as text: quotes and escapes taken away, a list's items (a comma outside quotes) joined by commas
    // ("Offset=0, -1" is "0,-1"), a leading "@@" read as "@" and "@String(...)" as what is in it.
    QString text;
    int line = 0; // where it stands, from 1
};

// A line that was not read as it stands: its number (from 1) and its text, a bad byte shown as U+FFFD.
struct Flaw {
    int line = 0;
    QString text;
    friend bool operator==(const Flaw&, const Flaw&) = default;
};

class Document {
public:
    Document() = default;
    // The text of a file. It is not changed until a value is set or removed.
    static Document parse(QByteArrayView bytes);

    // The entries in the file's order, a key given twice in both places.
    std::vector<Entry> entries() const;
    // Lines that are neither a section, a key=value nor a ; comment (QSettings' FormatError), and section heads
    // without their ] (or with a quote left open, which takes the rest of the text in).
    const QList<Flaw>& badLines() const { return badLines_; }
    // Lines that hold a byte that is not UTF-8 text, or a NUL.
    const QList<Flaw>& badBytes() const { return badBytes_; }
    // Read as it stands: no bad line, no bad byte.
    bool readWhole() const { return badLines_.isEmpty() && badBytes_.isEmpty(); }

    // The groups that have a section, as keys name them ("Face0"), each once, in the file's order.
    QStringList groups() const;

    // Sets each key given a text: its last line is written anew, and any line before it of the same key goes; a key
    // the text does not hold goes at the end of its group's last section, or in a new section at the end ([General]
    // at the top). Each key given none is taken away, every line of it.
    using Changes = std::vector<std::pair<QString, std::optional<QString>>>;
    void apply(const Changes& changes);
    // Every section of the groups, with all their lines, and the keys of those groups elsewhere.
    void removeGroups(const QSet<QString>& groups);
    // The bad lines go, and a section head without its ] is written whole, so that the text reads whole.
    void dropBadLines();

    QByteArray text() const;

private:
    struct Piece {
        // Filler: blank lines, comments and line breaks between the others.
        enum Kind { Filler, Section, Value, Bad } kind = Filler;
        QByteArray raw;
        QString group; // the section's group, or the group a value or bad line stands in; "" for [General]
        QString key;   // a value's full key
        QString text;  // a value's text
        int line = 0;
        bool broken = false;  // a section head without its ]
        bool rewrite = false; // a value whose quote runs on to other lines or to the end: written anew at a change

        static Piece filler(QByteArray raw);
        static Piece section(QByteArray raw, QString group);
        static Piece value(QString key, QString text, QString group);
    };
    // Keeps the pieces for which keep is true; a piece taken away takes the line break after it along.
    void keepOnly(const std::function<bool(const Piece&)>& keep);

    std::vector<Piece> pieces_;
    QList<Flaw> badLines_;
    QList<Flaw> badBytes_;
};

struct Contents {
    std::vector<Entry> entries; // in the file's order, a key given twice in both places
    QList<Flaw> badLines;
    QList<Flaw> badBytes;
};

// What the text of a file holds (Document::parse(bytes) and what it tells).
Contents read(QByteArrayView bytes);

// A value's text as a line holds it, and a line of key=value (the key within its group: "Zone" of "Face0/Zone").
QByteArray escapedValue(const QString& text);
QByteArray escapedKey(const QString& key);

} // namespace platform::ini
