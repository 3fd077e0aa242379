// Where no session bus can be found or started, the program names the missing socket as the bus, so that looking
// for one fails at once; everything else is left to libdbus and to the user.
#include "app/StartUp.h"

#include <QTest>

class SessionBusTest : public QObject {
    Q_OBJECT

private slots:
    void addressToSet_data();
    void addressToSet();
};

void SessionBusTest::addressToSet_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<bool>("socketExists");
    QTest::addColumn<bool>("dbusLaunchFound");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no bus, nothing to start one") << "" << "/run/user/1000" << false << false
                                                  << "unix:path=/run/user/1000/bus";
    QTest::newRow("the user's own address") << "unix:path=/tmp/mybus" << "/run/user/1000" << false << false << "";
    QTest::newRow("a bus at the usual socket") << "" << "/run/user/1000" << true << false << "";
    QTest::newRow("dbus-launch may start one") << "" << "/run/user/1000" << false << true << "";
    QTest::newRow("no runtime folder to name") << "" << "" << false << false << "";
}

void SessionBusTest::addressToSet()
{
    QFETCH(QString, current);
    QFETCH(QString, runtimeDir);
    QFETCH(bool, socketExists);
    QFETCH(bool, dbusLaunchFound);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(app::sessionBusAddressToSet(current.toStdString(), runtimeDir.toStdString(),
                                                                socketExists, dbusLaunchFound)),
             expected);
}

QTEST_GUILESS_MAIN(SessionBusTest)
#include "SessionBusTest.moc"
