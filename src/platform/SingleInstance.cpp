#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// A connection that has sent no whole message by then is dropped: nothing that connects and stays silent holds a
// socket of the clock's for long.
constexpr int kMessageWaitMs = 2000;
// The longest answer a start reads: the clock's own lines, which have no cap of their own.
constexpr qsizetype kMaxAnswerBytes = 64 * 1024 * 1024;

const QByteArray kAnswer = QByteArrayLiteral("ok\n");
const QString kArgumentsKey = QStringLiteral("arguments");
const QString kUntilKey = QStringLiteral("until");

int remainingMs(const QDeadlineTimer& deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max()));
}

QByteArray encodeLines(const QStringList& lines)
{
    return QJsonDocument(QJsonArray::fromStringList(lines)).toJson(QJsonDocument::Compact) + '\n';
}

bool decodeLines(const QByteArray& text, QStringList* lines)
{
    if (!text.endsWith('\n'))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.chopped(1), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    QStringList words;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString())
            return false;
        words.append(value.toString());
    }
    *lines = words;
    return true;
}

bool isOwnUser(qintptr socketDescriptor)
{
    return peerUserId(socketDescriptor) == qint64(::geteuid());
}

} // namespace

QByteArray encodeCommand(const QStringList& arguments, const QDeadlineTimer& until)
{
    const QJsonObject message{{kArgumentsKey, QJsonArray::fromStringList(arguments)},
                              {kUntilKey, double(until.deadline())}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

bool decodeCommand(const QByteArray& message, QStringList* arguments, QDeadlineTimer* until)
{
    if (message.size() > InstanceChannel::kMaxMessageBytes || !message.endsWith('\n'))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.chopped(1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    const QJsonValue words = object.value(kArgumentsKey);
    const QJsonValue moment = object.value(kUntilKey);
    if (!words.isArray() || !moment.isDouble())
        return false;
    QStringList list;
    for (const QJsonValue& value : words.toArray()) {
        if (!value.isString())
            return false;
        list.append(value.toString());
    }
    *arguments = list;
    QDeadlineTimer deadline;
    deadline.setDeadline(qint64(moment.toDouble()));
    *until = deadline;
    return true;
}

qint64 peerUserId(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (socketDescriptor < 0 ||
        ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return -1;
    return qint64(credentials.uid);
}

bool InstanceChannel::isPrivateFolder(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    // lstat: a link is refused whatever it leads to, since whoever owns it can turn it elsewhere.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & S_IRWXU) == S_IRWXU &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString InstanceChannel::runtimeFolder(const QString& xdgRuntimeDir, const QString& tempDir)
{
    if (isPrivateFolder(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir);
    if (tempDir.isEmpty() || !QDir::isAbsolutePath(tempDir))
        return {};
    const QString fallback = QDir::cleanPath(tempDir + QStringLiteral("/sekaidokei-%1").arg(qulonglong(::geteuid())));
    // Made for the user alone; one made by somebody else beforehand is refused by the check.
    ::mkdir(QFile::encodeName(fallback).constData(), S_IRWXU);
    return isPrivateFolder(fallback) ? fallback : QString();
}

QString InstanceChannel::runtimeFolder()
{
    return runtimeFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

QString InstanceChannel::socketPath(const QString& settingsFolder, const QString& runtimeDir)
{
    if (settingsFolder.isEmpty() || runtimeDir.isEmpty())
        return {};
    // The hash keeps the name short; the canonical path makes it the same for every way to the folder.
    const QFileInfo folder(settingsFolder);
    const QString canonical = folder.canonicalFilePath();
    const QString name = canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString path = QDir(runtimeDir).filePath(QStringLiteral("sekaidokei-%1").arg(QString::fromLatin1(hash)));
    if (QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un::sun_path)))
        return {};
    return path;
}

QString InstanceChannel::socketPath(const QString& settingsFolder)
{
    return socketPath(settingsFolder, runtimeFolder());
}

QString InstanceChannel::lockPath(const QString& settingsFolder)
{
    return QDir(settingsFolder).filePath(QStringLiteral("sekaidokei.lock"));
}

InstanceChannel::HandOver InstanceChannel::handOver(const QString& path, const QStringList& arguments,
                                                    const QDeadlineTimer& deadline, QStringList* answer)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(remainingMs(deadline))) {
        // A file that nobody listens on refuses at once; only a clock that does not accept makes the wait run out.
        return socket.error() == QLocalSocket::SocketTimeoutError ? HandOver::NotAnswered : HandOver::NoneRunning;
    }
    // Somebody else's listener is told nothing: no command line of ours goes to another user.
    if (!isOwnUser(socket.socketDescriptor())) {
        socket.abort();
        return HandOver::NoneRunning;
    }
    socket.write(encodeCommand(arguments, deadline));
    socket.waitForBytesWritten(remainingMs(deadline));
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remainingMs(deadline)))
            return HandOver::NotAnswered;
    }
    if (socket.readLine(kAnswer.size() + 1) != kAnswer)
        return HandOver::NotAnswered;
    if (answer) {
        // The lines follow at once, or the clock closes the connection: it has none.
        while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
               socket.bytesAvailable() <= kMaxAnswerBytes) {
            if (!socket.waitForReadyRead(remainingMs(deadline)))
                break;
        }
        if (socket.canReadLine()) {
            QStringList lines;
            if (!decodeLines(socket.readLine(kMaxAnswerBytes + 1), &lines))
                return HandOver::AnswerUnreadable;
            *answer = lines;
        } else if (socket.bytesAvailable() > 0) {
            return HandOver::AnswerUnreadable; // cut short, or longer than any answer
        }
    }
    return HandOver::Taken;
}

