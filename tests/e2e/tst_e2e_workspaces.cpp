// A window on all workspaces through _NET_WM_DESKTOP, under openbox (four desktops): put there before it is first
// shown, and moved there and back once shown. A window on all workspaces stays on the screen when another
// workspace is shown; a window on one does not.
#include "XSession.h"

#include <QTest>

#include <memory>

using namespace e2e;

namespace {

constexpr quint32 kAllDesktops = 0xFFFFFFFF;
const QString kTitle = QStringLiteral("^sekaidokei-workspace-probe$");

// The probe program, driven by lines on its standard input.
class Probe {
public:
    bool start(const XSession& session, const QStringList& arguments)
    {
        return process_.start(QStringLiteral(WORKSPACE_PROBE), arguments, session.environment());
    }
    // Sends a command and returns the probe's answer ("" when none came).
    QString tell(const QString& command)
    {
        QProcess* p = process_.process();
        p->write((command + QLatin1Char('\n')).toUtf8());
        while (!p->canReadLine()) {
            if (!p->waitForReadyRead(10000))
                return QString();
        }
        return QString::fromUtf8(p->readLine()).trimmed();
    }

private:
    OwnedProcess process_;
};

// _NET_WM_DESKTOP of a window, or -1 when it has none.
qint64 desktopOf(const XSession& session, qulonglong window)
{
    const CommandResult r = session.run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                                 QStringLiteral("_NET_WM_DESKTOP")});
    const QList<QByteArray> parts = r.out.split('=');
    bool ok = false;
    const qint64 desktop = parts.size() == 2 ? parts[1].trimmed().toLongLong(&ok) : -1;
    return ok ? desktop : -1;
}

bool showDesktop(const XSession& session, int desktop)
{
    return session.run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), QString::number(desktop)}).ok();
}

} // namespace

class WorkspacesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onAllBeforeShown();
    void onAllAndBackOnceShown();

private:
    std::unique_ptr<XSession> session_;
};

void WorkspacesTest::init()
{
    QString error;
    session_ = XSession::start(QSize(640, 480), &error);
    QVERIFY2(session_, qPrintable(error));
}

void WorkspacesTest::cleanup()
{
    session_.reset();
}

void WorkspacesTest::onAllBeforeShown()
{
    Probe probe;
    QVERIFY(probe.start(*session_, {QStringLiteral("--on-before-show")}));
    const qulonglong window = session_->waitForWindow(kTitle);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(desktopOf(*session_, window), qint64(kAllDesktops), 5000);
    QCOMPARE(probe.tell(QStringLiteral("ask")), QStringLiteral("all"));

    QVERIFY(showDesktop(*session_, 2));
    QVERIFY(session_->geometry(window).viewable);
}

void WorkspacesTest::onAllAndBackOnceShown()
{
    Probe probe;
    QVERIFY(probe.start(*session_, {}));
    const qulonglong window = session_->waitForWindow(kTitle);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(desktopOf(*session_, window), qint64(0), 5000);
    QCOMPARE(probe.tell(QStringLiteral("ask")), QStringLiteral("one"));

    QCOMPARE(probe.tell(QStringLiteral("on")), QStringLiteral("done"));
    QTRY_COMPARE_WITH_TIMEOUT(desktopOf(*session_, window), qint64(kAllDesktops), 5000);
    QCOMPARE(probe.tell(QStringLiteral("ask")), QStringLiteral("all"));
    QVERIFY(showDesktop(*session_, 2));
    QTRY_VERIFY_WITH_TIMEOUT(session_->geometry(window).viewable, 5000);

    // Back on one workspace: the one shown now, which the window stays on.
    QCOMPARE(probe.tell(QStringLiteral("off")), QStringLiteral("done"));
    QTRY_COMPARE_WITH_TIMEOUT(desktopOf(*session_, window), qint64(2), 5000);
    QCOMPARE(probe.tell(QStringLiteral("ask")), QStringLiteral("one"));
    QVERIFY(session_->geometry(window).viewable);
    QVERIFY(showDesktop(*session_, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!session_->geometry(window).viewable, 5000);
}

QTEST_GUILESS_MAIN(WorkspacesTest)
#include "tst_e2e_workspaces.moc"
