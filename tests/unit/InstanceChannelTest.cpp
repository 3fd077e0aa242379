// One clock per user: the socket's name and the folders it is refused in, one channel listening and another
// refused beside it, a socket file left by a killed program replaced, and what a listening channel does with good,
// malformed and oversized messages. A hand-over that is taken needs a second program: tests/e2e/tst_e2e_single.cpp.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using platform::InstanceChannel;

class InstanceChannelTest : public QObject {
    Q_OBJECT

private slots:
    void socketPathOnlyInAPrivateFolder_data();
    void socketPathOnlyInAPrivateFolder();
    void socketPathFollowsTheSettingsFolder();
    void secondChannelIsRefusedWhileTheFirstListens();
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

} // namespace

void InstanceChannelTest::socketPathOnlyInAPrivateFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("usable");

    QTest::newRow("a folder of the user's alone") << "private" << true;
    QTest::newRow("unset") << "empty" << false;
    QTest::newRow("a relative path") << "relative" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("readable by others (0755)") << "0755" << false;
    QTest::newRow("writable by the group (0770)") << "0770" << false;
    QTest::newRow("not enterable by the owner (0600)") << "0600" << false;
    QTest::newRow("too deep for a local socket's name") << "deep" << false;
}

void InstanceChannelTest::socketPathOnlyInAPrivateFolder()
{
    QFETCH(QString, kind);
    QFETCH(bool, usable);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString folder = top.filePath(QStringLiteral("runtime"));
    QString runtime = folder;
    QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (kind == QLatin1String("empty")) {
        runtime.clear();
    } else if (kind == QLatin1String("relative")) {
        runtime = QStringLiteral("runtime");
    } else if (kind == QLatin1String("missing")) {
        runtime = top.filePath(QStringLiteral("none"));
    } else if (kind == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("deep")) {
        runtime = folder + QLatin1Char('/') + QString(100, QLatin1Char('d'));
    } else if (kind == QLatin1String("0755")) {
        mode |= QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    } else if (kind == QLatin1String("0770")) {
        mode |= QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;
    } else if (kind == QLatin1String("0600")) {
        mode = QFile::ReadOwner | QFile::WriteOwner;
    }
    if (kind != QLatin1String("file")) {
        QVERIFY(QDir().mkpath(kind == QLatin1String("deep") ? runtime : folder));
        QVERIFY(QFile::setPermissions(folder, mode));
        if (kind == QLatin1String("deep"))
            QVERIFY(QFile::setPermissions(runtime, mode));
    }
    const QString path = InstanceChannel::socketPath(QStringLiteral("/home/user/.config/sekaidokei"), runtime);
    // The folder is made enterable again so that it can be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!usable) {
        QCOMPARE(path, QString());
        return;
    }
    QCOMPARE(QFileInfo(path).absolutePath(), folder);
    QVERIFY2(QFileInfo(path).fileName().startsWith(QLatin1String("sekaidokei-")), qPrintable(path));
    // And a channel can listen there.
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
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
}

void InstanceChannelTest::secondChannelIsRefusedWhileTheFirstListens()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    InstanceChannel first;
    QVERIFY(first.listen(path));
    QSignalSpy received(&first, &InstanceChannel::commandReceived);
    {
        InstanceChannel second;
        QVERIFY(!second.listen(path));
        QVERIFY(!second.isListening());
    }
    // The first still listens on its file: the refused one took nothing away, and its probe was no command.
    QVERIFY(first.isListening());
    QVERIFY(QFileInfo::exists(path));
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(1000));
    client.write(platform::encodeCommand({QStringLiteral("--quit")}));
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.front().front().toStringList(), QStringList{QStringLiteral("--quit")});
}

void InstanceChannelTest::socketLeftByAKilledProgramIsReplaced()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    QVERIFY(leaveStaleSocket(path));
    QCOMPARE(InstanceChannel::handOver(path, {}), InstanceChannel::HandOver::NoneRunning);
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
    QSignalSpy received(&channel, &InstanceChannel::commandReceived);
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(1000));
    client.write(platform::encodeCommand({}));
    QTRY_COMPARE(received.size(), 1);
}

void InstanceChannelTest::handOverFindsNoneWhereNobodyListens()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    QCOMPARE(InstanceChannel::handOver(path, {QStringLiteral("--quit")}), InstanceChannel::HandOver::NoneRunning);
    // A channel that listened and closed takes its file with it.
    {
        InstanceChannel channel;
        QVERIFY(channel.listen(path));
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(InstanceChannel::handOver(path, {}), InstanceChannel::HandOver::NoneRunning);
}

void InstanceChannelTest::handOverToAClockThatDoesNotAnswerEndsInTime()
{
    // The channel listens in this thread, which is busy handing over: like a clock that is stuck, it cannot answer
    // before the hand-over gives up. What it was sent is read once its event loop runs again.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString path = InstanceChannel::socketPath(QStringLiteral("/settings"), runtime.path());
    InstanceChannel channel;
    QVERIFY(channel.listen(path));
    QSignalSpy received(&channel, &InstanceChannel::commandReceived);
    const QStringList arguments{QStringLiteral("--real-zones"), QStringLiteral("東京 %1"), QString()};
    QCOMPARE(InstanceChannel::handOver(path, arguments, 200), InstanceChannel::HandOver::NotAnswered);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.front().front().toStringList(), arguments);
}

void InstanceChannelTest::messages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("arguments");

    const QStringList words{QStringLiteral("--quit"), QStringLiteral("東京"), QStringLiteral("a \"b\"\n"), QString()};
    QTest::newRow("a command line") << platform::encodeCommand(words) << true << words;
    QTest::newRow("no arguments") << QByteArray("[]\n") << true << QStringList{};
    QTest::newRow("in two writes") << QByteArray("[\"--qu|it\"]\n") << true << QStringList{QStringLiteral("--quit")};
    QTest::newRow("the longest taken") << QByteArray("[\"" + QByteArray(InstanceChannel::kMaxMessageBytes - 5, 'x') +
                                                     "\"]\n")
                                       << true << QStringList{QString(InstanceChannel::kMaxMessageBytes - 5, 'x')};
    QTest::newRow("one byte too long") << QByteArray("[\"" + QByteArray(InstanceChannel::kMaxMessageBytes - 4, 'x') +
                                                     "\"]\n")
                                       << false << QStringList{};
    QTest::newRow("long, and no end") << QByteArray(InstanceChannel::kMaxMessageBytes * 4, '[') << false
                                      << QStringList{};
    QTest::newRow("not JSON") << QByteArray("--quit\n") << false << QStringList{};
    QTest::newRow("an object") << QByteArray("{\"quit\":true}\n") << false << QStringList{};
    QTest::newRow("a number among the words") << QByteArray("[\"--quit\",1]\n") << false << QStringList{};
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
    next.write(platform::encodeCommand({QStringLiteral("--quit")}));
    QTRY_COMPARE(received.size(), taken ? 2 : 1);
    QCOMPARE(received.back().front().toStringList(), QStringList{QStringLiteral("--quit")});
}

QTEST_GUILESS_MAIN(InstanceChannelTest)
#include "InstanceChannelTest.moc"
