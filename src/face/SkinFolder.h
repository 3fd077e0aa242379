#pragma once
// What a skin folder holds, as the rule of which file each picture is read from (model::skin_files) looks at it.
#include <QString>
#include <QStringList>

namespace face {

// The files folder (the working folder where empty) holds, with those of the language's subfolders as "en/yo.bmp".
QStringList skinFileNames(const QString& folder, const QString& language);

} // namespace face
