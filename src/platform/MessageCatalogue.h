#pragma once
// A compiled gettext catalogue (.mo) read whole into a table of its messages, for a library's catalogue that we read
// in the clock's language rather than in the process's locale (which may be C, or a locale glibc was not given).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// Every message of the catalogue at path, by its untranslated text; empty for a file that is missing, is not a
// catalogue, or whose tables point outside it. A message with plural forms keeps its first form.
QHash<QByteArray, QString> readMessageCatalogue(const QString& path);

// Where domain's catalogue for language is ("de", "pt_BR"; the most particular name first: pt_BR, then pt), in the
// folder gettext reads domain from; empty when there is none.
QString messageCataloguePath(const char* domain, const QString& language);

} // namespace platform
