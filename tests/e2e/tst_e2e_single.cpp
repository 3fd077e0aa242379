// One clock per user and settings folder, with the real program: a second start hands its command line to the
// running clock, prints nothing and ends with 0, and the running clock opens its dialog; a bad option is refused by
// the start itself; a socket file left by a killed clock does not stop the next start; --quit ends the running
// clock, and says so in one line with exit code 1 where none runs; without a runtime folder the fallback in the
// temporary folder serves, and where neither serves a second start says it cannot reach the clock, and starts none.
//
// The harness gives every start a runtime folder of its own, so that tests running side by side never reach each
// other's clocks; the starts of one test here share a runtime folder and a settings folder, as one user's do.
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <unistd.h>

using namespace e2e;

class SingleTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void secondStartHandsOver_data();
    void secondStartHandsOver();
    void badOptionIsRefusedByTheStart();
    void socketOfAKilledClockDoesNotStopTheNextStart();
    void quitEndsTheRunningClock();
    void quitWithNoClock_data();
    void quitWithNoClock();
    void withoutARuntimeFolderTheFallbackServes();
    void withNoFolderForTheSocketASecondStartStartsNone();
    void timersAndAlarmsHandedOverAndListed();
    void addPastTheLimitIsRefusedWithWhy_data();
    void addPastTheLimitIsRefusedWithWhy();
    void listWithNoClock();

private:
    // A start as this user's: the shared runtime and settings folders. Where noRuntime, XDG_RUNTIME_DIR is unset and
    // the temporary folder is the test's own (tmp_), which the fallback is made in.
    std::unique_ptr<ClockProcess> start(const QStringList& arguments, bool noRuntime = false);
    // A start that should end by itself: its exit code (nullopt when it did not end), and what it printed.
    std::optional<int> run(const QStringList& arguments, QString* output, bool noRuntime = false);
    QStringList socketFiles() const;

    std::unique_ptr<QTemporaryDir> runtime_;
    std::unique_ptr<QTemporaryDir> tmp_;
};

void SingleTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void SingleTest::init()
{
    // QTemporaryDir makes its folder 0700, as a runtime folder is.
    runtime_ = std::make_unique<QTemporaryDir>();
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime_->isValid() && tmp_->isValid() && newSettingsFolder());
}

void SingleTest::cleanup()
{
    runtime_.reset();
    tmp_.reset();
    dropSettingsFolder();
}

std::unique_ptr<ClockProcess> SingleTest::start(const QStringList& arguments, bool noRuntime)
{
    ClockProcess::Options options;
    options.workingDirectory = skin_->path();
    options.configHome = settings_->path();
    options.arguments = arguments;
    if (noRuntime) {
        options.unsetEnvironment.append(QStringLiteral("XDG_RUNTIME_DIR"));
        options.extraEnvironment.insert(QStringLiteral("TMPDIR"), tmp_->path());
    } else {
        options.extraEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
    }
    auto clock = std::make_unique<ClockProcess>(*session_, options);
    if (!clock->start())
        qWarning("start: %s", qPrintable(clock->error()));
    return clock;
}

std::optional<int> SingleTest::run(const QStringList& arguments, QString* output, bool noRuntime)
{
    const std::unique_ptr<ClockProcess> clock = start(arguments, noRuntime);
    QElapsedTimer timer;
    timer.start();
    const std::optional<int> exitCode = clock->waitForExit(kPatienceMs);
    // What it took, for the record; the deadline is generous and no check depends on the speed.
    qInfo("%s ended after %lld ms", qPrintable(arguments.join(QLatin1Char(' '))), timer.elapsed());
    *output = clock->output();
    return exitCode;
}

QStringList SingleTest::socketFiles() const
{
    return QDir(runtime_->path()).entryList({QStringLiteral("sekaidokei-*")}, QDir::System | QDir::Files);
}