InstanceChannel::InstanceChannel(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), watcher_(new QFileSystemWatcher(this))
{
    // For the user alone, whatever the umask: Qt makes the socket in a private folder and moves it into place.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &InstanceChannel::keepListening);
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listen(const QString& path)
{
    if (path.isEmpty())
        return false;
    path_ = path;
    const bool listening = listenAgain();
    watchFolder();
    return listening;
}

bool InstanceChannel::listenAgain()
{
    server_->close();
    if (!isPrivateFolder(QFileInfo(path_).absolutePath()))
        return false;
    // What stands at the path is no other clock's: this process holds the lock. A folder there is left alone.
    QFile::remove(path_);
    if (!server_->listen(path_))
        return false;
    struct stat status {};
    if (::lstat(QFile::encodeName(path_).constData(), &status) == 0) {
        socketDevice_ = status.st_dev;
        socketInode_ = status.st_ino;
    }
    return true;
}

void InstanceChannel::watchFolder()
{
    // The runtime folder, and the folder above it for when the runtime folder is removed and made again (a logout).
    const QString folder = QFileInfo(path_).absolutePath();
    QStringList wanted{folder, QFileInfo(folder).absolutePath()};
    const QStringList watched = watcher_->directories();
    wanted.removeIf([&watched](const QString& path) { return watched.contains(path) || !QFileInfo::exists(path); });
    if (!wanted.isEmpty())
        watcher_->addPaths(wanted);
}

bool InstanceChannel::socketIsOurs() const
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path_).constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_dev == socketDevice_ && status.st_ino == socketInode_;
}

bool InstanceChannel::isListening() const
{
    return server_->isListening();
}

void InstanceChannel::keepListening()
{
    watchFolder();
    if (server_->isListening() && socketIsOurs())
        return;
    listenAgain();
}

void InstanceChannel::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Over the cap, or another user's: closed at once, before anything is read.
        if (connections_ >= kMaxConnections || !isOwnUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++connections_;
        connect(socket, &QObject::destroyed, this, [this] { --connections_; });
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
    // Qt stops listening for good when it cannot accept (no file descriptor left): listen again at once.
    if (!server_->isListening())
        listenAgain();
}

void InstanceChannel::read(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxMessageBytes)
            socket->abort(); // too long to be a command line
        return;
    }
    QStringList arguments;
    QDeadlineTimer until;
    if (!decodeCommand(socket->readLine(), &arguments, &until) || until.hasExpired()) {
        // A command its start gave up on is not acted on: that start said the clock did not answer.
        socket->abort();
        return;
    }
    // Acted on before it is answered: what the start is told was taken is done (and written) by then.
    emit commandReceived(arguments);
    socket->write(kAnswer);
    if (answer_) {
        if (const QStringList lines = answer_(arguments); !lines.isEmpty())
            socket->write(encodeLines(lines));
    }
    socket->flush();
    socket->disconnectFromServer();
}

} // namespace platform
