// Starting at login: the autostart entry's text for awkward program and folder paths (checked by reading it back as
// a desktop reads it, and by desktop-file-validate), whether it is on as read from the file, and turning it on and off.
#include "platform/Autostart.h"
#include "app/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The value of a key in the entry's text, as written (escapes and all).
QString rawValue(const QString& entry, const QString& key)
{
    // The first matching line wins, whatever group it stands in. The equals sign is part of the
    // match, so a key that is only the start of a longer one, or one written with a space before
    // the sign, is not found.
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

// A value of type string as a desktop reads it: \s, \n, \t, \r and \\ stand for their characters.
QString unescaped(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that is the last character has nothing to escape and is kept as text, which
        // also keeps the read below inside the string.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        // Stepping past the escaped character here stops it from starting an escape of its own:
        // four backslashes in a row come out as two, not three.
        const QChar c = value[++i];
        // The last branch covers the escaped backslash, and it also drops the backslash from an
        // escape that is not in the list.
        text += c == QLatin1Char('s')   ? QChar(u' ')
                : c == QLatin1Char('n') ? QChar(u'\n')
                : c == QLatin1Char('t') ? QChar(u'\t')
                : c == QLatin1Char('r') ? QChar(u'\r')
                                        : c;
    }
    return text;
}

// The arguments of an unescaped Exec value as a desktop splits them: spaces separate arguments outside double
// quotes; inside them a backslash takes the next character as it is; %% is a percent sign.
QStringList execArguments(const QString& exec)
{
    // Two flags drive the split: quoted is true between double quotes, and started is true once
    // the current argument exists, even if it has no characters yet.
    QStringList arguments;
    QString argument;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size())
                argument += exec[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                argument += c;
        } else if (c == QLatin1Char('"')) {
            // Setting started here lets an empty pair of quotes count as an argument. Quotes may
            // also open in the middle of one, because the text gathered so far is kept.
            quoted = started = true;
        } else if (c == QLatin1Char(' ')) {
            // Several spaces in a row give no empty arguments, since started is false again after
            // the first of them.
            if (started)
                arguments << argument;
            argument.clear();
            started = false;
        } else {
            argument += c;
            started = true;
        }
    }
    if (started)
        arguments << argument;
    // Percent signs are halved only after splitting, and each pair once: 100%%d becomes 100%d, and
    // four signs become two.
    for (QString& a : arguments)
        a.replace(QLatin1String("%%"), QLatin1String("%"));
    return arguments;
}

// Makes the parent folders first, so tests can write into a configuration folder that is still
// empty. A failed check here marks the test as failed but returns only from this function, and the
// calling test goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

// A file that cannot be opened reads as empty, the same as a file without content, so callers
// compare with text that is not empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls init and cleanup around each row of each test, so every row starts with an empty
// configuration folder of its own. The three tests of the entry's text share one table, and the
// two that read only program and folder ignore its other columns.
class AutostartTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryText_data();
    void entryText();
    void entryReadsBack_data() { entryText_data(); }
    void entryReadsBack();
    void entryIsValid_data() { entryText_data(); }
    void entryIsValid();

    void isOn_data();
    void isOn();
    void turningOnAndOff();
    void hiddenEntryIsLeft();
    void onForThisProgramInThisFolder();
    void entryThatCannotBeWrittenWarns_data();
    void entryThatCannotBeWrittenWarns();

private:
    QString entryPath() const { return config_->path() + QStringLiteral("/autostart/sekaidokei.desktop"); }

    // Set only between init and cleanup; entryPath dereferences it, so it must not be called
    // outside that span.
    std::unique_ptr<QTemporaryDir> config_;
};

void AutostartTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    // The variable has to be set before any platform function looks for the entry, or the tests
    // would read and change the autostart folder of the user who runs them.
    qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    // Confirms that the platform code really follows the variable. If it does not, init fails and
    // Qt Test does not run the test body, so nothing is written elsewhere.
    QCOMPARE(platform::autostartEntryPath(), entryPath());
}

