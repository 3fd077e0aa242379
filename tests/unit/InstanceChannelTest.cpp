// One clock per user: the runtime folder and the socket's name, the socket for the user alone, made again when it
// vanishes, a socket file left by a killed program replaced, a cap on connections at once, and what a listening
// channel does with good, malformed, oversized and late messages. A hand-over that is taken needs a second program:
// tests/e2e/tst_e2e_single.cpp and tests/e2e/tst_e2e_instance.cpp.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using platform::InstanceChannel;

class InstanceChannelTest : public QObject {
    Q_OBJECT

private slots:
    void runtimeFolderOnlyAFolderOfTheUsersAlone_data();
    void runtimeFolderOnlyAFolderOfTheUsersAlone();
    void socketPathTooLongIsNone();
    void socketPathFollowsTheSettingsFolder();
    void socketIsTheUsersAloneWhateverTheUmask();
    void listenTakesThePath_data();
    void listenTakesThePath();
    void socketMadeAgainWhenItVanishes_data();
    void socketMadeAgainWhenItVanishes();
    void connectionsOverTheCapAreClosed();
    void peerUserIdIsThisUsers();
    void socketLeftByAKilledProgramIsReplaced();
    void handOverFindsNoneWhereNobodyListens();
    void handOverToAClockThatDoesNotAnswerEndsInTime();
    void messages_data();
    void messages();
};

namespace {

// A socket file as a program killed while listening leaves it: bound, and nobody listening on it any more.
bool leaveStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

// A command line as a start sends it, waiting a minute.
QByteArray command(const QStringList& arguments)
{
    return platform::encodeCommand(arguments, QDeadlineTimer(60 * 1000));
}

} // namespace

void InstanceChannelTest::runtimeFolderOnlyAFolderOfTheUsersAlone_data()
{
    QTest::addColumn<QString>("kind");
    // "runtime": $XDG_RUNTIME_DIR is used; "fallback": sekaidokei-<uid> in the temporary folder; "none": neither.
    QTest::addColumn<QString>("used");

    QTest::newRow("a folder of the user's alone") << "private"
                                                  << "runtime";
    QTest::newRow("unset") << "empty"
                           << "fallback";
    QTest::newRow("a relative path") << "relative"
                                     << "fallback";
    QTest::newRow("missing") << "missing"
                             << "fallback";
    QTest::newRow("a file") << "file"
                            << "fallback";
    QTest::newRow("readable by others (0755)") << "0755"
                                               << "fallback";
    QTest::newRow("writable by the group (0770)") << "0770"
                                                  << "fallback";
    QTest::newRow("not enterable by the owner (0600)") << "0600"
                                                       << "fallback";
    QTest::newRow("a link to a folder of the user's alone") << "link"
                                                            << "fallback";
    QTest::newRow("unset, the fallback already made") << "fallback made"
                                                      << "fallback";
    QTest::newRow("unset, a file where the fallback goes") << "fallback file"
                                                           << "none";
    QTest::newRow("unset, the fallback open to others") << "fallback 0777"
                                                        << "none";
    QTest::newRow("unset, the fallback a link") << "fallback link"
                                                << "none";
}

void InstanceChannelTest::runtimeFolderOnlyAFolderOfTheUsersAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, used);
    QTemporaryDir top;
    QTemporaryDir temp;
    QVERIFY(top.isValid() && temp.isValid());
    const QString folder = top.filePath(QStringLiteral("runtime"));
    const QString fallback = temp.filePath(QStringLiteral("sekaidokei-%1").arg(::geteuid()));
    QString runtime = folder;
    QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QVERIFY(QDir().mkpath(folder));
    if (kind == QLatin1String("empty") || kind.startsWith(QLatin1String("fallback"))) {
        runtime.clear();
    } else if (kind == QLatin1String("relative")) {
        runtime = QStringLiteral("runtime");
    } else if (kind == QLatin1String("missing")) {
        runtime = top.filePath(QStringLiteral("none"));
    } else if (kind == QLatin1String("file")) {
        runtime = top.filePath(QStringLiteral("file"));
        QFile file(runtime);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("link")) {
        runtime = top.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(folder, runtime));
    } else if (kind == QLatin1String("0755")) {
        mode |= QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    } else if (kind == QLatin1String("0770")) {
        mode |= QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;
    } else if (kind == QLatin1String("0600")) {
        mode = QFile::ReadOwner | QFile::WriteOwner;
    }
    QVERIFY(QFile::setPermissions(folder, mode));
    if (kind == QLatin1String("fallback made")) {
        QVERIFY(QDir().mkdir(fallback));
        QVERIFY(QFile::setPermissions(fallback, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else if (kind == QLatin1String("fallback file")) {
        QFile file(fallback);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("fallback 0777")) {
        QVERIFY(QDir().mkdir(fallback));
        QVERIFY(QFile::setPermissions(fallback, QFile::Permissions(0x7777)));
    } else if (kind == QLatin1String("fallback link")) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(folder, fallback));
    }
    const QString chosen = InstanceChannel::runtimeFolder(runtime, temp.path());
    // The folder is made enterable again so that it can be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (used == QLatin1String("none")) {
        QCOMPARE(chosen, QString());
        return;
    }
    QCOMPARE(chosen, used == QLatin1String("runtime") ? folder : fallback);
    // A fallback made here is the user's alone, whatever the umask.
    QCOMPARE(QFileInfo(chosen).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // And a channel can listen there.
    const QString path = InstanceChannel::socketPath(QStringLiteral("/home/user/.config/sekaidokei"), chosen);
    QVERIFY2(QFileInfo(path).fileName().startsWith(QLatin1String("sekaidokei-")), qPrintable(path));
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
}

