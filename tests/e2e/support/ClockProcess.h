#pragma once
// The real clock program, started the way a user starts it: from a working directory holding its picture files,
// on an XSession's display, under a faked wall clock (libfaketime preloaded into the program itself, so that the
// PID we hold is the program's).
#include "XSession.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace e2e {

// A temporary working directory with the five fixture sheets (see fixture::writeAllSheets); removed at the end.
class SkinDir {
public:
    SkinDir();
    QString path() const { return dir_.path(); }
    bool isValid() const { return dir_.isValid(); }
    // Removes one of the picture files, to see the program start without it.
    bool remove(const QString& fileName) const;
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// How the program's wall clock is faked. Times are local wall-clock times in the program's zone, except where a
// moment is given in UTC.
struct FakeClock {
    // Starts at the moment and runs at real speed.
    static FakeClock runningFrom(const QString& moment);
    // Stands at the moment until moveTo() is called (only with movable clocks, see ClockProcess::Options).
    static FakeClock frozenAt(const QString& moment);
    // Starts at the moment and runs at rate x real time. Monotonic time is faked too, so Qt's timers run at the
    // same rate: a rate of 0.1 stretches the 450 ms tick to 4.5 s, long enough to read the screen between ticks.
    static FakeClock scaled(const QString& moment, double rate);
    // Starts at a moment given in UTC and runs at real speed: the same instant whatever zone the program reads as
    // its local one (libfaketime reads the other forms with mktime(), in the program's zone).
    static FakeClock runningFromUtc(const QDateTime& moment);

    QString setting;            // libfaketime's FAKETIME value
    bool fakeMonotonic = false; // a frozen monotonic clock would stop Qt's timers
    QString format;             // libfaketime's FAKETIME_FMT for the setting; empty for its "%Y-%m-%d %T"
};

// Sets the language a started program speaks to its own, the Japanese it is written in, whatever the machine's
// language is: LANG=C.UTF-8, without LANGUAGE, LC_ALL or LC_MESSAGES. A test of another language sets LANG (and the
// like) after this, through ClockProcess::Options::extraEnvironment.
void speakSourceLanguage(QProcessEnvironment& environment);

class ClockProcess {
public:
    struct Options {
        QString workingDirectory; // where the program finds (or misses) its picture files
        FakeClock clock = FakeClock::runningFrom(QStringLiteral("2024-01-07 09:05:00"));
        QString timeZone = QStringLiteral("UTC"); // TZ of the program: its local time is the faked moment
        // Reads the time from a file that moveTo() rewrites while the program runs.
        bool movableClock = false;
        // Set in the program's environment after everything else (a value replaces one set by the harness, such as
        // LANG=C.UTF-8, see speakSourceLanguage).
        QProcessEnvironment extraEnvironment;
        // Removed from the program's environment.
        QStringList unsetEnvironment;
        // The program's command line after its name.
        QStringList arguments;
        // XDG_CONFIG_HOME of the program, where it remembers its settings and writes its autostart entry; empty:
        // a fresh folder of this process's own. A test that starts the program again gives both runs one folder.
        QString configHome;
        // A zoneinfo file the program takes for the machine's zone: it runs in a mount namespace of its own where
        // the file is bound over /etc/localtime, with TZ unset (timeZone is not used), so that changeMachineZone()
        // can replace the zone under it. Needs root (see machineZoneChangeable()). Empty: TZ is timeZone.
        QString machineZoneFile;
    };

    ClockProcess(const XSession& session, Options options);
    ~ClockProcess();

    // Starts the program; false (and error()) when it could not be started.
    bool start();
    // Moves a movable clock to a new setting (as FakeClock::setting), seen by the program's next time reading.
    bool moveTo(const FakeClock& clock);
    // Binds another zoneinfo file over /etc/localtime in the program's own mount namespace (only with
    // Options::machineZoneFile): the machine's zone changes under the running program. false and *error when refused.
    bool changeMachineZone(const QString& zoneFile, QString* error = nullptr) const;
    // Whether this machine lets a program run with a zone of its own (root, and a private mount namespace in which a
    // file can be bound over /etc/localtime); *why when not.
    static bool machineZoneChangeable(QString* why);

    qint64 pid() const { return process_.pid(); }
    bool running() const { return process_.running(); }
    // Waits for the program to end by itself; its exit code, or nullopt when it did not end or crashed.
    std::optional<int> waitForExit(int timeoutMs);
    QString error() const { return error_; }
    QString output() { return process_.output(); }
    // What a failure tells of the program: that it did not start and why, or whether it runs or how it ended, and
    // the end of what it wrote.
    QString report();

    // The clock window: the one visible window titled with the clock's caption (in Japanese, or in English for
    // english), waited for.
    static QString clockWindowPattern(bool english = false);
    qulonglong waitForClockWindow(int timeoutMs = kPatienceMs) const;

    // Where the program and libfaketime live (fixed at build time).
    static QString programPath();
    static QString fakeTimeLibrary();

private:
    const XSession& session_;
    Options options_;
    OwnedProcess process_;
    QTemporaryDir clockDir_;
    QString error_;
};

// A HOME for the program in which ALSA's default device writes into a file instead of a sound card, and no sound
// server to reach: what the program plays (its alarm) lands in that file, which appears when it first plays.
class SoundCapture {
public:
    SoundCapture();
    bool isValid() const { return valid_; }
    // Gives the program this HOME and takes the sound server's settings out of its environment, so that the sound
    // library turns to ALSA.
    void applyTo(ClockProcess::Options& options) const;
    // Whether any sound reached the file.
    bool played() const;
    // What reached it: the samples as the program handed them over (the sound file's own format, for a file).
    QByteArray recorded() const;
    // When it was last written: each sound played writes the file afresh.
    QDateTime lastWritten() const;

private:
    QTemporaryDir home_;
    bool valid_ = false;
};

} // namespace e2e
