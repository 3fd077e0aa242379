/*
 * Lists a skin folder's files by names relative to it, hidden ones included, its own before those
 * of the language's subfolders.
 */
#include "face/SkinFolder.h"

#include "model/SkinFiles.h"

#include <QDir>

namespace face {

QStringList skinFileNames(const QString& folder, const QString& language)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    // A subfolder that does not exist adds no names.
    for (const QString& subfolder : model::skin_files::languageFolders(language)) {
        for (const QString& name : QDir(dir.filePath(subfolder)).entryList(QDir::Files | QDir::Hidden))
            names.append(subfolder + QLatin1Char('/') + name);
    }
    return names;
}

} // namespace face
