/*
 * Builds the environment and command line that run the clock program on an XSession's display
 * under libfaketime, and holds the process so that a test can wait for it, move its time or change
 * its zone. start() layers the environment: the session's, the source language, the faked time,
 * folders of this run's own, then the test's removals and additions. The clock file that moveTo()
 * writes lives in clockDir_, beside the runtime folder. SkinDir supplies the pictures to start
 * from, and SoundCapture changes the Options before a start so that the sound lands in a file.
 */
#include "ClockProcess.h"

#include "FixtureSheets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace e2e {

void speakSourceLanguage(QProcessEnvironment& environment)
{
    // Each of these outranks LANG when the language of messages is picked, so setting LANG alone
    // would change nothing on a machine that has one of them set.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
}

// ---------------------------------------------------------------------------------------------------------------
// SkinDir

SkinDir::SkinDir()
{
    // path() is empty when the folder could not be made, so the sheets are written only into a
    // real one.
    if (dir_.isValid())
        fixture::writeAllSheets(dir_.path());
}

bool SkinDir::remove(const QString& fileName) const
{
    return QFile::remove(dir_.filePath(fileName));
}

// ---------------------------------------------------------------------------------------------------------------
// FakeClock

FakeClock FakeClock::runningFrom(const QString& moment)
{
    // The leading @ makes libfaketime let the time run on from the moment; without it, as in
    // frozenAt(), the time stands. "@2024-01-07 09:05:00" reads 09:05:10 after ten real seconds.
    return {QLatin1Char('@') + moment, false, {}};
}

FakeClock FakeClock::frozenAt(const QString& moment)
{
    return {moment, false, {}};
}

FakeClock FakeClock::scaled(const QString& moment, double rate)
{
    // For 2024-01-07 09:05:00 and 0.1 this gives "@2024-01-07 09:05:00 x0.1". arg() writes the
    // rate with a decimal point whatever the machine's locale is.
    return {QStringLiteral("@%1 x%2").arg(moment).arg(rate), true, {}};
}

FakeClock FakeClock::runningFromUtc(const QDateTime& moment)
{
    // Seconds since 1970: strptime's %s reads them through localtime_r() and mktime() turns that back into the
    // same seconds, in any zone.
    return {QLatin1Char('@') + QString::number(moment.toSecsSinceEpoch()), false, QStringLiteral("%s")};
}

// ---------------------------------------------------------------------------------------------------------------
// ClockProcess

ClockProcess::ClockProcess(const XSession& session, Options options) : session_(session), options_(std::move(options))
{
}

ClockProcess::~ClockProcess()
{
    // clockDir_ is declared after process_ and so is destroyed before it. Without this stop the
    // program could still be running while its clock file and folders are deleted.
    process_.stop();
}

QString ClockProcess::programPath()
{
    return QStringLiteral(SEKAIDOKEI_PROGRAM);
}

QString ClockProcess::fakeTimeLibrary()
{
    return QStringLiteral(SEKAIDOKEI_LIBFAKETIME);
}

QString ClockProcess::clockWindowPattern(bool english)
{
    // Anchored at both ends and with the dot escaped, so that a window whose title merely contains
    // the caption does not match.
    return english ? QStringLiteral("^Hoshimaru's World Clock Ver2\\.1$")
                   : QStringLiteral("^ほしまるの世界時計 Ver2\\.1$");
}

