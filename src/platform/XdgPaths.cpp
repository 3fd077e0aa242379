/*
 * Takes each base directory from its variable or else builds it under the home folder. Every path
 * from outside passes the same absolute-or-empty check, so an empty string means "try the next
 * source" at each step.
 */
#include "platform/XdgPaths.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace platform::xdg {

namespace {

QString absoluteOrEmpty(const QString& path)
{
    return path.startsWith(QLatin1Char('/')) ? QDir::cleanPath(path) : QString();
}

QString home()
{
    const QString fromEnvironment = absoluteOrEmpty(QFile::decodeName(qgetenv("HOME")));
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // A HOME that is unset or relative: the home the passwd entry gives.
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? absoluteOrEmpty(QFile::decodeName(entry->pw_dir)) : QString();
}

QString baseDirectory(const char* variable, const char* underHome)
{
    const QString given = absoluteOrEmpty(QFile::decodeName(qgetenv(variable)));
    if (!given.isEmpty())
        return given;
    const QString homeFolder = home();
    // With XDG_CONFIG_HOME unset and HOME=/home/user/, home() gives /home/user and the result is
    // /home/user/.config.
    return homeFolder.isEmpty() ? QString() : QDir::cleanPath(homeFolder + QLatin1Char('/') + QLatin1String(underHome));
}

} // namespace

QString configHome()
{
    return baseDirectory("XDG_CONFIG_HOME", ".config");
}

QString dataHome()
{
    return baseDirectory("XDG_DATA_HOME", ".local/share");
}

} // namespace platform::xdg
