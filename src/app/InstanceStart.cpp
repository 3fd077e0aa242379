#include "app/InstanceStart.h"

#include "app/CommandLine.h"
#include "model/TerminalText.h"
#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>

namespace app {

namespace {

// How long a start that finds the lock held waits on it (QLockFile's own wait) before it looks for the clock's socket
// again while the clock starts up.
constexpr int kRetryMs = 20;

QtMessageHandler previousHandler = nullptr;

// QLockFile warns of a lock file whose time is ahead of the wall clock, which is only the machine's clock set back
// since the lock was taken: the lock's holder is checked by its process id all the same, and the start says nothing.
void withoutFutureLockWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QLockFile: ")) &&
        message.contains(QLatin1String("modification time in the future")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool tryLock(QLockFile& lock, int waitMs)
{
    previousHandler = qInstallMessageHandler(withoutFutureLockWarning);
    const bool locked = lock.tryLock(waitMs);
    qInstallMessageHandler(previousHandler);
    return locked;
}

} // namespace

InstanceStart::InstanceStart() = default;
InstanceStart::InstanceStart(InstanceStart&&) noexcept = default;
InstanceStart::~InstanceStart() = default;

InstanceStart startInstance(const QString& settingsFolder, const QString& runtimeFolder, const QStringList& arguments,
                            bool clockOnly, const QTranslator* translation, std::FILE* out, std::FILE* err, bool adds)
{
    using platform::InstanceChannel;
    InstanceStart start;
    const auto ends = [&](HandOverProblem problem) {
        std::fputs(handOverProblemText(problem, translation).c_str(), err);
        start.exitCode = 1;
        start.lock.reset();
        return std::move(start);
    };
    if (!settingsFolder.isEmpty() && QDir().mkpath(settingsFolder)) {
        start.lock = std::make_unique<QLockFile>(InstanceChannel::lockPath(settingsFolder));
        // Only a holder that is gone makes a lock stale, however long a clock runs.
        start.lock->setStaleLockTime(0);
    }
    start.socketPath = InstanceChannel::socketPath(settingsFolder, runtimeFolder);

    const QDeadlineTimer deadline(kReachMs);
    int lockWaitMs = 0; // the first look at the lock does not wait
    for (;;) {
        QStringList answer;
        switch (start.socketPath.isEmpty()
                    ? InstanceChannel::HandOver::NoneRunning
                    : InstanceChannel::handOver(start.socketPath, arguments, deadline, &answer)) {
        case InstanceChannel::HandOver::Taken:
            for (const QString& line : std::as_const(answer))
                std::fprintf(adds ? err : out, adds ? "sekaidokei: %s\n" : "%s\n",
                             model::escapedControls(line).toLocal8Bit().constData());
            start.exitCode = adds && !answer.isEmpty() ? 1 : 0;
            start.lock.reset();
            return start;
        case InstanceChannel::HandOver::NotAnswered:
            return ends(HandOverProblem::NotAnswering);
        case InstanceChannel::HandOver::AnswerUnreadable:
            return ends(HandOverProblem::AnswerUnreadable);
        case InstanceChannel::HandOver::NoneRunning:
            break;
        }
        if (!start.lock) {
            // No lock can be made without a settings folder: this start is a clock of its own.
            if (clockOnly)
                return ends(start.socketPath.isEmpty() ? HandOverProblem::NoRuntimeFolder
                                                       : HandOverProblem::NoClockRunning);
            return start;
        }
        if (tryLock(*start.lock, lockWaitMs)) {
            if (clockOnly)
                return ends(HandOverProblem::NoClockRunning);
            return start;
        }
        if (start.lock->error() != QLockFile::LockFailedError) {
            // A folder that takes no lock file (read-only): the clock runs as it can, unguarded.
            start.lock.reset();
            continue;
        }
        if (deadline.hasExpired() || start.socketPath.isEmpty())
            return ends(start.socketPath.isEmpty() ? HandOverProblem::NoRuntimeFolder
                                                   : HandOverProblem::LockedButUnreachable);
        lockWaitMs = kRetryMs;
    }
}

} // namespace app