bool ClockProcess::start()
{
    // Checked here because with a machineZoneFile the process started is unshare, which exists
    // whether or not the clock program does.
    if (!QFileInfo::exists(programPath())) {
        error_ = QStringLiteral("no program at ") + programPath();
        return false;
    }
    // The dynamic loader only warns about a library it cannot preload and goes on, so the program
    // would run on the real time.
    if (!QFileInfo::exists(fakeTimeLibrary())) {
        error_ = QStringLiteral("libfaketime not found at '%1' (install libfaketime)").arg(fakeTimeLibrary());
        return false;
    }
    QProcessEnvironment env = session_.environment();
    // An inherited choice such as "offscreen" would keep the program's windows off the session's
    // display.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    speakSourceLanguage(env);
    env.insert(QStringLiteral("TZ"), options_.timeZone);
    env.insert(QStringLiteral("LD_PRELOAD"), fakeTimeLibrary());
    // File times stay real: with faked ones, fontconfig takes the system's font caches for stale and, run as root,
    // rewrites them.
    env.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    // With the monotonic clock left real, Qt's timers keep their real pace under a frozen or
    // shifted wall clock.
    if (!options_.clock.fakeMonotonic)
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    if (options_.movableClock) {
        // The first setting has to be in the file before the program starts, since its first time
        // query already reads it.
        if (!clockDir_.isValid() || !moveTo(options_.clock)) {
            error_ = QStringLiteral("cannot write the clock file");
            return false;
        }
        // libfaketime prefers FAKETIME to the file, so an inherited value would make moveTo()
        // useless.
        env.remove(QStringLiteral("FAKETIME"));
        env.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), clockDir_.filePath(QStringLiteral("faketime")));
        // Otherwise libfaketime keeps what it read from the file for some seconds, and the program
        // would see a move late.
        env.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
    } else {
        env.insert(QStringLiteral("FAKETIME"), options_.clock.setting);
    }
    // The format is fixed for the whole run: moveTo() writes just the setting, so a later clock
    // must use the same format as this one.
    if (!options_.clock.format.isEmpty())
        env.insert(QStringLiteral("FAKETIME_FMT"), options_.clock.format);
    // Qt's warnings about the runtime directory would only clutter failure output.
    const QString runtime = clockDir_.isValid() ? clockDir_.filePath(QStringLiteral("runtime")) : QString();
    if (!runtime.isEmpty() && QDir().mkpath(runtime)) {
        // Qt wants the runtime directory open to its owner alone (0700), while mkpath() makes it
        // as the umask says.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    // What the program remembers goes to a folder of this run's own (or the one the test shares between runs),
    // never to the user's configuration, and no run sees another's.
    const QString config = !options_.configHome.isEmpty()
                               ? options_.configHome
                               : (clockDir_.isValid() ? clockDir_.filePath(QStringLiteral("config")) : QString());
    if (!config.isEmpty() && QDir().mkpath(config))
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // Removals go before additions, so a name the test gives in both ends up set. Both follow the
    // harness's own entries and can override them.
    for (const QString& name : options_.unsetEnvironment)
        env.remove(name);
    for (const QString& name : options_.extraEnvironment.keys())
        env.insert(name, options_.extraEnvironment.value(name));
    QString program = programPath();
    QStringList arguments = options_.arguments;
    if (!options_.machineZoneFile.isEmpty()) {
        // unshare (without --fork) execs the shell, the shell execs env and env execs the program: the PID held is
        // the program's. libfaketime is preloaded into the program alone, so that the mount runs on the real clock.
        env.remove(QStringLiteral("TZ"));
        // These two removals come after extraEnvironment, so a TZ or LD_PRELOAD given there does
        // not reach the program either.
        env.remove(QStringLiteral("LD_PRELOAD"));
        // Private propagation keeps the mount inside the new namespace. The second "sh" is the
        // script's $0, the zone file $1 and the library $2; after "shift 2" the program and its
        // arguments are left in "$@", quoted so that spaces in them survive. The && keeps the
        // program from running in the machine's own zone when the mount fails.
        arguments = QStringList{QStringLiteral("-m"),
                                QStringLiteral("--propagation"),
                                QStringLiteral("private"),
                                QStringLiteral("sh"),
                                QStringLiteral("-c"),
                                QStringLiteral("zone=$1 preload=$2; shift 2; mount --bind \"$zone\" /etc/localtime && "
                                               "exec env -u TZ LD_PRELOAD=\"$preload\" \"$@\""),
                                QStringLiteral("sh"),
                                options_.machineZoneFile,
                                fakeTimeLibrary(),
                                programPath()} +
                    options_.arguments;
        program = QStringLiteral("unshare");
    }
    if (!process_.start(program, arguments, env, options_.workingDirectory)) {
        error_ = process_.error();
        return false;
    }
    return true;
}

