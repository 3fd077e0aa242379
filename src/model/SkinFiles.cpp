#include "model/SkinFiles.h"

#include <QRegularExpression>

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
    for (const QString& subfolder : languageFolders(language)) {
        const QString folder = subfolder + QLatin1Char('/');
        if (QString name = pick(names, folder + stem); !name.isEmpty())
            return name;
        // The language's own sheet at its designed size is drawn in blocks rather than a doubled one in another
        // language.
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

QString sheetLanguage(const QString& localeName)
{
    // "pt_BR.UTF-8@euro" -> "pt_BR": the encoding and the modifier name no language.
    QString language = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    static const QRegularExpression kLocaleName(QStringLiteral("^[a-z]{2,3}(_[A-Za-z0-9]+)*$"));
    if (!kLocaleName.match(language).hasMatch())
        return {};
    return language;
}

QStringList languageFolders(const QString& language)
{
    if (language.isEmpty())
        return {};
    QStringList folders;
    QStringList parts = language.split(QLatin1Char('_'));
    while (!parts.isEmpty()) {
        folders.append(parts.join(QLatin1Char('_')));
        parts.removeLast();
    }
    const QString base = folders.last();
    if (base != QLatin1String("ja") && base != QLatin1String("en"))
        folders.append(QStringLiteral("en"));
    return folders;
}

} // namespace model::skin_files
