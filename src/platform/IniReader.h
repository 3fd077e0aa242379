#pragma once
// Reads the text of an INI file as QSettings writes and reads it (IniFormat, UTF-8), from bytes already read: the
// settings file is opened and checked by SettingsStore, never by path a second time. Unlike QSettings it keeps every
// entry, so that a key given twice can be told, and it reads every value as plain text: no "@Variant(...)" or
// "@Rect(...)" is decoded, since no setting of the clock's is one.
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace platform::ini {

struct Entry {
    // The key as QSettings names it: "Face0/Zone", or "Mode" for a key of [General] or of no section.
    QString key;
    // The value as text: quotes and escapes taken away, a list's items (a comma outside quotes) joined by commas
    // ("Offset=0, -1" is "0,-1"), a leading "@@" read as "@" and "@String(...)" as what is in it.
    QString text;
};

struct Contents {
    std::vector<Entry> entries; // in the file's order, a key given twice in both places
    // Lines that are neither a section, a key=value nor a ; comment (QSettings' FormatError), and section heads
    // without their ].
    int badLines = 0;
};

Contents read(QByteArrayView bytes);

} // namespace platform::ini
