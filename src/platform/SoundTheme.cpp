/*
 * Tells which of the alarm sounds the model offers exist as files in the freedesktop sound theme.
 * The data folders and their index.theme files first give a list of candidate folders, then each
 * name is tried in them with each suffix. No result is kept here, so every call goes through the
 * folders again.
 */
#include "platform/SoundTheme.h"

#include "model/Alarm.h"
#include "platform/XdgPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace platform {

namespace {

// The folders of the theme that hold its sounds, in the order they are looked in.
QStringList themeFolders()
{
    QStringList dataFolders;
    if (const QString home = xdg::dataHome(); !home.isEmpty())
        dataFolders << home;
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    for (const QString& folder :
         (dirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : dirs).split(QLatin1Char(':'))) {
        // A relative folder would depend on the working folder.
        if (QDir::isAbsolutePath(folder))
            dataFolders << folder;
    }
    QStringList folders;
    for (const QString& data : dataFolders) {
        const QString theme = data + QStringLiteral("/sounds/freedesktop");
        const QSettings index(theme + QStringLiteral("/index.theme"), QSettings::IniFormat);
        QStringList subfolders = index.value(QStringLiteral("Sound Theme/Directories")).toStringList();
        // A missing index.theme also reads as an empty list, so its data folder still contributes
        // stereo.
        if (subfolders.isEmpty())
            subfolders << QStringLiteral("stereo");
        for (const QString& sub : subfolders) {
            // Skipping ".." keeps the search below the theme folder; stereo does not replace a
            // skipped entry.
            if (!sub.contains(QLatin1String("..")))
                folders << theme + QLatin1Char('/') + sub.trimmed();
        }
    }
    return folders;
}

} // namespace

QStringList installedAlarmSounds()
{
    const QStringList folders = themeFolders();
    QStringList found;
    for (const QString& name : model::themeAlarmSounds()) {
        // The first match settles a name, so one present in several folders or formats is listed
        // once.
        const bool has = std::any_of(folders.begin(), folders.end(), [&name](const QString& folder) {
            for (const char* suffix : {".oga", ".ogg", ".wav"}) {
                if (QFileInfo(folder + QLatin1Char('/') + name + QLatin1String(suffix)).isFile())
                    return true;
            }
            return false;
        });
        if (has)
            found << name;
    }
    return found;
}

} // namespace platform
