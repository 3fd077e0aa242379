/*
 * Sends Notify without waiting and keeps the id from the reply, which ties everything else
 * together: the service's signals are matched against it and close() needs it. Until the reply
 * comes id_ is 0, so a close() in that time is only noted and carried out when the id arrives. If
 * the object is gone by then, the reply handler closes the notification itself.
 */
#include "platform/DesktopNotification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

void closeNotification(uint id)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

DesktopNotification::DesktopNotification(QObject* parent) : QObject(parent) {}

DesktopNotification::~DesktopNotification()
{
    close();
}

void DesktopNotification::show(const QString& title, const QString& body, const QStringList& actions)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(this, &DesktopNotification::notShown, Qt::QueuedConnection);
        return;
    }
    // The subscription names no id, so the slots also hear of other programs' notifications and
    // have to compare ids.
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
    // The first 0 asks for a new notification instead of replacing one; the last asks that it
    // never expire by itself.
    call << tr("世界時計") << uint(0) << QStringLiteral("sekaidokei") << title << body << actions << hints << int(0);
    // The watcher lives as long as the program: a notification whose owner was answered (and went away) before the
    // service said the notification's id is taken back as soon as the id comes.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    // The watcher can outlive this object, so the handler holds a guarded pointer, which turns
    // null on destruction, and not this.
    const QPointer<DesktopNotification> self(this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [self](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        if (reply.isError()) {
            if (self)
                emit self->notShown(); // no notification service
            return;
        }
        if (!self) {
            closeNotification(reply.value());
            return;
        }
        self->id_ = reply.value();
        // The id has to be stored first: close() with id_ still 0 would only set the flag again.
        if (std::exchange(self->closeWhenShown_, false))
            self->close();
    });
}

void DesktopNotification::close()
{
    if (id_ == 0) {
        closeWhenShown_ = true;
        return;
    }
    // id_ is cleared at once, so the service's NotificationClosed for this call no longer matches
    // and dismissed() is not emitted for a close the program asked for.
    closeNotification(std::exchange(id_, 0u));
}

void DesktopNotification::onActionInvoked(uint id, const QString& key)
{
    if (id != 0 && id == id_)
        emit actionInvoked(key);
}

void DesktopNotification::onClosed(uint id, uint)
{
    if (id != 0 && id == id_) {
        // Cleared before the signal, so a handler that calls close() or deletes this object sends
        // no CloseNotification for an id already gone.
        id_ = 0;
        emit dismissed();
    }
}

} // namespace platform
