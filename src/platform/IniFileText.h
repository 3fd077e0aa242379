#pragma once
// What reading and editing the settings file's text both lean on.
#include <QByteArrayView>
#include <QString>

namespace platform::ini {

// The length of the line break at data[i], or 0: \r\n, \n or \r.
inline qsizetype lineBreakAt(QByteArrayView data, qsizetype i)
{
    if (i >= data.size())
        return 0;
    if (data[i] == '\n')
        return 1;
    if (data[i] == '\r')
        return i + 1 < data.size() && data[i + 1] == '\n' ? 2 : 1;
    return 0;
}

// The group of a key: "Face0" of "Face0/Zone", "" for a key of [General].
inline QString groupOf(const QString& key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : key.left(slash);
}

} // namespace platform::ini