void AutostartTest::cleanup()
{
    // Destroying the object deletes the folder with everything a test wrote into it. The
    // environment variable still names the deleted folder until the next init replaces it.
    config_.reset();
}

void AutostartTest::entryText_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("folder");
    // The values as written in the file.
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << "/usr/bin/sekaidokei"
                           << "/home/u/skin"
                           << "/usr/bin/sekaidokei"
                           << "/home/u/skin";
    // A space forces double quotes around the program in Exec. Path is a plain string, not a
    // command line, so it never gets quotes.
    QTest::newRow("spaces") << "/opt/My Apps/sekaidokei"
                            << "/home/u/My Skins"
                            << "\"/opt/My Apps/sekaidokei\""
                            << "/home/u/My Skins";
    // Exec is escaped twice: quoting puts a backslash before each double quote, then the rule for
    // string values doubles that backslash. The file therefore holds two backslashes before each
    // inner quote, while Path keeps its quotes bare.
    QTest::newRow("double quotes") << "/opt/\"x\"/sekaidokei"
                                   << "/home/u/\"x\""
                                   << "\"/opt/\\\\\"x\\\\\"/sekaidokei\""
                                   << "/home/u/\"x\"";
    QTest::newRow("single quote") << "/opt/it's/sekaidokei"
                                  << "/home/u/it's"
                                  << "\"/opt/it's/sekaidokei\""
                                  << "/home/u/it's";
    // One backslash in the program becomes two by quoting and four by string escaping. In the
    // folder only the second step applies, which gives two.
    QTest::newRow("backslash") << "/opt/a\\b/sekaidokei"
                               << "/home/u/a\\b"
                               << "\"/opt/a\\\\\\\\b/sekaidokei\""
                               << "/home/u/a\\\\b";
    // A percent sign starts a field code in Exec and is doubled there, but that alone does not
    // call for quotes. In Path it has no special meaning and stays single.
    QTest::newRow("percent") << "/opt/100%/sekaidokei"
                             << "/home/u/100%"
                             << "/opt/100%%/sekaidokei"
                             << "/home/u/100%";
    QTest::newRow("percent and space") << "/opt/100 %d/sekaidokei"
                                       << "/home/u"
                                       << "\"/opt/100 %%d/sekaidokei\""
                                       << "/home/u";
    QTest::newRow("dollar and backquote") << "/opt/$HOME/`x`/sekaidokei"
                                          << "/home/u/$HOME"
                                          << "\"/opt/\\\\$HOME/\\\\`x\\\\`/sekaidokei\""
                                          << "/home/u/$HOME";
    // These characters need the quotes but no backslash, unlike the dollar sign and backquote in
    // the row above.
    QTest::newRow("shell characters") << "/opt/a&b;c|d*e?(f)#g<h>~/sekaidokei"
                                      << "/home/u"
                                      << "\"/opt/a&b;c|d*e?(f)#g<h>~/sekaidokei\""
                                      << "/home/u";
    QTest::newRow("Japanese") << "/home/太郎/時計/sekaidokei"
                              << "/home/太郎/スキン"
                              << "/home/太郎/時計/sekaidokei"
                              << "/home/太郎/スキン";
    // Only the space at the very end is written as \s, since a reader could trim it there; the
    // spaces inside "My Skins" above stay as they are. The tab is written as \t.
    QTest::newRow("folder ending in a space, with a tab") << "/usr/bin/sekaidokei"
                                                          << "/home/u/a\tb "
                                                          << "/usr/bin/sekaidokei"
                                                          << "/home/u/a\\tb\\s";
}