void InstanceChannelTest::socketPathTooLongIsNone()
{
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString deep = top.filePath(QString(100, QLatin1Char('d')));
    QCOMPARE(InstanceChannel::socketPath(QStringLiteral("/home/user/.config/sekaidokei"), deep), QString());
}

void InstanceChannelTest::socketPathFollowsTheSettingsFolder()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const auto pathFor = [&runtime](const QString& settings) {
        return InstanceChannel::socketPath(settings, runtime.path());
    };
    const QString home = pathFor(QStringLiteral("/home/user/.config/sekaidokei"));
    QVERIFY(!home.isEmpty());
    // The same folder spelled otherwise: the same clock.
    QCOMPARE(pathFor(QStringLiteral("/home/user/.config/../.config/sekaidokei/")), home);
    QCOMPARE(pathFor(QStringLiteral("/home/user//.config/./sekaidokei")), home);
    // Another settings folder (a test's, or another XDG_CONFIG_HOME): another clock, never reached from this one.
    QVERIFY(pathFor(QStringLiteral("/tmp/test-a/config/sekaidokei")) != home);
    QVERIFY(pathFor(QStringLiteral("/tmp/test-a/config/sekaidokei")) !=
            pathFor(QStringLiteral("/tmp/test-b/config/sekaidokei")));
    // A folder reached through a link (a HOME that is a link) is the folder it leads to.
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString real = top.filePath(QStringLiteral("real/sekaidokei"));
    QVERIFY(QDir().mkpath(real));
    QVERIFY(QFile::link(top.filePath(QStringLiteral("real")), top.filePath(QStringLiteral("home"))));
    QCOMPARE(pathFor(top.filePath(QStringLiteral("home/sekaidokei"))), pathFor(real));
    QCOMPARE(pathFor(top.filePath(QStringLiteral("home/../home/sekaidokei/"))), pathFor(real));
}

void InstanceChannelTest::socketIsTheUsersAloneWhateverTheUmask()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    const mode_t before = ::umask(0);
    InstanceChannel channel;
    const bool listening = channel.listen(path);
    ::umask(before);
    QVERIFY(listening);
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_mode & (S_IRWXG | S_IRWXO), mode_t(0));
    QCOMPARE(status.st_mode & (S_IRUSR | S_IWUSR), mode_t(S_IRUSR | S_IWUSR));
}

void InstanceChannelTest::listenTakesThePath_data()
{
    // What stands at the socket's path when the clock (the lock's holder) starts listening.
    QTest::addColumn<QString>("standing");
    QTest::addColumn<bool>("listens");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("a socket left by a killed clock") << "stale" << true;
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("a dangling link") << "dangling" << true;
    QTest::newRow("a folder, left as it is") << "folder" << false;
}

void InstanceChannelTest::listenTakesThePath()
{
    QFETCH(QString, standing);
    QFETCH(bool, listens);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    if (standing == QLatin1String("stale")) {
        QVERIFY(leaveStaleSocket(path));
    } else if (standing == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (standing == QLatin1String("dangling")) {
        QVERIFY(QFile::link(runtime.filePath(QStringLiteral("nowhere")), path));
    } else if (standing == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    }
    InstanceChannel channel;
    QCOMPARE(channel.listen(path), listens);
    QCOMPARE(channel.isListening(), listens);
    if (!listens) {
        QVERIFY(QFileInfo(path).isDir());
        return;
    }
    QSignalSpy received(&channel, &InstanceChannel::commandReceived);
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(1000));
    client.write(command({QStringLiteral("--list")}));
    QTRY_COMPARE(received.size(), 1);
    QTRY_VERIFY(client.canReadLine());
    QCOMPARE(client.readLine(), QByteArray("ok\n"));
}

