// One clock per settings folder, however it is started, with the real program on Qt's offscreen platform (what is
// handed over needs no display): twenty starts at once with no clock running agree on one clock and every alarm
// they were told was taken is there once, also after a restart; a clock killed again and again while starts hand it
// alarms loses none it acknowledged; and another user's process can neither reach the clock nor, where the folder
// and the socket were opened to everybody, have a command taken.
#include "model/AlarmSettings.h"
#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class InstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void manyStartsAtOnceAgreeOnOneClock();
    void killedClockLosesNoAcknowledgedAlarm();
    void listLongerThanAMessageIsPrintedWhole();
    void commandGivenUpOnIsNotActedOnLater_data();
    void commandGivenUpOnIsNotActedOnLater();
    void addNotWrittenIsNotAcknowledged();
    void clockStaysReachable_data();
    void clockStaysReachable();
    void anotherUserIsNotTaken_data();
    void anotherUserIsNotTaken();
    void startTellsAnotherUsersListenerNothing();

private:
    // A start of the program with the test's settings and runtime folders.
    std::unique_ptr<QProcess> start(const QStringList& arguments);
    // Runs a start that ends by itself; its exit code, or -1 where it did not end in time.
    int run(const QStringList& arguments, QString* output = nullptr);
    // The labels of the alarms the running clock lists; fails the test where none answers.
    QStringList listedLabels();
    // A clock started with no command and reachable (its --list answers).
    std::unique_ptr<QProcess> startClock();
    // The process id written in the settings folder's lock file; 0 where there is none.
    qint64 lockHolder() const;
    QString runtimeFolder() const { return top_->filePath(QStringLiteral("runtime")); }
    QString socketPath() const;

    std::unique_ptr<QTemporaryDir> top_;
    QString configHome_;                          // XDG_CONFIG_HOME of the starts
    std::vector<std::unique_ptr<QProcess>> left_; // ended at cleanup, whatever happened
};

namespace {

// How long a start that should end is waited for: generous for a machine busy with other tests.
constexpr int kPatienceMs = 20000;

QString label(const QString& line)
{
    // "alarm 07:00 local once on LABEL"
    return line.section(QLatin1Char(' '), 5);
}

void end(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(kPatienceMs);
    }
}

} // namespace

void InstanceTest::init()
{
    // Under the temporary folder, not the test's HOME: the folder above the runtime folder must be one another
    // user can enter for the tests of another user.
    top_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/sekaidokei-instance-XXXXXX"));
    QVERIFY(top_->isValid());
    configHome_ = top_->filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkdir(runtimeFolder()));
    QVERIFY(QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void InstanceTest::cleanup()
{
    for (const std::unique_ptr<QProcess>& process : left_)
        end(*process);
    left_.clear();
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    top_.reset();
}

std::unique_ptr<QProcess> InstanceTest::start(const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome_);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(QStringLiteral(SEKAIDOKEI_SKIN));
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QStringLiteral(SEKAIDOKEI_PROGRAM), arguments);
    process->waitForStarted(kPatienceMs);
    return process;
}