void AutostartTest::entryText()
{
    QFETCH(QString, program);
    QFETCH(QString, folder);
    QFETCH(QString, exec);
    QFETCH(QString, path);
    const QString entry = platform::autostartEntry(program, folder);
    QVERIFY(entry.startsWith(QLatin1String("[Desktop Entry]\n")));
    // Compares the text before any unescaping, so a change in how values are quoted shows here
    // even if it would still read back to the same path.
    QCOMPARE(rawValue(entry, QStringLiteral("Exec")), exec);
    QCOMPARE(rawValue(entry, QStringLiteral("Path")), path);
    QCOMPARE(rawValue(entry, QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(rawValue(entry, QStringLiteral("Name")), QStringLiteral("世界時計"));
    QCOMPARE(rawValue(entry, QStringLiteral("Terminal")), QStringLiteral("false"));
    QCOMPARE(rawValue(entry, QStringLiteral("X-KDE-autostart-after")), QStringLiteral("panel"));
    // The length of the delay is left open; only its presence is required.
    QVERIFY(!rawValue(entry, QStringLiteral("X-GNOME-Autostart-Delay")).isEmpty());
    QVERIFY(!entry.contains(QLatin1String("Hidden")));
}

// What a desktop makes of the entry: the one program to start, and the folder to start it in.
void AutostartTest::entryReadsBack()
{
    QFETCH(QString, program);
    QFETCH(QString, folder);
    const QString entry = platform::autostartEntry(program, folder);
    // The order matters: string escapes are undone first, then the command line is split. For the
    // backslash row, four become two and then one. The one-element list also proves that no part
    // of the path breaks off as a second argument.
    QCOMPARE(execArguments(unescaped(rawValue(entry, QStringLiteral("Exec")))), QStringList{program});
    QCOMPARE(unescaped(rawValue(entry, QStringLiteral("Path"))), folder);
}

void AutostartTest::entryIsValid()
{
    QFETCH(QString, program);
    QFETCH(QString, folder);
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sekaidokei.desktop"));
    writeFile(file, platform::autostartEntry(program, folder).toUtf8());
    QProcess process;
    // Puts the validator's error output into the same stream, so that one read gets everything it
    // has to say.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(validator, {file});
    // This is also false when the validator could not be started, so the exit values below belong
    // to a process that ran.
    QVERIFY(process.waitForFinished(30000));
    const QByteArray output = process.readAll();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
    // An exit code of zero is not enough: a mere warning or hint fails the test too, and is shown
    // as the message.
    QVERIFY2(output.isEmpty(), output.constData());
}

void AutostartTest::isOn_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("on");

    // The rows below append lines directly, which relies on the entry's text ending in a newline;
    // otherwise Hidden=true would run on from the last value.
    const QByteArray entry =
        platform::autostartEntry(QStringLiteral("/usr/bin/sekaidokei"), QStringLiteral("/tmp")).toUtf8();
    QTest::newRow("no entry") << false << QByteArray() << false;
    QTest::newRow("our entry") << true << entry << true;
    QTest::newRow("hidden") << true << entry + "Hidden=true\n" << false;
    QTest::newRow("hidden, spaced") << true << entry + "Hidden = true\n" << false;
    QTest::newRow("not hidden") << true << entry + "Hidden=false\n" << true;
    // The same key in a later group says nothing about the entry itself, so a plain search of the
    // whole file for Hidden=true would fail this row.
    QTest::newRow("hidden only in another group") << true << entry + "\n[Desktop Action x]\nHidden=true\n" << true;
    QTest::newRow("only Hidden=true, as a desktop writes to turn off another entry")
        << true << QByteArray("[Desktop Entry]\nHidden=true\n") << false;
}

void AutostartTest::isOn()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(bool, on);
    // For the row without an entry not even the autostart folder exists, and that must read as
    // off.
    if (exists)
        writeFile(entryPath(), content);
    QCOMPARE(platform::isAutostartOn(), on);
}

