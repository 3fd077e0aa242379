#include "app/ClockApplication.h"
#include "app/CommandLine.h"
#include "app/InstanceStart.h"
#include "app/MeetingTimes.h"
#include "app/StartUp.h"
#include "app/Translation.h"
#include "model/DateTime.h"
#include "model/TerminalText.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/SkinSearch.h"
#include "platform/WallClock.h"
#include "platform/WindowIcon.h"
#include "ui/AlarmClock.h"
#include "ui/AlarmsController.h"
#include "ui/CountdownController.h"
#include "ui/FacesController.h"
#include "ui/SkinController.h"

#include <QApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>

int main(int argc, char* argv[])
{
    // The language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), chosen first: what the command line
    // prints is already in it.
    app::Translations translations(app::Translations::systemLanguage());
    // The clock's own options only; it answers --help and --version, and refuses anything else before any window.
    const app::ParsedCommandLine options =
        app::parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), app::programVersion(),
                              &translations.program());
    if (options.action == app::ParsedCommandLine::Action::Exit) {
        std::fputs(options.standardOutput.c_str(), stdout);
        std::fputs(options.standardError.c_str(), stderr);
        return options.exitCode;
    }
    // --meeting-times prints and ends: no display, no running clock.
    if (options.meetingTimes)
        return app::printMeetingTimes(*options.meetingTimes, options.realZones);

    // One clock per settings folder: where one runs, this start hands it the command line and ends, before any
    // window or display is opened. The running clock opens its dialog, shows the skin of --skin, or ends for --quit;
    // --real-zones chooses the marks of a clock that starts, and a running clock keeps its own.
    using platform::InstanceChannel;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // --skin names a folder (relative to this start's working folder) or a skin's name: found here, and handed on
    // as the folder itself.
    std::optional<QString> runSkin;
    if (options.skin) {
        runSkin = platform::skinFolderNamed(QString::fromLocal8Bit(*options.skin), platform::findSkins());
        if (!runSkin) {
            std::fputs(app::skinNotFoundText(*options.skin, &translations.program()).c_str(), stderr);
            return 2;
        }
        arguments = app::withSkinFolder(arguments, *runSkin);
    }
    // A sound file of one's own, by a path relative to this start's working folder: handed on by its whole path.
    for (const auto* choices :
         {options.timer ? &options.timer->choices : nullptr, options.alarm ? &options.alarm->choices : nullptr}) {
        if (choices && model::isSoundFile(choices->sound))
            arguments = app::withSoundFile(arguments, choices->sound);
    }
    const QString settingsPath = platform::SettingsStore::defaultPath();
    app::InstanceStart instance = app::startInstance(
        settingsPath.isEmpty() ? QString() : QFileInfo(settingsPath).absolutePath(), InstanceChannel::runtimeFolder(),
        arguments, options.quit || options.list || options.timerPause, &translations.program(), stdout, stderr,
        !options.list && (options.timer || options.alarm || options.timerPause));
    if (instance.exitCode)
        return *instance.exitCode;

    // The face is 186 x 84 pixels: sending its changes through X shared memory saves nothing, and every shared-memory
    // put wakes Qt's X event thread once more for its completion event, tripling the program's wake-ups at rest.
    // A user's own setting stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    app::choosePlatform();
    app::avoidSessionBusAutolaunch();
    // Qt is given the program's name alone, so every start is the same: none of Qt's own options (-geometry,
    // -title, -style and the like) can reach it.
    char fallbackName[] = "sekaidokei";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv);
    translations.install(); // before any text of a window is made
    app::configureApplication();

    // What the user set last time; a file that cannot be used in part or in whole is said so in one line, and its
    // defaults are used for that part. Nothing is written until the user changes something.
    platform::SettingsStore store;
    const platform::SettingsStore::Loaded remembered = store.load();
    if (!remembered.report.isEmpty())
        std::fprintf(stderr, "%s\n", remembered.report.toLocal8Bit().constData());
    // --real-zones chooses real places for this run only.
    app::ClockApplication clock(remembered.settings,
                                options.realZones ? std::optional(model::ZoneMode::RealPlaces) : std::nullopt, &store,
                                runSkin);
    // The window icon is no part of the first frame: it is decoded and set right after it (window managers follow
    // the change). Then what start-up read and decoded (picture files, the icon's pictures) has been freed; its
    // pages go back to the system instead of staying for allocations a clock at rest never makes.
    QObject::connect(
        &clock, &app::ClockApplication::firstPainted, &clock,
        [] {
            platform::installWindowIcon();
            malloc_trim(0);
        },
        Qt::QueuedConnection);
    // Listening once the clock can act on what it is handed; a start that comes in between waits for it. A timer or
    // an alarm given to this start is the clock's own.
    // What is not taken (a limit reached) is said, one line each.
    const auto takeAlarms = [&clock](const app::ParsedCommandLine& parsed) {
        const std::int64_t now = platform::utcNowMs();
        QStringList refused;
        if (parsed.timer)
            refused << clock.alarms().clock().addTimer(parsed.timer->durationMs, parsed.timer->label, now,
                                                       parsed.timer->choices);
        if (parsed.alarm)
            refused << clock.alarms().clock().addAlarm(*parsed.alarm, now);
        if (parsed.timerPause)
            refused << clock.alarms().clock().pauseTimersLabelled(parsed.timerPause->label, parsed.timerPause->pause,
                                                                  now);
        refused.removeAll(QString());
        return refused;
    };
    for (const QString& line : takeAlarms(options))
        std::fprintf(stderr, "sekaidokei: %s\n", model::escapedControls(line).toLocal8Bit().constData());
    const auto parse = [](const QStringList& command) {
        std::vector<std::string> words;
        for (const QString& word : command)
            words.push_back(word.toLocal8Bit().toStdString());
        return app::parseCommandLine(words);
    };
    InstanceChannel channel;
    // Why the alarm or timer of the command just acted on was not taken, for its answer.
    QStringList refused;
    // --list is answered with the lines to print, an alarm or a timer not taken with why.
    channel.setAnswer([&clock, &parse, &refused](const QStringList& command) {
        const app::ParsedCommandLine parsed = parse(command);
        if (parsed.action != app::ParsedCommandLine::Action::RunClock)
            return QStringList();
        if (!parsed.list)
            return std::exchange(refused, {});
        return clock.alarms().clock().listing(platform::utcNowMs());
    });
    QObject::connect(&channel, &InstanceChannel::commandReceived, &clock, [&](const QStringList& command) {
        // A start refuses a bad command line itself; anything else is no start's.
        const app::ParsedCommandLine parsed = parse(command);
        if (parsed.action != app::ParsedCommandLine::Action::RunClock)
            return;
        refused = takeAlarms(parsed);
        // Told "ok" only once it is on disk: a start is not told an alarm is kept that the file does not hold.
        if ((parsed.timer || parsed.alarm || parsed.timerPause) && refused.isEmpty() && !clock.lastChangeWritten())
            refused << app::notWrittenText();
        if (parsed.quit) {
            clock.quit();
        } else if (parsed.skin) {
            // The start found the folder; a name is looked up here all the same.
            const QString text = QString::fromLocal8Bit(*parsed.skin);
            if (const std::optional<QString> folder = platform::skinFolderNamed(text, platform::findSkins()))
                clock.skin().showSkin(*folder);
        } else if (!parsed.list && !parsed.timer && !parsed.alarm && !parsed.timerPause) {
            clock.countdown().openSettings(clock.faces().faces().front());
        }
    });
    // This process holds the lock: whatever stands at the socket's path is left by a clock that is gone.
    channel.listen(instance.socketPath);
    clock.show();
    return QApplication::exec();
}
