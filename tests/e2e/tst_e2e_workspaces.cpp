// A window on all workspaces through _NET_WM_DESKTOP, under openbox (four desktops): put there before it is first
// shown, and moved there and back once shown. A window on all workspaces stays on the screen when another
// workspace is shown; a window on one does not.
#include "E2eTest.h"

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
            if (!p->waitForReadyRead(kPatienceMs))
                return QString();
        }
        return QString::fromUtf8(p->readLine()).trimmed();
    }

private:
    OwnedProcess process_;
};

} // namespace

class WorkspacesTest : public E2eTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onAllBeforeShown();
    void onAllAndBackOnceShown();
};

void WorkspacesTest::init()
{
    QString why;
    QVERIFY2(startSession(&why, QSize(640, 480)), qPrintable(why));
}

void WorkspacesTest::cleanup()
{
    endSession();
}

void WorkspacesTest::onAllBeforeShown()
{
    Probe probe;
    QVERIFY(probe.start(*session_, {QStringLiteral("--on-before-show")}));
    const qulonglong window = session_->waitForWindow(kTitle);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(session_->desktopOf(window), qint64(kAllDesktops), kPatienceMs);
    QCOMPARE(probe.tell(QStringLiteral("ask")), QStringLiteral("all"));

    QVERIFY(session_->showDesktop(2));
    QVERIFY(session_->geometry(window).viewable);
}

void WorkspacesTest::onAllAndBackOnceShown()
{
    Probe probe;
    QVERIFY(probe.start(*session_, {}));
    const qulonglong window = session_->waitForWindow(kTitle);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(session_->desktopOf(window), qint64(0), kPatienceMs);
    QCOMPARE(probe.tell(QStringLiteral("ask")), QStringLiteral("one"));

    QCOMPARE(probe.tell(QStringLiteral("on")), QStringLiteral("done"));
    QTRY_COMPARE_WITH_TIMEOUT(session_->desktopOf(window), qint64(kAllDesktops), kPatienceMs);
    QCOMPARE(probe.tell(QStringLiteral("ask")), QStringLiteral("all"));
    QVERIFY(session_->showDesktop(2));
    QTRY_VERIFY_WITH_TIMEOUT(session_->geometry(window).viewable, kPatienceMs);

    // Back on one workspace: the one shown now, which the window stays on.
    QCOMPARE(probe.tell(QStringLiteral("off")), QStringLiteral("done"));
    QTRY_COMPARE_WITH_TIMEOUT(session_->desktopOf(window), qint64(2), kPatienceMs);
    QCOMPARE(probe.tell(QStringLiteral("ask")), QStringLiteral("one"));
    QVERIFY(session_->geometry(window).viewable);
    QVERIFY(session_->showDesktop(0));
    QTRY_VERIFY_WITH_TIMEOUT(!session_->geometry(window).viewable, kPatienceMs);
}

QTEST_GUILESS_MAIN(WorkspacesTest)
#include "tst_e2e_workspaces.moc"