void InstanceChannelTest::socketMadeAgainWhenItVanishes_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("the socket file deleted") << "delete";
    QTest::newRow("a dangling link in its place") << "dangling";
    QTest::newRow("a file in its place") << "file";
    QTest::newRow("the runtime folder removed and made again") << "folder";
}

void InstanceChannelTest::socketMadeAgainWhenItVanishes()
{
    QFETCH(QString, change);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString folder = top.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), folder);
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
    QSignalSpy received(&channel, &InstanceChannel::commandReceived);

    QVERIFY(QFile::remove(path));
    if (change == QLatin1String("dangling")) {
        QVERIFY(QFile::link(top.filePath(QStringLiteral("nowhere")), path));
    } else if (change == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (change == QLatin1String("folder")) {
        QVERIFY(QDir(folder).removeRecursively());
        QTest::qWait(50); // the watcher sees the folder go before it comes back
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // The watcher tells the channel at once; the deadline is generous for a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).exists() && !QFileInfo(path).isFile() && !QFileInfo(path).isSymLink(),
                             5000);
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(1000));
    client.write(command({QStringLiteral("--list")}));
    QTRY_COMPARE(received.size(), 1);
}

void InstanceChannelTest::connectionsOverTheCapAreClosed()
{
    // Many connections at once that say nothing: the channel holds no more than its cap of them, closes the rest
    // as they come, and still takes a command line.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
    QSignalSpy received(&channel, &InstanceChannel::commandReceived);
    constexpr int kSilent = 200;
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < kSilent; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(path);
    }
    const auto closed = [&silent] {
        return std::count_if(silent.begin(), silent.end(), [](const std::unique_ptr<QLocalSocket>& socket) {
            return socket->state() == QLocalSocket::UnconnectedState;
        });
    };
    QTRY_COMPARE(closed(), qsizetype(kSilent - InstanceChannel::kMaxConnections));
    QVERIFY(channel.isListening());
    // While the silent ones hold every place, a start is refused at once (it does not wait for an answer that
    // cannot come); once they are dropped for saying nothing, a command line is taken.
    QLocalSocket refused;
    refused.connectToServer(path);
    QTRY_COMPARE(refused.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(received.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(closed(), qsizetype(kSilent), 10000);
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(1000));
    client.write(command({QStringLiteral("--list")}));
    QTRY_COMPARE(received.size(), 1);
    QTRY_VERIFY(client.canReadLine());
    QCOMPARE(client.readLine(), QByteArray("ok\n"));
}

void InstanceChannelTest::peerUserIdIsThisUsers()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(1000));
    QCOMPARE(platform::peerUserId(client.socketDescriptor()), qint64(::geteuid()));
    QCOMPARE(platform::peerUserId(-1), qint64(-1));
}

void InstanceChannelTest::socketLeftByAKilledProgramIsReplaced()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    QVERIFY(leaveStaleSocket(path));
    QCOMPARE(InstanceChannel::handOver(path, {}, QDeadlineTimer(800)), InstanceChannel::HandOver::NoneRunning);
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
    QSignalSpy received(&channel, &InstanceChannel::commandReceived);
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(1000));
    client.write(command({}));
    QTRY_COMPARE(received.size(), 1);
}

void InstanceChannelTest::handOverFindsNoneWhereNobodyListens()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    QCOMPARE(InstanceChannel::handOver(path, {QStringLiteral("--quit")}, QDeadlineTimer(800)),
             InstanceChannel::HandOver::NoneRunning);
    // A channel that listened and closed takes its file with it.
    {
        InstanceChannel channel;
        QVERIFY(channel.listen(path));
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(InstanceChannel::handOver(path, {}, QDeadlineTimer(800)), InstanceChannel::HandOver::NoneRunning);
}

