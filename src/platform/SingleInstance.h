#pragma once
// One clock per user and settings folder. The clock that runs listens on a local socket in the user's runtime folder
// ($XDG_RUNTIME_DIR), named after its settings folder; a later start with the same settings folder connects to it,
// hands over its command line and ends, so that no two programs write one settings file. A socket file left by a
// program that was killed answers no connection and is replaced by the next start.
//
// A message is the command line as one compact JSON array of strings and a newline; the clock answers "ok" and a
// newline once it has read it, before it acts on it, then the lines it has to tell the start (what --list prints)
// as one more such array, where it has any.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace platform {

class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // The socket's full path for the settings folder: a name made from a hash of the folder's absolute path, in
    // runtimeDir. Empty where runtimeDir is not a folder of this user's alone (owned by them, mode 0700), as the
    // freedesktop base directory rules ask of XDG_RUNTIME_DIR, or where the path is too long for a local socket:
    // the clock then runs without reaching or being reached by another.
    static QString socketPath(const QString& settingsFolder, const QString& runtimeDir);
    // The same in $XDG_RUNTIME_DIR.
    static QString socketPath(const QString& settingsFolder);

    enum class HandOver {
        Taken,       // the running clock has read the command line
        NoneRunning, // nobody listens at the path (no socket, or one left by a program that ended)
        NotAnswered, // something listens but did not take the message in time
    };
    // Sends arguments to the clock listening at path and waits for its answer, timeoutMs in all. Blocks, and needs
    // no application object: it is called before any exists.
    // The lines the clock answered with are put in answer, where one is given.
    static HandOver handOver(const QString& path, const QStringList& arguments, int timeoutMs = 800,
                             QStringList* answer = nullptr);

    // The largest message taken; a longer one is dropped with its connection.
    static constexpr qsizetype kMaxMessageBytes = 64 * 1024;

    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Listens at path, replacing a socket file nobody answers on. false where it cannot (another clock listens
    // there, or the folder refuses the file).
    bool listen(const QString& path);
    bool isListening() const;

    // What the clock answers a command line with after "ok": lines for the start to print. None answers nothing.
    using Answer = std::function<QStringList(const QStringList& arguments)>;
    void setAnswer(Answer answer) { answer_ = std::move(answer); }

signals:
    // A later start's command line, after the program's name. Messages are read as they come, on the event loop.
    void commandReceived(const QStringList& arguments);

private:
    void accept();
    void read(QLocalSocket* socket);

    QLocalServer* server_;
    Answer answer_;
};

// The message handOver sends for arguments, and what a received message holds; false for a message that is not a
// JSON array of strings or is longer than kMaxMessageBytes. Apart for the tests.
QByteArray encodeCommand(const QStringList& arguments);
bool decodeCommand(const QByteArray& message, QStringList* arguments);

} // namespace platform