void SingleTest::secondStartHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no options") << QStringList{};
    // --real-zones chooses the marks of a clock that starts; the running clock keeps its own and opens its dialog.
    QTest::newRow("--real-zones") << QStringList{QStringLiteral("--real-zones")};
    // Qt's own options are taken and do nothing, here as at a start.
    QTest::newRow("Qt's -geometry") << QStringList{QStringLiteral("-geometry"), QStringLiteral("10x10+0+0")};
}

void SingleTest::secondStartHandsOver()
{
    QFETCH(QStringList, arguments);
    const std::unique_ptr<ClockProcess> first = start({});
    QVERIFY2(first->waitForClockWindow(kPatienceMs), qPrintable(first->output()));
    QCOMPARE(socketFiles().size(), 1);
    QVERIFY(session_->findWindows(layout::dialogPattern()).isEmpty());

    QString output;
    QCOMPARE(run(arguments, &output), std::optional<int>(0));
    QCOMPARE(output, QString());
    // The running clock opens its dialog, and it is still the one clock.
    QVERIFY2(session_->waitForWindow(layout::dialogPattern(), kPatienceMs), qPrintable(first->output()));
    QVERIFY(first->running());
    QCOMPARE(waitForClockFaces(*session_, 1, kPatienceMs).size(), 1);
}

void SingleTest::badOptionIsRefusedByTheStart()
{
    const std::unique_ptr<ClockProcess> first = start({});
    QVERIFY2(first->waitForClockWindow(kPatienceMs), qPrintable(first->output()));
    QString output;
    QCOMPARE(run({QStringLiteral("--quit"), QStringLiteral("--bogus")}, &output), std::optional<int>(2));
    QVERIFY2(output.contains(QLatin1String("--bogus")), qPrintable(output));
    // The running clock was not asked: it runs on, and a --quit handed over afterwards is the first it takes.
    QVERIFY(first->running());
    QVERIFY(session_->findWindows(layout::dialogPattern()).isEmpty());
    QCOMPARE(run({QStringLiteral("--quit")}, &output), std::optional<int>(0));
    QCOMPARE(first->waitForExit(kPatienceMs), std::optional<int>(0));
}

void SingleTest::socketOfAKilledClockDoesNotStopTheNextStart()
{
    std::unique_ptr<ClockProcess> killed = start({});
    QVERIFY2(killed->waitForClockWindow(kPatienceMs), qPrintable(killed->output()));
    QVERIFY(::kill(pid_t(killed->pid()), SIGKILL) == 0);
    QCOMPARE(killed->waitForExit(kPatienceMs), std::nullopt);
    QVERIFY2(waitForNoWindow(*session_, ClockProcess::clockWindowPattern(), kPatienceMs), "the killed clock's face");
    // Its socket file stays behind, with nobody listening on it.
    QCOMPARE(socketFiles().size(), 1);

    const std::unique_ptr<ClockProcess> next = start({});
    QVERIFY2(next->waitForClockWindow(kPatienceMs), qPrintable(next->output()));
    QCOMPARE(socketFiles().size(), 1);
    // It listens in its place: a later start is handed to it.
    QString output;
    QCOMPARE(run({}, &output), std::optional<int>(0));
    QCOMPARE(output, QString());
    QVERIFY2(session_->waitForWindow(layout::dialogPattern(), kPatienceMs), qPrintable(next->output()));
    QVERIFY(next->running());
}

void SingleTest::quitEndsTheRunningClock()
{
    const std::unique_ptr<ClockProcess> first = start({});
    QVERIFY2(first->waitForClockWindow(kPatienceMs), qPrintable(first->output()));
    QString output;
    QCOMPARE(run({QStringLiteral("--quit")}, &output), std::optional<int>(0));
    QCOMPARE(output, QString());
    QCOMPARE(first->waitForExit(kPatienceMs), std::optional<int>(0));
    QVERIFY(waitForNoWindow(*session_, ClockProcess::clockWindowPattern(), kPatienceMs));
    // The clock took its socket with it.
    QCOMPARE(socketFiles(), QStringList());
}

