// The desktop notification of a ringing alarm, against a notification service of the test's own on a private
// session bus: the ring shows one with the title, the place's time and the two actions; choosing Snooze in the
// notification snoozes as the window's button does, and the window's Stop takes the notification back. An alarm set
// to sound only is told by its notification alone, which stops it.
#include "GuiFixture.h"
#include "model/DateTime.h"
#include "ui/RingWindow.h"
#include "ui/RingingAlarms.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QtTest>

namespace {

// The service the program talks to, recording what it was asked.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList calls;
    QStringList lastActions;

public slots:
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int)
    {
        calls << QStringLiteral("Notify %1|%2|%3").arg(app, summary, body);
        lastActions = actions;
        return 7;
    }
    void CloseNotification(uint id) { calls << QStringLiteral("Close %1").arg(id); }
};

} // namespace

class RingNotificationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void snoozeFromTheNotification();
    void stopTakesTheNotificationBack();
    void soundOnlyStoppedFromTheNotification();
    void soundOnlyDismissedComesIntoTheWindow();

private:
    // Rings an alarm (a window's, or sound only) with a snooze of minutes; its notification is shown.
    void ringAlarm(GuiFixture& f, bool message = true, int snoozeMinutes = model::kDefaultSnoozeMinutes);
    // Sends the service's ActionInvoked signal for the notification of id.
    static void invoke(uint id, const QString& key);

    QProcess bus_;
    FakeNotifications service_;
};

void RingNotificationTest::initTestCase()
{
    // A bus of the test's own, named before anything asks for the session bus.
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!bus_.waitForStarted(5000))
        QSKIP("no dbus-daemon to run a session bus");
    QVERIFY(bus_.waitForReadyRead(5000));
    const QByteArray address = bus_.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // The service on a connection of its own, as another program's.
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("service"));
    QVERIFY(bus.isConnected());
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service_,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
}

void RingNotificationTest::cleanupTestCase()
{
    bus_.terminate();
    bus_.waitForFinished(5000);
}

void RingNotificationTest::invoke(uint id, const QString& key)
{
    QDBusMessage action = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("ActionInvoked"));
    action << id << key;
    QDBusConnection(QStringLiteral("service")).send(action);
}

void RingNotificationTest::ringAlarm(GuiFixture& f, bool message, int snoozeMinutes)
{
    service_.calls.clear();
    f.setNow(2024, 7, 10, 10, 59, 0);
    model::Alarm alarm;
    alarm.place = QStringLiteral("America/New_York");
    alarm.label = QStringLiteral("朝会");
    alarm.message = message;
    alarm.choices.snoozeMinutes = snoozeMinutes;
    f.program().alarms().clock().addAlarm(alarm, model::millisecondsSince1970(f.now));
    f.setNow(2024, 7, 10, 11, 0, 0);
    f.tick();
    QCOMPARE(f.program().alarms().ringing().rows().rows().size(), std::size_t(1));
    QTRY_COMPARE(service_.calls, QStringList{QStringLiteral("Notify 世界時計|朝会|07:00 (ニューヨーク)")});
    QCOMPARE(service_.lastActions,
             (QStringList{QStringLiteral("stop"), QStringLiteral("止める"), QStringLiteral("snooze"),
                          QStringLiteral("%1分後に再通知").arg(snoozeMinutes)}));
}

void RingNotificationTest::snoozeFromTheNotification()
{
    GuiFixture f;
    ringAlarm(f);
    ui::RingWindow* ring = f.program().alarms().ringWindow();
    QVERIFY(ring && ring->isVisible());
    // Another notification's action is not this one's.
    invoke(8, QStringLiteral("snooze"));
    invoke(7, QStringLiteral("snooze"));
    QTRY_VERIFY(f.program().alarms().ringing().rows().empty());
    QVERIFY(!ring->isVisible());
    QCOMPARE(f.program().alarms().clock().timers().size(), std::size_t(1));
    QCOMPARE(f.program().alarms().clock().timers().front().label, QStringLiteral("朝会"));
}

void RingNotificationTest::stopTakesTheNotificationBack()
{
    GuiFixture f;
    ringAlarm(f);
    ui::RingWindow* ring = f.program().alarms().ringWindow();
    QTest::mouseClick(control<QPushButton>(*ring, "stopButton"), Qt::LeftButton);
    QTRY_COMPARE(service_.calls.size(), 2);
    QCOMPARE(service_.calls.back(), QStringLiteral("Close 7"));
    QVERIFY(f.program().alarms().clock().timers().empty());
}

void RingNotificationTest::soundOnlyStoppedFromTheNotification()
{
    GuiFixture f;
    ringAlarm(f, false, 15);
    QVERIFY(f.log.contains(QStringLiteral("beep alarm-clock")));
    QVERIFY(f.program().alarms().ringing().soundTimer()->isActive());
    invoke(7, QStringLiteral("stop"));
    QTRY_VERIFY(f.program().alarms().ringing().rows().empty());
    // The notification told it: no window was made for it.
    QVERIFY(f.program().alarms().ringWindow() == nullptr);
    QCOMPARE(f.log.count(QStringLiteral("cancel alarm-clock")), 1);
    QVERIFY(!f.program().alarms().ringing().soundTimer()->isActive());
    QTRY_COMPARE(service_.calls.back(), QStringLiteral("Close 7"));
    QVERIFY(f.program().alarms().clock().timers().empty());
}

void RingNotificationTest::soundOnlyDismissedComesIntoTheWindow()
{
    GuiFixture f;
    ringAlarm(f, false);
    // The user closes the notification without choosing Stop or Snooze (reason 2: dismissed); another
    // notification's closing is not this one's.
    for (const uint id : {8u, 7u}) {
        QDBusMessage closed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("NotificationClosed"));
        closed << id << uint(2);
        QDBusConnection(QStringLiteral("service")).send(closed);
    }
    QTRY_VERIFY(f.program().alarms().ringWindow() && f.program().alarms().ringWindow()->isVisible());
    QCOMPARE(f.program().alarms().ringWindow()->windowTitle(), QStringLiteral("朝会"));
    QVERIFY(f.program().alarms().ringing().soundTimer()->isActive());
    QVERIFY(!f.log.contains(QStringLiteral("cancel alarm-clock")));
    QTest::mouseClick(control<QPushButton>(*f.program().alarms().ringWindow(), "stopButton"), Qt::LeftButton);
    QCOMPARE(f.log.count(QStringLiteral("cancel alarm-clock")), 1);
    QVERIFY(f.program().alarms().ringing().rows().empty());
}

QTEST_MAIN(RingNotificationTest)
#include "RingNotificationTest.moc"