void InstanceChannelTest::handOverToAClockThatDoesNotAnswerEndsInTime()
{
    // The channel listens in this thread, which is busy handing over: like a clock that is stuck, it cannot answer
    // before the hand-over gives up. What it was sent is read once its event loop runs again, and dropped: its start
    // said the clock did not answer.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
    QSignalSpy received(&channel, &InstanceChannel::commandReceived);
    const QStringList arguments{QStringLiteral("--real-zones"), QStringLiteral("東京 %1"), QString()};
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(InstanceChannel::handOver(path, arguments, QDeadlineTimer(200)), InstanceChannel::HandOver::NotAnswered);
    QVERIFY2(waited.elapsed() < 1000, qPrintable(QString::number(waited.elapsed())));
    // A command sent after it is the first one taken.
    QLocalSocket next;
    next.connectToServer(path);
    QVERIFY(next.waitForConnected(1000));
    next.write(command({QStringLiteral("--list")}));
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.front().front().toStringList(), QStringList{QStringLiteral("--list")});
}

void InstanceChannelTest::messages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("arguments");

    const QStringList words{QStringLiteral("--quit"), QStringLiteral("東京"), QStringLiteral("a \"b\"\n"), QString()};
    const QByteArray later = QByteArray::number(QDeadlineTimer(60 * 1000).deadline());
    const auto framed = [&later](const QByteArray& list, const QByteArray& until = {}) {
        return "{\"arguments\":" + list + ",\"until\":" + (until.isEmpty() ? later : until) + "}\n";
    };
    // The bytes of a message around the one word of its list.
    const qsizetype frame = framed("[\"\"]").size();
    const qsizetype longest = InstanceChannel::kMaxMessageBytes - frame;
    QTest::newRow("a command line") << command(words) << true << words;
    QTest::newRow("no arguments") << framed("[]") << true << QStringList{};
    QTest::newRow("in two writes") << framed("[\"--qu|it\"]") << true << QStringList{QStringLiteral("--quit")};
    QTest::newRow("the longest taken") << framed("[\"" + QByteArray(longest, 'x') + "\"]") << true
                                       << QStringList{QString(longest, 'x')};
    QTest::newRow("one byte too long") << framed("[\"" + QByteArray(longest + 1, 'x') + "\"]") << false
                                       << QStringList{};
    QTest::newRow("long, and no end") << QByteArray(InstanceChannel::kMaxMessageBytes * 4, '[') << false
                                      << QStringList{};
    QTest::newRow("past the moment its start gave up")
        << framed("[\"--quit\"]", QByteArray::number(QDeadlineTimer::current().deadline() - 1)) << false
        << QStringList{};
    QTest::newRow("no moment its start gives up")
        << QByteArray("{\"arguments\":[\"--quit\"]}\n") << false << QStringList{};
    QTest::newRow("a moment that is no number") << framed("[\"--quit\"]", "\"later\"") << false << QStringList{};
    QTest::newRow("not JSON") << QByteArray("--quit\n") << false << QStringList{};
    QTest::newRow("a list alone") << QByteArray("[\"--quit\"]\n") << false << QStringList{};
    QTest::newRow("a number among the words") << framed("[\"--quit\",1]") << false << QStringList{};
    QTest::newRow("a string alone") << QByteArray("\"--quit\"\n") << false << QStringList{};
}

void InstanceChannelTest::messages()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, taken);
    QFETCH(QStringList, arguments);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
    QSignalSpy received(&channel, &InstanceChannel::commandReceived);

    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(1000));
    // "|" splits a message into two writes with a pause between them.
    const QList<QByteArray> parts = message.contains("--qu|it") ? message.split('|') : QList<QByteArray>{message};
    for (const QByteArray& part : parts) {
        client.write(part);
        QTest::qWait(20); // what the socket holds goes out on the event loop
    }
    // The channel answers a message it takes, and drops the connection of one it does not.
    QTRY_VERIFY(client.canReadLine() || client.state() == QLocalSocket::UnconnectedState);
    if (taken) {
        QCOMPARE(client.readLine(), QByteArray("ok\n"));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.front().front().toStringList(), arguments);
    } else {
        QCOMPARE(client.readAll(), QByteArray());
        QCOMPARE(received.size(), 0);
    }
    // A bad message changes nothing for the next one.
    QLocalSocket next;
    next.connectToServer(path);
    QVERIFY(next.waitForConnected(1000));
    next.write(command({QStringLiteral("--quit")}));
    QTRY_COMPARE(received.size(), taken ? 2 : 1);
    QCOMPARE(received.back().front().toStringList(), QStringList{QStringLiteral("--quit")});
}

QTEST_GUILESS_MAIN(InstanceChannelTest)
#include "InstanceChannelTest.moc"
