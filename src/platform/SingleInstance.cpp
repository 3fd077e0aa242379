#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>

#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// A connection that has sent no whole message by then is dropped: nothing that connects and stays silent holds a
// socket of the clock's for long.
constexpr int kMessageWaitMs = 2000;
// How long listen() waits for a clock that holds the socket file to answer before taking the file for one left.
constexpr int kProbeMs = 200;

const QByteArray kAnswer = QByteArrayLiteral("ok\n");

int remainingMs(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace

QByteArray encodeCommand(const QStringList& arguments)
{
    return QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n';
}

bool decodeCommand(const QByteArray& message, QStringList* arguments)
{
    if (message.size() > InstanceChannel::kMaxMessageBytes || !message.endsWith('\n'))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.chopped(1), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    QStringList words;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString())
            return false;
        words.append(value.toString());
    }
    *arguments = words;
    return true;
}

QString InstanceChannel::socketPath(const QString& settingsFolder, const QString& runtimeDir)
{
    if (runtimeDir.isEmpty() || !QDir::isAbsolutePath(runtimeDir))
        return {};
    // Only a folder no other user can enter: whoever can connect to the socket can end the clock.
    const QFileInfo folder(runtimeDir);
    constexpr QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
    if (!folder.isDir() || folder.ownerId() != ::geteuid() || (folder.permissions() & owner) != owner ||
        (folder.permissions() & others))
        return {};
    // The hash keeps the name short and the same for every spelling of the folder that cleans to the same path.
    const QByteArray hash = QCryptographicHash::hash(QDir::cleanPath(QDir(settingsFolder).absolutePath()).toUtf8(),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(16);
    const QString path =
        QDir(folder.absoluteFilePath()).filePath(QStringLiteral("sekaidokei-%1").arg(QString::fromLatin1(hash)));
    if (path.toLocal8Bit().size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
        return {};
    return path;
}

QString InstanceChannel::socketPath(const QString& settingsFolder)
{
    return socketPath(settingsFolder, qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

InstanceChannel::HandOver InstanceChannel::handOver(const QString& path, const QStringList& arguments, int timeoutMs,
                                                    QStringList* answer)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(remainingMs(deadline))) {
        // A file that nobody listens on refuses at once; only a clock that does not accept makes the wait run out.
        return socket.error() == QLocalSocket::SocketTimeoutError ? HandOver::NotAnswered : HandOver::NoneRunning;
    }
    socket.write(encodeCommand(arguments));
    socket.waitForBytesWritten(remainingMs(deadline));
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return HandOver::NotAnswered;
    }
    if (socket.readLine(kAnswer.size() + 1) != kAnswer)
        return HandOver::NotAnswered;
    if (answer) {
        // The lines follow at once, or the clock closes the connection: it has none.
        while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState) {
            if (!socket.waitForReadyRead(remainingMs(deadline)))
                break;
        }
        QStringList lines;
        if (socket.canReadLine() && decodeCommand(socket.readLine(kMaxMessageBytes + 1), &lines))
            *answer = lines;
    }
    return HandOver::Taken;
}

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent), server_(new QLocalServer(this))
{
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listen(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (server_->listen(path))
        return true;
    if (server_->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // The file is there: a clock that answers on it keeps it; one that was killed left it behind.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(kProbeMs))
        return false;
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

bool InstanceChannel::isListening() const
{
    return server_->isListening();
}

void InstanceChannel::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // No more than a whole message is held: a longer one stops filling the buffer, and is dropped.
        socket->setReadBufferSize(kMaxMessageBytes + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kMessageWaitMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        // What came with the connection is read now: readyRead only tells of what comes after.
        if (socket->bytesAvailable() > 0)
            read(socket);
    }
}

void InstanceChannel::read(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxMessageBytes)
            socket->abort(); // too long to be a command line
        return;
    }
    QStringList arguments;
    if (!decodeCommand(socket->readLine(), &arguments)) {
        socket->abort();
        return;
    }
    // Answered before it is acted on: a command that ends the program still tells the sender it was taken.
    socket->write(kAnswer);
    if (answer_) {
        if (const QStringList lines = answer_(arguments); !lines.isEmpty())
            socket->write(encodeCommand(lines));
    }
    socket->flush();
    socket->disconnectFromServer();
    emit commandReceived(arguments);
}

} // namespace platform
