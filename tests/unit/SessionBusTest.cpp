// Where no session bus can be found or started, the program names the missing socket as the bus, so that looking
// for one fails at once; everything else is left to libdbus and to the user.
#include "app/StartUp.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks the choice of a session bus address at two levels: addressToSet passes plain values to
// the function that decides, and dbusLaunchOnPath runs app::avoidSessionBusAutolaunch against a
// changed environment and real folders. Qt Test pairs a slot with the slot of the same name ending
// in _data and runs it once for each row. In both tests an empty string stands for no address set.
class SessionBusTest : public QObject {
    Q_OBJECT

private slots:
    void addressToSet_data();
    void addressToSet();
    void dbusLaunchOnPath_data();
    void dbusLaunchOnPath();
};

// The first row is the one that yields an address; each later row changes a single input of it, so
// a failing row names the condition that broke.
void SessionBusTest::addressToSet_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("runtimeDir");
    QTest::addColumn<bool>("socketExists");
    QTest::addColumn<bool>("dbusLaunchFound");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no bus, nothing to start one")
        << ""
        << "/run/user/1000" << false << false << "unix:path=/run/user/1000/bus";
    QTest::newRow("the user's own address") << "unix:path=/tmp/mybus"
                                            << "/run/user/1000" << false << false << "";
    QTest::newRow("a bus at the usual socket") << ""
                                               << "/run/user/1000" << true << false << "";
    QTest::newRow("dbus-launch may start one") << ""
                                               << "/run/user/1000" << false << true << "";
    QTest::newRow("no runtime folder to name") << ""
                                               << "" << false << false << "";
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

// The process environment as the program meets it: no bus, a runtime folder without its socket, and dbus-launch
// only where PATH says.
void SessionBusTest::dbusLaunchOnPath_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("addressSet");

    QTest::newRow("dbus-launch on PATH") << true << true << false;
    // A file with the right name but no execute bit must count as absent, so the address is still
    // set.
    QTest::newRow("a dbus-launch that cannot run") << true << false << true;
    QTest::newRow("none on PATH") << false << false << true;
}

// The result is read and the environment put back before the comparison: QCOMPARE returns on
// failure, and the next row would otherwise start with this row's PATH and folders.
void SessionBusTest::dbusLaunchOnPath()
{
    QFETCH(bool, present);
    QFETCH(bool, executable);
    QFETCH(bool, addressSet);
    if (QFileInfo(QStringLiteral("/usr/bin/dbus-launch")).isExecutable())
        QSKIP("dbus-launch is installed in /usr/bin, where libdbus finds it whatever PATH says");

    // Fresh and empty, so there is no "bus" in it to find.
    QTemporaryDir runtime;
    QTemporaryDir bin;
    QVERIFY(runtime.isValid() && bin.isValid());
    if (present) {
        QFile program(bin.filePath(QStringLiteral("dbus-launch")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        QVERIFY(program.setPermissions(permissions));
    }
    const QByteArray savedPath = qgetenv("PATH");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // qgetenv gives an empty array for an unset variable and for an empty one alike, so whether it
    // was set is kept apart.
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    qputenv("PATH", bin.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    app::avoidSessionBusAutolaunch();
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("PATH", savedPath);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    // A variable left unset reads as empty and equals QString(). With /tmp/r as the runtime
    // folder, the rows that set one expect unix:path=/tmp/r/bus.
    QCOMPARE(QString::fromLocal8Bit(address),
             addressSet ? QStringLiteral("unix:path=") + runtime.path() + QStringLiteral("/bus") : QString());
}

QTEST_GUILESS_MAIN(SessionBusTest)
#include "SessionBusTest.moc"