int InstanceTest::run(const QStringList& arguments, QString* output)
{
    std::unique_ptr<QProcess> process = start(arguments);
    if (!process->waitForFinished(kPatienceMs)) {
        end(*process);
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(process->readAll());
    return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
}

QStringList InstanceTest::listedLabels()
{
    QString output;
    if (run({QStringLiteral("--list")}, &output) != 0) {
        qWarning("--list: %s", qPrintable(output));
        return {QStringLiteral("(no answer)")};
    }
    QStringList labels;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        labels << label(line);
    labels.sort();
    return labels;
}

std::unique_ptr<QProcess> InstanceTest::startClock()
{
    std::unique_ptr<QProcess> clock = start({});
    const QDeadlineTimer deadline(kPatienceMs);
    while (!deadline.hasExpired() && clock->state() != QProcess::NotRunning) {
        if (run({QStringLiteral("--list")}) == 0)
            return clock;
    }
    qWarning("the clock is not reachable: %s", clock->readAll().constData());
    return clock;
}

qint64 InstanceTest::lockHolder() const
{
    QFile lock(platform::InstanceChannel::lockPath(configHome_ + QStringLiteral("/sekaidokei")));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

QString InstanceTest::socketPath() const
{
    return platform::InstanceChannel::socketPath(configHome_ + QStringLiteral("/sekaidokei"), runtimeFolder());
}

void InstanceTest::manyStartsAtOnceAgreeOnOneClock()
{
    constexpr int kStarts = 20;
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i)
        starts.push_back(start({QStringLiteral("--alarm"), QStringLiteral("07:00"), QStringLiteral("--label"),
                                QStringLiteral("start-%1").arg(i, 2, 10, QLatin1Char('0'))}));
    // All but the one that became the clock end by themselves.
    const auto ended = [&starts] {
        return std::count_if(starts.begin(), starts.end(),
                             [](const std::unique_ptr<QProcess>& p) { return p->state() == QProcess::NotRunning; });
    };
    QTRY_COMPARE_WITH_TIMEOUT(ended(), qsizetype(kStarts - 1), kPatienceMs);
    QStringList acknowledged;
    QProcess* clock = nullptr;
    for (int i = 0; i < kStarts; ++i) {
        QProcess& process = *starts[i];
        const QString name = QStringLiteral("start-%1").arg(i, 2, 10, QLatin1Char('0'));
        if (process.state() != QProcess::NotRunning) {
            clock = &process;
            acknowledged << name; // the clock's own, taken before it listened
            continue;
        }
        const QString said = QString::fromLocal8Bit(process.readAll());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        if (process.exitCode() == 0) {
            QCOMPARE(said, QString());
            acknowledged << name;
        } else {
            // Not taken in time on a busy machine: said so, never silently.
            QCOMPARE(process.exitCode(), 1);
            QVERIFY2(said.startsWith(QLatin1String("sekaidokei: ")) && said.count(QLatin1Char('\n')) == 1,
                     qPrintable(said));
        }
    }
    QVERIFY(clock);
    QCOMPARE(lockHolder(), clock->processId());
    qInfo("%lld of %d starts acknowledged", qlonglong(acknowledged.size()), kStarts);
    acknowledged.sort();
    QStringList listed = listedLabels();
    QCOMPARE(listed, acknowledged);

    // What the clock holds is what it wrote: a restart lists the same, each once.
    QCOMPARE(run({QStringLiteral("--quit")}), 0);
    QVERIFY(clock->waitForFinished(kPatienceMs));
    QCOMPARE(clock->exitCode(), 0);
    left_.push_back(startClock());
    QCOMPARE(listedLabels(), acknowledged);
}

void InstanceTest::killedClockLosesNoAcknowledgedAlarm()
{
    constexpr int kRounds = 50;
    constexpr int kAddsEachRound = 5;
    // A settings folder of its own for every ten rounds, so that what is remembered stays far below the file's
    // limits on alarms whatever they are.
    constexpr int kRoundsEachFolder = 10;
    qlonglong acknowledgedInAll = 0;
    for (int folder = 0; folder < kRounds / kRoundsEachFolder; ++folder) {
        configHome_ = top_->filePath(QStringLiteral("config-%1").arg(folder));
        QStringList acknowledged;
        for (int round = folder * kRoundsEachFolder; round < (folder + 1) * kRoundsEachFolder; ++round) {
            std::unique_ptr<QProcess> clock = startClock();
            QVERIFY2(clock->state() == QProcess::Running, clock->readAll().constData());
            std::vector<std::unique_ptr<QProcess>> adds;
            for (int k = 0; k < kAddsEachRound; ++k)
                adds.push_back(start({QStringLiteral("--alarm"), QStringLiteral("07:00"), QStringLiteral("--label"),
                                      QStringLiteral("round-%1-%2").arg(round).arg(k)}));
            // Killed as soon as one start was told "ok": the others are on their way, at any step of it.
            QTRY_VERIFY_WITH_TIMEOUT(
                std::any_of(adds.begin(), adds.end(),
                            [](const std::unique_ptr<QProcess>& p) { return p->state() == QProcess::NotRunning; }),
                kPatienceMs);
            QCOMPARE(::kill(pid_t(clock->processId()), SIGKILL), 0);
            QVERIFY(clock->waitForFinished(kPatienceMs));
            // A start that came after the kill took the lock and is the clock now; it is killed in turn.
            const auto settled = [&adds, this] {
                return std::all_of(adds.begin(), adds.end(), [this](const std::unique_ptr<QProcess>& p) {
                    return p->state() == QProcess::NotRunning || lockHolder() == p->processId();
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(settled(), kPatienceMs);
            for (int k = 0; k < kAddsEachRound; ++k) {
                QProcess& add = *adds[k];
                if (add.state() == QProcess::NotRunning) {
                    if (add.exitStatus() == QProcess::NormalExit && add.exitCode() == 0)
                        acknowledged << QStringLiteral("round-%1-%2").arg(round).arg(k);
                } else {
                    end(add);
                }
            }
        }
        acknowledgedInAll += acknowledged.size();
        std::unique_ptr<QProcess> clock = startClock();
        const QStringList listed = listedLabels();
        for (const QString& name : std::as_const(acknowledged))
            QVERIFY2(listed.count(name) == 1,
                     qPrintable(name + QStringLiteral(" listed ") + QString::number(listed.count(name)) +
                                QStringLiteral(" times: ") + listed.join(QLatin1Char(' '))));
        // Nor is any alarm there twice, acknowledged or not.
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
        end(*clock);
    }
    qInfo("%lld alarms acknowledged over %d rounds", acknowledgedInAll, kRounds);
}

void InstanceTest::listLongerThanAMessageIsPrintedWhole()
{
    // As many alarms as the clock keeps, each with the longest label (in Japanese, three bytes a character), one
    // with a terminal's escape in it: far more than a message may hold, all printed, and nothing that drives the
    // terminal.
    QByteArray file;
    for (int i = 0; i < model::kMaxAlarms; ++i) {
        QString text = QStringLiteral("label-%1-").arg(i, 3, 10, QLatin1Char('0'));
        text += QString(model::kMaxLabelLength - text.size(), QChar(0x6771));
        if (i == 7)
            text.replace(10, 5, QStringLiteral("\x1b[31m"));
        file += "[Alarm" + QByteArray::number(i) +
                "]\nTime=07:00\nPlace=local\nDue=2100-01-01T00:00:00.000Z\nLabel=" + text.toUtf8() + "\n";
    }
    QVERIFY(QDir().mkpath(configHome_ + QStringLiteral("/sekaidokei")));
    QFile settings(configHome_ + QStringLiteral("/sekaidokei/sekaidokei.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(file) == file.size());
    settings.close();
    left_.push_back(startClock());
    QString output;
    QCOMPARE(run({QStringLiteral("--list")}, &output), 0);
    QVERIFY2(output.toUtf8().size() > platform::InstanceChannel::kMaxMessageBytes,
             qPrintable(QString::number(output.toUtf8().size())));
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), qsizetype(model::kMaxAlarms));
    QVERIFY2(lines.last().contains(QLatin1String("label-499-")), qPrintable(lines.last()));
    QVERIFY(!output.contains(QChar(0x1b)));
}

void InstanceTest::commandGivenUpOnIsNotActedOnLater_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::newRow("--quit") << QStringList{QStringLiteral("--quit")};
    QTest::newRow("an alarm") << QStringList{QStringLiteral("--alarm"), QStringLiteral("07:00"),
                                             QStringLiteral("--label"), QStringLiteral("late")};
}

void InstanceTest::commandGivenUpOnIsNotActedOnLater()
{
    // A clock stopped (SIGSTOP) holds its lock and cannot answer: the start says so and ends with 1, and once the
    // clock runs again it does not act on what that start gave up on.
    QFETCH(QStringList, command);
    left_.push_back(startClock());
    QProcess& clock = *left_.back();
    QCOMPARE(::kill(pid_t(clock.processId()), SIGSTOP), 0);
    QString output;
    const int exitCode = run(command, &output);
    QCOMPARE(::kill(pid_t(clock.processId()), SIGCONT), 0);
    QCOMPARE(exitCode, 1);
    QCOMPARE(output, QStringLiteral("sekaidokei: 動いている時計が応答しません\n"));
    QCOMPARE(listedLabels(), QStringList());
    QVERIFY(clock.state() == QProcess::Running);
    QCOMPARE(lockHolder(), clock.processId());
}

void InstanceTest::addNotWrittenIsNotAcknowledged()
{
    // A folder where the settings file should be: the clock runs, and never writes there. An alarm handed to it is
    // then not reported taken: the start says why and ends with 1.
    QVERIFY(QDir().mkpath(configHome_ + QStringLiteral("/sekaidokei/sekaidokei.conf")));
    left_.push_back(startClock());
    QString output;
    QCOMPARE(run({QStringLiteral("--alarm"), QStringLiteral("07:00"), QStringLiteral("--label"), QStringLiteral("x")},
                 &output),
             1);
    QCOMPARE(output, QStringLiteral("sekaidokei: 設定ファイルに書き込めないため、次の起動では残りません\n"));
    QVERIFY(left_.back()->state() == QProcess::Running);
}

void InstanceTest::clockStaysReachable_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("the socket deleted") << "delete" << true;
    QTest::newRow("the runtime folder removed and made again") << "folder" << true;
    QTest::newRow("1,100 connections at once that say nothing") << "connections" << true;
    QTest::newRow("a folder in the socket's place: no second clock") << "taken" << false;
}

void InstanceTest::clockStaysReachable()
{
    QFETCH(QString, change);
    QFETCH(bool, reachable);
    // The clock is held to the usual limit of open files (1024, which Qt cannot raise), and this test is given
    // enough for more connections than that.
    constexpr int kConnections = 1100;
    rlimit files{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &files), 0);
    const rlimit before = files;
    if (change == QLatin1String("connections") && files.rlim_max < kConnections + 100)
        QSKIP("the hard limit of open files is below 1,200");
    left_.push_back(startClock());
    if (change == QLatin1String("connections")) {
        const rlimit usual{1024, 1024};
        QCOMPARE(::prlimit(pid_t(left_.back()->processId()), RLIMIT_NOFILE, &usual, nullptr), 0);
        files.rlim_cur = std::max<rlim_t>(before.rlim_cur, kConnections + 100);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &files), 0);
    }
    QProcess& clock = *left_.back();
    std::vector<int> silent;
    if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(socketPath()));
    } else if (change == QLatin1String("folder")) {
        // Moved away whole (the clock would make its socket again in a folder being emptied) and made anew.
        QVERIFY(QDir().rename(runtimeFolder(), top_->filePath(QStringLiteral("runtime-old"))));
        QVERIFY(QDir().mkdir(runtimeFolder()));
        QVERIFY(QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else if (change == QLatin1String("connections")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        for (int i = 0; i < kConnections; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            QVERIFY(fd >= 0);
            silent.push_back(fd);
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
    } else if (change == QLatin1String("taken")) {
        // The clock makes its socket again as soon as it sees it gone: take the path until the folder stands there.
        const QDeadlineTimer taking(kPatienceMs);
        bool taken = false;
        while (!taken && !taking.hasExpired()) {
            QFile::remove(socketPath());
            taken = QDir().mkdir(socketPath());
        }
        QVERIFY(taken);
    }
    // The clock makes its socket again within moments (it watches the folder); a start that finds no socket keeps
    // trying for 2 seconds, so a few tries are enough on a busy machine.
    QString output;
    int exitCode = -1;
    const QDeadlineTimer deadline(kPatienceMs);
    do {
        exitCode = run(
            {QStringLiteral("--alarm"), QStringLiteral("07:00"), QStringLiteral("--label"), QStringLiteral("after")},
            &output);
    } while (reachable && exitCode != 0 && !deadline.hasExpired());
    for (const int fd : silent)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &before);
    QVERIFY(clock.state() == QProcess::Running);
    QCOMPARE(lockHolder(), clock.processId());
    if (!reachable) {
        QCOMPARE(exitCode, 1);
        QCOMPARE(output,
                 QStringLiteral("sekaidokei: この設定フォルダーの時計が動いていますが、2 秒以内に届きません\n"));
        return;
    }
    QCOMPARE(exitCode, 0);
    QCOMPARE(listedLabels(), QStringList{QStringLiteral("after")});
}

void InstanceTest::anotherUserIsNotTaken_data()
{
    QTest::addColumn<bool>("opened"); // the runtime folder made enterable and the socket writable by everybody
    QTest::addColumn<int>("peerExit");
    QTest::newRow("the folder as it is: no connection") << false << 3;
    QTest::newRow("folder and socket opened to all: connected, and dropped unanswered") << true << 4;
}

void InstanceTest::anotherUserIsNotTaken()
{
    QFETCH(bool, opened);
    QFETCH(int, peerExit);
    if (::geteuid() != 0)
        QSKIP("running as another user needs root (setpriv --reuid): these tests do not run as root");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("setpriv (util-linux) is not installed");
    left_.push_back(startClock());
    QVERIFY(QFile::setPermissions(top_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ExeGroup | QFile::ExeOther));
    if (opened) {
        QVERIFY(QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                           QFile::ExeGroup | QFile::ExeOther));
        QCOMPARE(::chmod(QFile::encodeName(socketPath()).constData(), 0777), 0);
    }
    QProcess peer;
    peer.setProcessChannelMode(QProcess::MergedChannels);
    peer.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                         QStringLiteral("--clear-groups"), QStringLiteral(SEKAIDOKEI_INSTANCE_PEER),
                         QStringLiteral("send"), socketPath(), QStringLiteral("intruder")});
    QVERIFY(peer.waitForFinished(kPatienceMs));
    QCOMPARE(peer.exitCode(), peerExit);
    // The clock runs on, took nothing, and still answers its own user.
    QVERIFY(QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(left_.back()->state() == QProcess::Running);
    QCOMPARE(listedLabels(), QStringList());
}

