#pragma once
// A desktop notification through the session's notification service (org.freedesktop.Notifications on the session
// bus), with actions. Where the session has no bus or no such service, nothing is shown and nothing fails: the
// calls are sent without waiting, and an error answer says notShown() (later, never from within show()).
#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

class DesktopNotification : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotification(QObject* parent = nullptr);
    ~DesktopNotification() override;

    // Shows title and body with actions, pairs of a key and its text ("stop", "止める", ...). Once shown.
    void show(const QString& title, const QString& body, const QStringList& actions);
    // Takes the notification back, where one is shown.
    void close();

signals:
    // An action of this notification was chosen.
    void actionInvoked(const QString& key);
    // The notification could not be shown: the session has no bus, or no notification service answered.
    void notShown();
    // The notification was closed by the service (dismissed by the user, or expired) without an action chosen.
    void dismissed();

private slots:
    void onActionInvoked(uint id, const QString& key);
    void onClosed(uint id, uint reason);

private:
    uint id_ = 0;
    bool connected_ = false;
    bool closeWhenShown_ = false;
};

} // namespace platform
