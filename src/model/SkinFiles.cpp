#include "model/SkinFiles.h"

#include <QMap>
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

QString skinName(const QString& text, const QString& language)
{
    QMap<QString, QString> names; // "Name", "Name[ja]" -> the name
    bool inSkinGroup = true;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inSkinGroup = line == QLatin1String("[Skin]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inSkinGroup || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        if (!names.contains(key))
            names.insert(key, line.mid(equals + 1).trimmed().toString());
    }
    QStringList keys;
    for (const QString& folder : languageFolders(language)) {
        // languageFolders ends with the English stand-in, which is no name of this language.
        if (folder == QLatin1String("en") && !language.startsWith(QLatin1String("en")))
            break;
        keys << QStringLiteral("Name[%1]").arg(folder);
    }
    keys << QStringLiteral("Name");
    for (const QString& key : keys)
        if (const QString name = names.value(key); !name.isEmpty())
            return name;
    return {};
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