void InstanceTest::startTellsAnotherUsersListenerNothing()
{
    if (::geteuid() != 0)
        QSKIP("running as another user needs root (setpriv --reuid): these tests do not run as root");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("setpriv (util-linux) is not installed");
    // A folder anybody may write in, where another user listens at the path a start would use.
    const QString open = top_->filePath(QStringLiteral("open"));
    QVERIFY(QDir().mkdir(open));
    QCOMPARE(::chmod(QFile::encodeName(top_->path()).constData(), 0711), 0);
    QCOMPARE(::chmod(QFile::encodeName(open).constData(), 01777), 0);
    const QString path = platform::InstanceChannel::socketPath(top_->filePath(QStringLiteral("config")), open);
    QProcess listener;
    listener.start(setpriv,
                   {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                    QStringLiteral(SEKAIDOKEI_INSTANCE_PEER), QStringLiteral("listen"), path});
    QTRY_VERIFY_WITH_TIMEOUT(listener.canReadLine(), kPatienceMs);
    QCOMPARE(listener.readLine(), QByteArray("listening\n"));
    QCOMPARE(platform::InstanceChannel::handOver(path, {QStringLiteral("--label"), QStringLiteral("secret")},
                                                 QDeadlineTimer(2000)),
             platform::InstanceChannel::HandOver::NoneRunning);
    QVERIFY(listener.waitForFinished(kPatienceMs));
    QCOMPARE(listener.exitCode(), 0);
}

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_e2e_instance.moc"
