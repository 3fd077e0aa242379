#include "platform/Autostart.h"

#include "platform/XdgPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace platform {

namespace {

// What is said when the entry cannot be written or removed, in the language the program speaks.
struct Warning {
    Q_DECLARE_TR_FUNCTIONS(platform::Autostart)
};

// A value of type string: backslash and control characters escaped, and a space at either end kept as \s, since
// readers trim the spaces around a value.
QString escapedString(const QString& value)
{
    QString escaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char(' ') && (i == 0 || i == value.size() - 1))
            escaped += QLatin1String("\\s");
        else
            escaped += c;
    }
    return escaped;
}

// One argument of Exec, before the value's own escaping: in double quotes when it holds a character the Exec rules
// reserve, with ", `, $ and \ escaped inside them; and % doubled, since a single one starts a field code.
QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const bool quoted = argument.isEmpty() ||
                        std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); });
    QString text;
    for (const QChar c : argument) {
        if (quoted &&
            (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            text += QLatin1Char('\\');
        text += c;
        if (c == QLatin1Char('%'))
            text += c;
    }
    return quoted ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

} // namespace

QString autostartEntryPath()
{
    // The user's configuration folder, never a relative XDG_CONFIG_HOME, which would put the entry in the working
    // folder.
    return xdg::configHome() + QStringLiteral("/autostart/sekaidokei.desktop");
}

QString autostartEntry(const QString& program, const QString& workingFolder)
{
    // The delay and the panel give the desktop's panels time to take their place before the clock takes a corner.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=世界時計\n"
                          "Name[en]=World Clock\n"
                          "Comment=画面の隅に置く小さな世界時計（簡易タイマー付き）\n"
                          "Comment[en]=A small corner clock for nine world zones, with a countdown timer\n"
                          "Icon=sekaidokei\n"
                          "Exec=%1\n"
                          "Path=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-Delay=5\n"
                          "X-KDE-autostart-after=panel\n")
        .arg(escapedString(execArgument(program)), escapedString(workingFolder));
}

bool isAutostartOn()
{
    QFile file(autostartEntryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.section(QLatin1Char('='), 0, 0).trimmed() == QLatin1String("Hidden") &&
                 line.section(QLatin1Char('='), 1).trimmed() == QLatin1String("true"))
            return false;
    }
    return true;
}

bool writeAutostartEntry(const QString& program, const QString& workingFolder)
{
    const QString path = autostartEntryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(autostartEntry(program, workingFolder).toUtf8()) < 0 ||
        !file.commit()) {
        qWarning("%s", qPrintable(Warning::tr("sekaidokei: %1 を書き込めません: %2").arg(path, file.errorString())));
        return false;
    }
    return true;
}

bool removeAutostartEntry()
{
    const QString path = autostartEntryPath();
    if (!QFileInfo::exists(path) || !isAutostartOn())
        return true;
    QFile file(path);
    if (!file.remove()) {
        qWarning("%s", qPrintable(Warning::tr("sekaidokei: %1 を削除できません: %2").arg(path, file.errorString())));
        return false;
    }
    return true;
}

bool setAutostart(bool on)
{
    return on ? writeAutostartEntry(QCoreApplication::applicationFilePath(), QDir::currentPath())
              : removeAutostartEntry();
}

} // namespace platform