void AutostartTest::turningOnAndOff()
{
    const QString program = QStringLiteral("/opt/My Apps/sekaidokei");
    const QString folder = QStringLiteral("/home/u/My Skins");
    // No autostart folder yet: it is made.
    QVERIFY(platform::writeAutostartEntry(program, folder));
    QCOMPARE(QString::fromUtf8(readAll(entryPath())), platform::autostartEntry(program, folder));
    QVERIFY(platform::isAutostartOn());

    QVERIFY(platform::removeAutostartEntry());
    QVERIFY(!QFileInfo::exists(entryPath()));
    QVERIFY(!platform::isAutostartOn());
    // Removing an entry that is already gone counts as success, so turning off can be repeated.
    QVERIFY(platform::removeAutostartEntry());
}

// A hidden entry turns off one of the same name elsewhere (the system's autostart folder); turning off leaves it,
// and turning on replaces it.
void AutostartTest::hiddenEntryIsLeft()
{
    const QByteArray hidden = "[Desktop Entry]\nType=Application\nName=x\nExec=x\nHidden=true\n";
    writeFile(entryPath(), hidden);
    QVERIFY(platform::removeAutostartEntry());
    // Removal reports success here although the file stays, and the file must be the same byte for
    // byte.
    QCOMPARE(readAll(entryPath()), hidden);

    QVERIFY(platform::writeAutostartEntry(QStringLiteral("/usr/bin/sekaidokei"), QStringLiteral("/tmp")));
    QVERIFY(platform::isAutostartOn());
}

void AutostartTest::onForThisProgramInThisFolder()
{
    QTemporaryDir skins;
    const QString folder = skins.filePath(QStringLiteral("my skin"));
    QVERIFY(QDir().mkpath(folder));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    // The working directory belongs to the whole process, so the result is only stored here and
    // checked after the directory is restored; a failing QVERIFY returns at once and would leave
    // later tests in this folder.
    const bool written = platform::setAutostart(true);
    QDir::setCurrent(before);
    QVERIFY(written);

    const QString entry = QString::fromUtf8(readAll(entryPath()));
    QCOMPARE(execArguments(unescaped(rawValue(entry, QStringLiteral("Exec")))),
             QStringList{QCoreApplication::applicationFilePath()});
    // The temporary folder may be reached through a symbolic link, so the expected path has its
    // links resolved, as the working directory the system reports does.
    QCOMPARE(unescaped(rawValue(entry, QStringLiteral("Path"))), QDir(folder).canonicalPath());

    QVERIFY(platform::setAutostart(false));
    QVERIFY(!QFileInfo::exists(entryPath()));
}

void AutostartTest::entryThatCannotBeWrittenWarns_data()
{
    QTest::addColumn<QString>("language"); // the program's translation, empty for its Japanese
    QTest::addColumn<QString>("warning");

    // The patterns are anchored at the start and stop after the colon, leaving the reason that
    // follows open.
    QTest::newRow("Japanese") << QString() << QStringLiteral("^sekaidokei: .*/sekaidokei.desktop を書き込めません: ");
    QTest::newRow("English") << QStringLiteral("en")
                             << QStringLiteral("^sekaidokei: .*/sekaidokei.desktop cannot be written: ");
}

void AutostartTest::entryThatCannotBeWrittenWarns()
{
    QFETCH(QString, language);
    QFETCH(QString, warning);
    // Declared at function level so that the translation lives until the checks are done. It stays
    // empty for the Japanese row.
    std::optional<app::Translations> translation;
    if (!language.isEmpty()) {
        translation.emplace(language);
        QVERIFY(translation->loaded());
        translation->install();
    }

    // A file where the autostart folder should be stops the write, also for root.
    writeFile(QFileInfo(entryPath()).absolutePath(), "not a folder");
    // Has to come before the write that triggers the warning. It also makes the warning
    // compulsory: Qt Test fails the test if no matching message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!platform::writeAutostartEntry(QStringLiteral("/usr/bin/sekaidokei"), QStringLiteral("/tmp")));
    QVERIFY(!platform::isAutostartOn());
}

// Runs the tests with a QCoreApplication, which is enough for applicationFilePath and needs no
// display.
QTEST_GUILESS_MAIN(AutostartTest)
#include "AutostartTest.moc"