bool ClockProcess::moveTo(const FakeClock& clock)
{
    // Written aside and renamed over the old file: the program reads it at every time query and must never see
    // it half written.
    QSaveFile file(clockDir_.filePath(QStringLiteral("faketime")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(clock.setting.toUtf8() + '\n');
    // A failed write makes commit() fail as well, which is why write() is not checked; the old
    // file then stays in place.
    return file.commit();
}

bool ClockProcess::changeMachineZone(const QString& zoneFile, QString* error) const
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (options_.machineZoneFile.isEmpty())
        return fail(QStringLiteral("the program runs on the machine's own zone, which a test leaves alone"));
    if (!process_.running())
        return fail(QStringLiteral("the program is not running"));
    // nsenter enters the mount namespace of the process held, which is the program itself after
    // the chain of execs in start(). The new mount lies over the earlier one and hides it, and the
    // machine's own /etc/localtime is not touched.
    const CommandResult r =
        session_.run(QStringLiteral("nsenter"),
                     {QStringLiteral("-t"), QString::number(process_.pid()), QStringLiteral("-m"),
                      QStringLiteral("mount"), QStringLiteral("--bind"), zoneFile, QStringLiteral("/etc/localtime")});
    if (!r.ok())
        return fail(QStringLiteral("nsenter ... mount --bind %1 /etc/localtime failed (%2): %3")
                        .arg(zoneFile)
                        .arg(r.exitCode)
                        .arg(QString::fromLocal8Bit(r.err + r.out)));
    return true;
}

// Here why must not be null, unlike the error of changeMachineZone().
bool ClockProcess::machineZoneChangeable(QString* why)
{
    if (::geteuid() != 0) {
        *why = QStringLiteral("binding a file over /etc/localtime needs root");
        return false;
    }
    // The same steps as a start with a zone of its own, with mount as the program.
    QProcess probe;
    probe.start(QStringLiteral("unshare"),
                {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                 QStringLiteral("mount"), QStringLiteral("--bind"), QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"),
                 QStringLiteral("/etc/localtime")});
    // waitForFinished() is also false when unshare could not be started at all, so a missing tool
    // is reported like a refused mount. An exit code means something only after a normal exit.
    if (!probe.waitForFinished(15000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        *why = QStringLiteral("unshare -m ... mount --bind over /etc/localtime failed: %1%2")
                   .arg(probe.errorString(), QString::fromLocal8Bit(probe.readAllStandardError()));
        return false;
    }
    return true;
}

QString ClockProcess::report()
{
    // Only a failed start() sets error_, so a text here means that there is no output of the
    // program to tell of.
    if (!error_.isEmpty())
        return QStringLiteral("the program did not start: ") + error_;
    return QStringLiteral("the program ") + process_.report();
}

std::optional<int> ClockProcess::waitForExit(int timeoutMs)
{
    QProcess* p = process_.process();
    if (!p)
        return std::nullopt;
    // waitForFinished() returns false for a process that has already ended, so the state is asked
    // first; otherwise an early exit would look like a timeout.
    if (p->state() != QProcess::NotRunning && !p->waitForFinished(timeoutMs))
        return std::nullopt;
    if (p->exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return p->exitCode();
}

qulonglong ClockProcess::waitForClockWindow(int timeoutMs) const
{
    // This waits for the Japanese caption; a test of the English clock has to wait with
    // clockWindowPattern(true) itself.
    return session_.waitForWindow(clockWindowPattern(), timeoutMs);
}

// ---------------------------------------------------------------------------------------------------------------
// SoundCapture

SoundCapture::SoundCapture()
{
    if (!home_.isValid())
        return;
    QFile asoundrc(home_.filePath(QStringLiteral(".asoundrc")));
    if (!asoundrc.open(QIODevice::WriteOnly))
        return;
    // ALSA reads .asoundrc from HOME. The "!" replaces the default device instead of merging with
    // it, and the file plugin writes the raw samples and passes them on to the null device, so no
    // sound card is needed.
    const QByteArray config =
        QStringLiteral("pcm.!default { type file; slave.pcm \"null\"; file \"%1\"; format \"raw\" }\n")
            .arg(home_.filePath(QStringLiteral("alarm.raw")))
            .toUtf8();
    valid_ = asoundrc.write(config) == config.size();
}

// To be called before the options are handed to a ClockProcess, which keeps a copy of its own.
void SoundCapture::applyTo(ClockProcess::Options& options) const
{
    options.extraEnvironment.insert(QStringLiteral("HOME"), home_.path());
    // No sound server: the program itself must turn to ALSA, which this HOME's configuration sends to a file.
    options.unsetEnvironment << QStringLiteral("PULSE_SERVER") << QStringLiteral("ALSA_CONFIG_PATH")
                             << QStringLiteral("CANBERRA_DRIVER");
}

QByteArray SoundCapture::recorded() const
{
    QFile file(home_.filePath(QStringLiteral("alarm.raw")));
    // Empty when nothing has played yet as well as when the file cannot be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDateTime SoundCapture::lastWritten() const
{
    // An invalid QDateTime as long as the file does not exist.
    return QFileInfo(home_.filePath(QStringLiteral("alarm.raw"))).lastModified();
}

bool SoundCapture::played() const
{
    const QFileInfo file(home_.filePath(QStringLiteral("alarm.raw")));
    // Existing is not enough: an empty file means that no sample was handed over.
    return file.exists() && file.size() > 0;
}

} // namespace e2e
