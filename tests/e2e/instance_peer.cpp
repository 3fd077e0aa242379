// A peer of the clock's socket that keeps none of the clock's own rules, run as another user by tst_e2e_instance:
//   instance_peer send PATH LABEL   connects to PATH and sends a command line that adds an alarm labelled LABEL;
//                                   exits 0 when told "ok", 3 when it cannot connect, 4 when closed unanswered
//   instance_peer listen PATH       listens at PATH (made as its umask says) for one connection; exits 0 when
//                                   that connection sent nothing, 5 when it sent anything, 6 when none came
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdio>

namespace {

int send(const QString& path, const QString& label)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(2000))
        return 3;
    socket.write(platform::encodeCommand(
        {QStringLiteral("--alarm"), QStringLiteral("07:00"), QStringLiteral("--label"), label}, QDeadlineTimer(5000)));
    socket.waitForBytesWritten(2000);
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(3000))
            return 4;
    }
    return socket.readLine() == "ok\n" ? 0 : 4;
}

int listen(const QString& path)
{
    QLocalServer server;
    QLocalServer::removeServer(path);
    if (!server.listen(path))
        return 7;
    std::puts("listening");
    std::fflush(stdout);
    if (!server.waitForNewConnection(10000))
        return 6;
    QLocalSocket* socket = server.nextPendingConnection();
    // What a start would send comes at once; the start ends its connection right after refusing to send.
    while (socket->state() == QLocalSocket::ConnectedState && socket->waitForReadyRead(2000)) {
    }
    return socket->readAll().isEmpty() ? 0 : 5;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList words = application.arguments();
    if (words.size() == 4 && words[1] == QLatin1String("send"))
        return send(words[2], words[3]);
    if (words.size() == 3 && words[1] == QLatin1String("listen"))
        return listen(words[2]);
    std::fputs("usage: instance_peer send PATH LABEL | listen PATH\n", stderr);
    return 2;
}
