#pragma once
// How a start finds the clock of its settings folder, or becomes it. The holder of the settings folder's lock file is
// the clock; every other start hands it the command line over its socket. A start that finds the lock held keeps
// trying to reach the clock for kReachMs (it may be starting up), then says so and ends: it never runs a second
// clock on a held lock. The lock of a clock that ended without letting go of it (killed, or on a lost display) is
// taken over by the next start.
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>

class QLockFile;
class QTranslator;

namespace app {

struct InstanceStart {
    // Set where this start ends with it: it handed its command line over (0), or could not (1).
    std::optional<int> exitCode;
    // Held for as long as this process is the clock; null where the folder allows no lock file.
    std::unique_ptr<QLockFile> lock;
    // Where the clock is to listen; empty where it cannot be reached (no private runtime folder).
    QString socketPath;

    InstanceStart();
    InstanceStart(InstanceStart&&) noexcept;
    ~InstanceStart();
};

// How long a start that finds the lock held tries to reach the clock.
constexpr int kReachMs = 2000;

// settingsFolder: the folder of the settings file (made here where it is missing); empty where there is none, and
// every start is then a clock of its own. runtimeFolder: where the sockets are (InstanceChannel::runtimeFolder()).
// clockOnly: the command is for a running clock alone (--quit, --list, --pause, --resume): none is started for it.
// What the clock answers (the lines of --list) is printed on out, its control characters escaped; why a start ends
// without the clock's answer is said in one line on err. adds: the command adds an alarm or a timer, or pauses or
// resumes timers, and lines answered say why the clock did not do it: they are printed on err, and the start ends
// with status 1. Blocks; called before any application object exists.
InstanceStart startInstance(const QString& settingsFolder, const QString& runtimeFolder, const QStringList& arguments,
                            bool clockOnly, const QTranslator* translation, std::FILE* out = stdout,
                            std::FILE* err = stderr, bool adds = false);

} // namespace app
