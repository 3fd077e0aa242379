#include "platform/DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

DesktopNotification::DesktopNotification(QObject* parent) : QObject(parent) {}

DesktopNotification::~DesktopNotification()
{
    close();
}

void DesktopNotification::show(const QString& title, const QString& body, const QStringList& actions)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!connected_) {
        connected_ = true;
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(onClosed(uint, uint)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // An alarm stays until it is answered.
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(2))},
                            {QStringLiteral("category"), QStringLiteral("alarm")},
                            {QStringLiteral("desktop-entry"), QStringLiteral("sekaidokei")}};
    call << tr("世界時計") << uint(0) << QStringLiteral("sekaidokei") << title << body << actions << hints << int(0);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        if (reply.isError())
            return; // no notification service: the window alone tells
        id_ = reply.value();
        if (std::exchange(closeWhenShown_, false))
            close();
    });
}

void DesktopNotification::close()
{
    if (id_ == 0) {
        closeWhenShown_ = true;
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << std::exchange(id_, 0u);
    QDBusConnection::sessionBus().asyncCall(call);
}

void DesktopNotification::onActionInvoked(uint id, const QString& key)
{
    if (id != 0 && id == id_)
        emit actionInvoked(key);
}

void DesktopNotification::onClosed(uint id, uint)
{
    if (id != 0 && id == id_)
        id_ = 0;
}

} // namespace platform
