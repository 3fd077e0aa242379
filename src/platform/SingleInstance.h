#pragma once
// One clock per user and settings folder. Which process is the clock is decided by a lock file in the settings
// folder (QLockFile, taken over by the next start when its holder is gone); the socket is only the way to reach it.
// The clock listens on a local socket in the user's runtime folder, named after the settings folder's canonical
// path; a later start connects to it, hands over its command line and ends, so that no two programs write one
// settings file.
//
// A message is one compact JSON object and a newline: {"arguments": [...], "until": N}, N being the moment on the
// monotonic clock (milliseconds, QDeadlineTimer::deadline()) after which the start has stopped waiting; the clock
// drops a message read after it. The clock acts on a command first and answers "ok" and a newline after, so that
// what a start is told was taken is already remembered; then the lines it has to tell the start (what --list prints)
// follow as one JSON array of strings and a newline, where it has any. Both ends talk only to a peer of their own
// user id.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

class QFileSystemWatcher;
class QLocalServer;
class QLocalSocket;

namespace platform {

class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // Whether path is a folder of this user's alone: a real folder (not a link), owned by the user, that the group
    // and others cannot enter, as the freedesktop base directory rules ask of XDG_RUNTIME_DIR.
    static bool isPrivateFolder(const QString& path);
    // The folder the socket lives in: xdgRuntimeDir where it is absolute and private, else "sekaidokei-<uid>" in
    // tempDir, made with mode 0700 where it is missing and used where it is private; empty where neither is.
    static QString runtimeFolder(const QString& xdgRuntimeDir, const QString& tempDir);
    // The same for $XDG_RUNTIME_DIR and QDir::tempPath().
    static QString runtimeFolder();

    // The socket's full path for the settings folder: a name made from a hash of the folder's canonical path (a
    // folder reached through a link is the folder it leads to), in runtimeDir. Empty where either is empty, or
    // where the path is too long for a local socket.
    static QString socketPath(const QString& settingsFolder, const QString& runtimeDir);
    // The same in runtimeFolder().
    static QString socketPath(const QString& settingsFolder);
    // The lock file in the settings folder whose holder is the clock.
    static QString lockPath(const QString& settingsFolder);

    enum class HandOver {
        Taken,            // the running clock has acted on the command line
        NoneRunning,      // nobody of this user listens at the path (no socket, or one left by a program that ended)
        NotAnswered,      // the command line was sent, and no answer came in time
        AnswerUnreadable, // taken, but the lines that followed could not be read
    };
    // Sends arguments to the clock listening at path and waits for its answer until deadline. Blocks, and needs no
    // application object: it is called before any exists. The lines the clock answered with are put in answer,
    // where one is given.
    static HandOver handOver(const QString& path, const QStringList& arguments, const QDeadlineTimer& deadline,
                             QStringList* answer = nullptr);

    // The largest message taken; a longer one is dropped with its connection.
    static constexpr qsizetype kMaxMessageBytes = 64 * 1024;
    // The most connections served at once; more are closed as they come, and the clock keeps listening.
    static constexpr int kMaxConnections = 16;

    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Listens at path, replacing whatever file stands there (the caller holds the instance lock, so nobody else may
    // listen there), and makes the socket again whenever it vanishes while the channel runs. false where it cannot
    // (the folder refuses the file, or a folder stands at the path).
    bool listen(const QString& path);
    bool isListening() const;

    // What the clock answers a command line with after "ok": lines for the start to print. None answers nothing.
    using Answer = std::function<QStringList(const QStringList& arguments)>;
    void setAnswer(Answer answer) { answer_ = std::move(answer); }

signals:
    // A later start's command line, after the program's name. Messages are read as they come, on the event loop;
    // the start is told "ok" once the slots connected to this have returned.
    void commandReceived(const QStringList& arguments);

private:
    bool listenAgain();
    void watchFolder();
    // The socket at path_ is the one this channel made.
    bool socketIsOurs() const;
    void keepListening();
    void accept();
    void read(QLocalSocket* socket);

    QLocalServer* server_;
    QFileSystemWatcher* watcher_;
    Answer answer_;
    QString path_;
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
    int connections_ = 0;
};

// The message handOver sends for arguments, waiting until the given moment, and what a received message holds; false
// for a message that is not such an object or is longer than kMaxMessageBytes. Apart for the tests.
QByteArray encodeCommand(const QStringList& arguments, const QDeadlineTimer& until);
bool decodeCommand(const QByteArray& message, QStringList* arguments, QDeadlineTimer* until);

// The user id of the process at the other end of a connected local socket; -1 where it cannot be told.
qint64 peerUserId(qintptr socketDescriptor);

} // namespace platform
