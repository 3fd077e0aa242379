#include "ClockProcess.h"

#include "FixtureSheets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace e2e {

void speakSourceLanguage(QProcessEnvironment& environment)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
}

// ---------------------------------------------------------------------------------------------------------------
// SkinDir

SkinDir::SkinDir()
{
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
    return {QLatin1Char('@') + moment, false};
}

FakeClock FakeClock::frozenAt(const QString& moment)
{
    return {moment, false};
}

FakeClock FakeClock::scaled(const QString& moment, double rate)
{
    return {QStringLiteral("@%1 x%2").arg(moment).arg(rate), true};
}

// ---------------------------------------------------------------------------------------------------------------
// ClockProcess

ClockProcess::ClockProcess(const XSession& session, Options options) : session_(session), options_(std::move(options))
{
}

ClockProcess::~ClockProcess()
{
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
    return english ? QStringLiteral("^Hoshimaru's World Clock Ver2\\.1$") : QStringLiteral("^ほしまるの世界時計 Ver2\\.1$");
}

bool ClockProcess::start()
{
    if (!QFileInfo::exists(programPath())) {
        error_ = QStringLiteral("no program at ") + programPath();
        return false;
    }
    if (!QFileInfo::exists(fakeTimeLibrary())) {
        error_ = QStringLiteral("libfaketime not found at '%1' (install libfaketime)").arg(fakeTimeLibrary());
        return false;
    }
    QProcessEnvironment env = session_.environment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    speakSourceLanguage(env);
    env.insert(QStringLiteral("TZ"), options_.timeZone);
    env.insert(QStringLiteral("LD_PRELOAD"), fakeTimeLibrary());
    // File times stay real: with faked ones, fontconfig takes the system's font caches for stale and, run as root,
    // rewrites them.
    env.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    if (!options_.clock.fakeMonotonic)
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    if (options_.movableClock) {
        if (!clockDir_.isValid() || !moveTo(options_.clock)) {
            error_ = QStringLiteral("cannot write the clock file");
            return false;
        }
        env.remove(QStringLiteral("FAKETIME"));
        env.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), clockDir_.filePath(QStringLiteral("faketime")));
        env.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
    } else {
        env.insert(QStringLiteral("FAKETIME"), options_.clock.setting);
    }
    // Qt's warnings about the runtime directory would only clutter failure output.
    const QString runtime = clockDir_.isValid() ? clockDir_.filePath(QStringLiteral("runtime")) : QString();
    if (!runtime.isEmpty() && QDir().mkpath(runtime)) {
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    for (const QString& name : options_.unsetEnvironment)
        env.remove(name);
    for (const QString& name : options_.extraEnvironment.keys())
        env.insert(name, options_.extraEnvironment.value(name));
    if (!process_.start(programPath(), options_.arguments, env, options_.workingDirectory)) {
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
    return file.commit();
}

std::optional<int> ClockProcess::waitForExit(int timeoutMs)
{
    QProcess* p = process_.process();
    if (!p)
        return std::nullopt;
    if (p->state() != QProcess::NotRunning && !p->waitForFinished(timeoutMs))
        return std::nullopt;
    if (p->exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return p->exitCode();
}

qulonglong ClockProcess::waitForClockWindow(int timeoutMs) const
{
    return session_.waitForWindow(clockWindowPattern(), timeoutMs);
}

} // namespace e2e