void SingleTest::quitWithNoClock_data()
{
    QTest::addColumn<bool>("noRuntime");
    QTest::addColumn<bool>("staleSocket"); // a clock ran and was killed
    QTest::addColumn<QString>("line");
    QTest::newRow("none ever ran") << false << false << QStringLiteral("sekaidokei: 動いている時計はありません\n");
    QTest::newRow("a killed one's socket")
        << false << true << QStringLiteral("sekaidokei: 動いている時計はありません\n");
    QTest::newRow("no runtime folder, the fallback serves")
        << true << false << QStringLiteral("sekaidokei: 動いている時計はありません\n");
}

void SingleTest::quitWithNoClock()
{
    QFETCH(bool, noRuntime);
    QFETCH(bool, staleSocket);
    QFETCH(QString, line);
    if (staleSocket) {
        std::unique_ptr<ClockProcess> killed = start({});
        QVERIFY2(killed->waitForClockWindow(kPatienceMs), qPrintable(killed->output()));
        QVERIFY(::kill(pid_t(killed->pid()), SIGKILL) == 0);
        QCOMPARE(killed->waitForExit(kPatienceMs), std::nullopt);
        QVERIFY(waitForNoWindow(*session_, ClockProcess::clockWindowPattern(), kPatienceMs));
    }
    QString output;
    QCOMPARE(run({QStringLiteral("--quit")}, &output, noRuntime), std::optional<int>(1));
    QCOMPARE(output, line);
    // It started nothing, nor took the killed clock's socket for its own.
    QVERIFY(session_->findWindows(ClockProcess::clockWindowPattern()).isEmpty());
    QCOMPARE(socketFiles().size(), staleSocket ? 1 : 0);
}

void SingleTest::withoutARuntimeFolderTheFallbackServes()
{
    const std::unique_ptr<ClockProcess> first = start({}, true);
    QVERIFY2(first->waitForClockWindow(kPatienceMs), qPrintable(first->output()));
    const QString fallback = tmp_->filePath(QStringLiteral("sekaidokei-%1").arg(::geteuid()));
    QVERIFY(QFileInfo(fallback).isDir());
    QCOMPARE(QFileInfo(fallback).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QDir(fallback).entryList({QStringLiteral("sekaidokei-*")}, QDir::System).size(), 1);
    // A second start reaches the clock there.
    QString output;
    QCOMPARE(run({}, &output, true), std::optional<int>(0));
    QVERIFY2(session_->waitForWindow(layout::dialogPattern(), kPatienceMs), qPrintable(first->output()));
    QCOMPARE(waitForClockFaces(*session_, 1, kPatienceMs).size(), 1);
    QCOMPARE(socketFiles(), QStringList());
}

void SingleTest::withNoFolderForTheSocketASecondStartStartsNone()
{
    // The fallback's name taken by a file: the clock cannot be reached, and still it is the one clock of its
    // settings folder.
    QFile taken(tmp_->filePath(QStringLiteral("sekaidokei-%1").arg(::geteuid())));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    const std::unique_ptr<ClockProcess> first = start({}, true);
    QVERIFY2(first->waitForClockWindow(kPatienceMs), qPrintable(first->output()));
    QString output;
    QCOMPARE(run({}, &output, true), std::optional<int>(1));
    QCOMPARE(output,
             QStringLiteral("sekaidokei: XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、"
                            "動いている時計に届きません\n"));
    QCOMPARE(waitForClockFaces(*session_, 1, kPatienceMs).size(), 1);
    QVERIFY(first->running());
}

