// How a start decides to be the clock or to end: the settings folder's lock decides, a lock whose holder is gone is
// taken over, a start that finds it held and cannot reach the clock says so and ends with 1, and --quit or --list
// never starts a clock. A hand-over that is taken needs a second program: tests/e2e/tst_e2e_instance.cpp.
#include "app/InstanceStart.h"
#include "app/CommandLine.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

class InstanceStartTest : public QObject {
    Q_OBJECT

private slots:
    void lockDecides_data();
    void lockDecides();
};

namespace {

// What was written to a temporary stream.
QString writtenTo(std::FILE* stream)
{
    std::fflush(stream);
    std::rewind(stream);
    QByteArray bytes;
    char buffer[512];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, stream))
        bytes.append(buffer, qsizetype(read));
    return QString::fromLocal8Bit(bytes);
}

// A lock file as a clock that was killed leaves it: written by QLockFile, then given the id of a process that ended.
bool leaveLockOfAGoneProcess(const QString& path)
{
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    if (!gone.waitForStarted())
        return false;
    const qint64 pid = gone.processId();
    if (!gone.waitForFinished())
        return false;
    QByteArray contents;
    {
        QLockFile lock(path);
        if (!lock.tryLock(0))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        contents = file.readAll();
    }
    QList<QByteArray> lines = contents.split('\n');
    lines[0] = QByteArray::number(pid);
    const QByteArray changed = lines.join('\n');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(changed) == changed.size();
}

} // namespace

void InstanceStartTest::lockDecides_data()
{
    QTest::addColumn<QString>("holder"); // of the lock: none, this (another lock of a running program), gone
    QTest::addColumn<bool>("runtime");   // a private runtime folder for the socket
    QTest::addColumn<bool>("settings");  // a settings folder
    QTest::addColumn<bool>("clockOnly"); // --quit or --list
    QTest::addColumn<int>("exitCode");   // -1: this start is the clock
    QTest::addColumn<int>("problem");    // the line said, an app::HandOverProblem; -1: none

    const int none = -1;
    const int noClock = int(app::HandOverProblem::NoClockRunning);
    QTest::newRow("no clock: this start is it") << "none" << true << true << false << -1 << none;
    QTest::newRow("no clock, --quit: none is started") << "none" << true << true << true << 1 << noClock;
    QTest::newRow("a lock left by a killed clock is taken over") << "gone" << true << true << false << -1 << none;
    QTest::newRow("a lock left by a killed clock, --list") << "gone" << true << true << true << 1 << noClock;
    QTest::newRow("held, and nobody answers: said after a while")
        << "this" << true << true << false << 1 << int(app::HandOverProblem::LockedButUnreachable);
    QTest::newRow("held, and no folder for a socket: said at once")
        << "this" << false << true << false << 1 << int(app::HandOverProblem::NoRuntimeFolder);
    QTest::newRow("no runtime folder, no clock: this start is it") << "none" << false << true << false << -1 << none;
    QTest::newRow("no settings folder: a clock of its own") << "none" << true << false << false << -1 << none;
    QTest::newRow("no settings folder, --quit: nothing to reach")
        << "none" << true << false << true << 1 << int(app::HandOverProblem::NoRuntimeFolder);
}

void InstanceStartTest::lockDecides()
{
    QFETCH(QString, holder);
    QFETCH(bool, runtime);
    QFETCH(bool, settings);
    QFETCH(bool, clockOnly);
    QFETCH(int, exitCode);
    QFETCH(int, problem);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    // Not made yet: the start makes it.
    const QString folder = settings ? top.filePath(QStringLiteral("config/sekaidokei")) : QString();
    const QString lockPath = platform::InstanceChannel::lockPath(folder);
    QLockFile held(lockPath);
    if (holder != QLatin1String("none")) {
        QVERIFY(QDir().mkpath(folder));
        if (holder == QLatin1String("this"))
            QVERIFY(held.tryLock(0));
        else
            QVERIFY(leaveLockOfAGoneProcess(lockPath));
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    QVERIFY(out && err);
    app::InstanceStart start = app::startInstance(folder, runtime ? top.path() : QString(), {QStringLiteral("--list")},
                                                  clockOnly, nullptr, out, err);
    const QString said = writtenTo(err);
    QCOMPARE(writtenTo(out), QString());
    std::fclose(out);
    std::fclose(err);

    QCOMPARE(start.exitCode.value_or(-1), exitCode);
    QCOMPARE(said,
             problem < 0 ? QString() : QString::fromStdString(app::handOverProblemText(app::HandOverProblem(problem))));
    if (exitCode >= 0) {
        // A start that ends holds nothing; the lock of a clock that runs stays its holder's.
        QVERIFY(!start.lock);
        QCOMPARE(QFile::exists(lockPath), holder == QLatin1String("this"));
        return;
    }
    QCOMPARE(bool(start.lock), settings);
    if (settings) {
        QVERIFY(start.lock->isLocked());
        // Another start now finds it held.
        QLockFile other(lockPath);
        QVERIFY(!other.tryLock(0));
        QCOMPARE(other.error(), QLockFile::LockFailedError);
    }
    QCOMPARE(start.socketPath.isEmpty(), !runtime || !settings);
}

QTEST_GUILESS_MAIN(InstanceStartTest)
#include "InstanceStartTest.moc"
