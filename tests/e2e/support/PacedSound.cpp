/*
 * Runs a private PulseAudio server with a null sink and a parec process that records the sink's
 * monitor, and turns the recorded bytes into a running sample count and the index of the last
 * sample that was not silent. start() must succeed first, since it sets the socket path that
 * applyTo() hands to the program. After that pump() and readUntil() move data from the recorder's
 * pipe into the counters.
 */
#include "PacedSound.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>

namespace e2e {

namespace {

// Time allowed for the server's socket to appear, and again for the first kRate / 10 = 800 samples
// to arrive. The monitor of an idle null sink delivers silence, so no sound has to play for that.
constexpr int kStartMs = 10000;

} // namespace

bool PacedSound::start(QString* why)
{
    if (!dir_.isValid()) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    for (const char* tool : {"pulseaudio", "parec"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            *why =
                QStringLiteral("%1 is not installed (Debian: pulseaudio, pulseaudio-utils)").arg(QLatin1String(tool));
            return false;
        }
    }
    const QString runtime = dir_.filePath(QStringLiteral("runtime"));
    const QString home = dir_.filePath(QStringLiteral("home"));
    QDir().mkpath(runtime);
    QDir().mkpath(home);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    socket_ = runtime + QStringLiteral("/native");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited PULSE_SERVER would point at some other server. The name comes back further down
    // with this server's socket, for the recorder.
    for (const char* name : {"PULSE_SERVER", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime);
    // No configuration file, no modules but the socket and the null sink: nothing of the machine's sound setup.
    const QStringList server{QStringLiteral("-n"),
                             QStringLiteral("--daemonize=no"),
                             QStringLiteral("--exit-idle-time=-1"),
                             QStringLiteral("--use-pid-file=no"),
                             QStringLiteral("--log-target=stderr"),
                             QStringLiteral("-F"),
                             QStringLiteral("/dev/null"),
                             QStringLiteral("-L"),
                             QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket_),
                             QStringLiteral("-L"),
                             QStringLiteral("module-null-sink sink_name=capture")};
    if (!server_.start(QStringLiteral("pulseaudio"), server, environment)) {
        *why = server_.error();
        return false;
    }
    // The wait can end because the socket appeared or because the server ended, so running() is
    // asked once more to tell the two apart.
    if (!waitUntil([&] { return QFile::exists(socket_) || !server_.running(); }, kStartMs) || !server_.running()) {
        *why = QStringLiteral("the sound server did not start: ") + server_.report();
        return false;
    }
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket_);
    // Little latency: what is read is what the output played a few milliseconds before.
    const QStringList recorder{QStringLiteral("-d"),
                               QStringLiteral("capture.monitor"),
                               QStringLiteral("--raw"),
                               QStringLiteral("--format=s16le"),
                               QStringLiteral("--rate=%1").arg(kRate),
                               QStringLiteral("--channels=1"),
                               QStringLiteral("--latency-msec=10")};
    if (!recorder_.start(QStringLiteral("parec"), recorder, environment)) {
        *why = recorder_.error();
        return false;
    }
    // Recording once samples come.
    if (!readUntil(kRate / 10, kStartMs)) {
        *why = QStringLiteral("the recorder reads nothing: ") + report();
        return false;
    }
    return true;
}

void PacedSound::applyTo(ClockProcess::Options& options) const
{
    options.extraEnvironment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket_);
    options.extraEnvironment.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
    options.unsetEnvironment << QStringLiteral("ALSA_CONFIG_PATH") << QStringLiteral("CANBERRA_DRIVER");
}

void PacedSound::pump()
{
    QProcess* process = recorder_.process();
    if (!process)
        return;
    // No event loop runs, so this call makes QProcess take in what the pipe holds; the timeout of
    // 0 keeps it from blocking.
    process->waitForReadyRead(0);
    partial_ += process->readAllStandardOutput();
    // A read may end in the middle of a sample. Five bytes give 2 samples and leave 1 byte, to
    // which the next read appends the other half.
    const qsizetype whole = partial_.size() / 2;
    for (qsizetype i = 0; i < whole; ++i) {
        qint16 sample;
        std::memcpy(&sample, partial_.constData() + 2 * i, sizeof sample);
        // Set before the increment, so the index counts from 0: a non-zero sample read when
        // samples_ is 100 is number 100, and samples_ becomes 101.
        if (sample != 0)
            lastSound_ = samples_;
        ++samples_;
    }
    partial_.remove(0, whole * 2);
}

// n is a total since start(), not an amount to add: for one more second pass samples() + kRate.
bool PacedSound::readUntil(qint64 n, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        pump();
        if (samples_ >= n)
            return true;
        if (deadline.hasExpired() || !recorder_.running())
            return false;
        if (QProcess* process = recorder_.process())
            process->waitForReadyRead(20);
    }
}

// Reading stderr empties it, so a second call shows just what the recorder wrote since.
// OwnedProcess::report() would take the samples out of the pipe as text, so it serves for the
// server alone.
QString PacedSound::report()
{
    // The recorder's own output is the sound: only what it said on stderr.
    QString recorder = QStringLiteral("not started");
    if (QProcess* process = recorder_.process()) {
        recorder = QStringLiteral("%1 after %2 samples: %3")
                       .arg(recorder_.running() ? QStringLiteral("runs") : QStringLiteral("ended"))
                       .arg(samples_)
                       .arg(QString::fromUtf8(process->readAllStandardError()).trimmed());
    }
    return QStringLiteral("sound server: %1; recorder %2").arg(server_.report(), recorder);
}

} // namespace e2e
