#include "model/SkinFiles.h"

namespace model::skin_files {

namespace {

QString pick(const QStringList& names, const QString& stem)
{
    // The BMP first: a skin that holds both was made for a reader of BMP files, the PNG beside it for others.
    for (const char* suffix : {".bmp", ".png"}) {
        const QString name = stem + QLatin1String(suffix);
        if (names.contains(name))
            return name;
    }
    return {};
}

} // namespace

QString sheetFile(const QStringList& names, const QString& sheet, const QString& language, bool doubled)
{
    const QString stem = doubled ? sheet + QLatin1String("@2x") : sheet;
    if (!language.isEmpty()) {
        const QString folder = language + QLatin1Char('/');
        if (QString name = pick(names, folder + stem); !name.isEmpty())
            return name;
        // The language's own sheet at its designed size is drawn in blocks rather than the skin's doubled one in
        // another language.
        if (doubled && !pick(names, folder + sheet).isEmpty())
            return {};
    }
    return pick(names, stem);
}

bool holdsAllSheets(const QStringList& names)
{
    for (const char* sheet : kSheetNames) {
        if (pick(names, QString::fromLatin1(sheet)).isEmpty())
            return false;
    }
    return true;
}

QString languageFolder(const QString& localeName)
{
    const QString language = localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    if (language.isEmpty() || language == QLatin1String("C") || language.contains(QLatin1Char('/')) ||
        language.contains(QLatin1Char('.')))
        return {};
    return language;
}

} // namespace model::skin_files