void SingleTest::timersAndAlarmsHandedOverAndListed()
{
    const std::unique_ptr<ClockProcess> first = start({});
    QVERIFY2(first->waitForClockWindow(kPatienceMs), qPrintable(first->output()));
    QString output;
    QCOMPARE(run({QStringLiteral("--timer"), QStringLiteral("25m"), QStringLiteral("--label"), QStringLiteral("tea")},
                 &output),
             std::optional<int>(0));
    QCOMPARE(output, QString());
    QCOMPARE(run({QStringLiteral("--alarm"), QStringLiteral("07:00"), QStringLiteral("--place"),
                  QStringLiteral("Asia/Tokyo"), QStringLiteral("--repeat"), QStringLiteral("mon-fri")},
                 &output),
             std::optional<int>(0));
    // A bad value is refused by the start, and changes nothing in the running clock.
    QCOMPARE(run({QStringLiteral("--alarm"), QStringLiteral("07:00"), QStringLiteral("--place"),
                  QStringLiteral("Nowhere/Atall")},
                 &output),
             std::optional<int>(2));
    QCOMPARE(output.count(QLatin1Char('\n')), 1);
    QVERIFY2(output.contains(QLatin1String("Nowhere/Atall")), qPrintable(output));
    QCOMPARE(run({QStringLiteral("--list")}, &output), std::optional<int>(0));
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("alarm 07:00 Asia/Tokyo mon-fri on"));
    QVERIFY2(QRegularExpression(QStringLiteral("^timer 0:2[45]:[0-5][0-9] tea$")).match(lines[1]).hasMatch(),
             qPrintable(lines[1]));
    // None of these opened the dialog.
    QVERIFY(session_->findWindows(layout::dialogPattern()).isEmpty());
    QVERIFY(first->running());
}

void SingleTest::addPastTheLimitIsRefusedWithWhy_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("keys"); // of each group, after its head
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");
    const QByteArray due = "Due=2100-01-01T00:00:00.000Z\n";
    QTest::newRow("the 501st timer") << "Timer"
                                     << "Duration=1:00:00\n" + due
                                     << QStringList{QStringLiteral("--timer"), QStringLiteral("5m")}
                                     << QStringLiteral("sekaidokei: タイマーは 500 個までです。");
    QTest::newRow("the 501st alarm") << "Alarm"
                                     << "Time=07:00\n" + due
                                     << QStringList{QStringLiteral("--alarm"), QStringLiteral("08:00")}
                                     << QStringLiteral("sekaidokei: アラームは 500 個までです。");
}

// A clock holding as many alarms (or timers) as it keeps refuses one more from the command line: the start says why
// in one line and ends with 1; the clock and its file hold what they held.
void SingleTest::addPastTheLimitIsRefusedWithWhy()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, keys);
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);
    QByteArray file;
    for (int i = 0; i < 500; ++i)
        file += '[' + group.toLatin1() + QByteArray::number(i) + "]\n" + keys;
    QVERIFY(writeSettings(file));
    const std::unique_ptr<ClockProcess> first = start({});
    QVERIFY2(first->waitForClockWindow(kPatienceMs), qPrintable(first->output()));
    QString output;
    QCOMPARE(run(arguments, &output), std::optional<int>(1));
    QVERIFY2(output.startsWith(why) && output.count(QLatin1Char('\n')) == 1, qPrintable(output));
    QCOMPARE(run({QStringLiteral("--list")}, &output), std::optional<int>(0));
    QCOMPARE(output.count(QLatin1Char('\n')), 500);
    QVERIFY(!remembered(group + QStringLiteral("499/Due")).isEmpty());
    QCOMPARE(remembered(group + QStringLiteral("500/Due")), QString());
    QVERIFY(first->running());
}

void SingleTest::listWithNoClock()
{
    // So are --pause and --resume, for a running clock alone: none is started for them.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--list")}, QStringList{QStringLiteral("--pause"), QStringLiteral("tea")},
          QStringList{QStringLiteral("--resume"), QStringLiteral("tea")}}) {
        QString output;
        QCOMPARE(run(arguments, &output), std::optional<int>(1));
        QCOMPARE(output, QStringLiteral("sekaidokei: 動いている時計はありません\n"));
        QVERIFY(socketFiles().isEmpty());
        QVERIFY(session_->findWindows(ClockProcess::clockWindowPattern()).isEmpty());
    }
}

QTEST_GUILESS_MAIN(SingleTest)
#include "tst_e2e_single.moc"
