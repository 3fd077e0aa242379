// Where faces stand, on the real program on a small 640 x 480 screen: faces added from the menu, twice from one face
// or each from the newest up to nine, never overlap; a face remembered almost off the screen comes back whole. And
// always on top and all workspaces, chosen while no window manager runs, take effect once openbox starts.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30 in every run.
#include "E2eTest.h"
#include "model/Settings.h"

#include <QSettings>
#include <QTest>

#include <memory>

using namespace e2e;

namespace {

constexpr QSize kScreen(640, 480);
constexpr QSize kFace(186, 84); // a borderless face: its window is its face

QString facesText(const QList<ClockFace>& faces)
{
    QStringList text;
    for (const ClockFace& face : faces)
        text << face.geometry.toString();
    return text.isEmpty() ? QStringLiteral("no face") : text.join(QStringLiteral("; "));
}

// _NET_WM_DESKTOP of a window, or -1 when it has none.
qint64 desktopOf(const XSession& session, qulonglong window)
{
    const CommandResult r = session.run(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_DESKTOP")});
    const QList<QByteArray> parts = r.out.split('=');
    bool ok = false;
    const qint64 desktop = parts.size() == 2 ? parts[1].trimmed().toLongLong(&ok) : -1;
    return ok ? desktop : -1;
}

} // namespace

class PlacementTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void addedFacesNeverOverlap_data();
    void addedFacesNeverOverlap();
    void rememberedAlmostOffComesBackWhole_data();
    void rememberedAlmostOffComesBackWhole();
    void statesChosenWithoutWindowManagerHoldOnceOneStarts();
};

void PlacementTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why, kScreen), qPrintable(why));
}

void PlacementTest::cleanupTestCase()
{
    endSession();
}

void PlacementTest::init()
{
    QVERIFY(newSettingsFolder());
}

void PlacementTest::cleanup()
{
    // The program's windows go with it: the next test starts on an empty screen.
    QVERIFY(endClock());
    dropSettingsFolder();
}

void PlacementTest::addedFacesNeverOverlap_data()
{
    QTest::addColumn<bool>("fromNewest");
    QTest::addColumn<int>("count");
    QTest::newRow("twice from the first face") << false << 3;
    QTest::newRow("from the newest each time, up to nine") << true << int(model::kMaxFaces);
}

void PlacementTest::addedFacesNeverOverlap()
{
    QFETCH(bool, fromNewest);
    QFETCH(int, count);
    QString why;
    QVERIFY2(launchClock(clockOptions(), &why), qPrintable(why));
    QList<ClockFace> all = waitForClockFaces(*session_, 1, kPatienceMs);
    QCOMPARE(all.size(), 1);
    const ClockFace first = all.front();
    ClockFace from = first;
    for (int n = 2; n <= count; ++n) {
        const QList<qulonglong> before = session_->findWindows(ClockProcess::clockWindowPattern());
        QVERIFY2(
            !openClockMenu(*session_, from.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, &why).isEmpty(),
            qPrintable(why));
        QVERIFY2(chooseMenuItem(*session_, QStringLiteral("a"), kPatienceMs, &why), qPrintable(why));
        all = waitForClockFaces(*session_, n, kPatienceMs);
        QVERIFY2(all.size() == n, qPrintable(facesText(all)));
        for (const ClockFace& face : all) {
            if (!before.contains(face.window))
                from = fromNewest ? face : first;
        }
    }
    // No two faces overlap, and every added one is whole on the screen (the first stands at the start spot).
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QRect outer = all[i].geometry.outer();
        QVERIFY2(outer.size() == kFace, qPrintable(facesText(all)));
        if (all[i].window != first.window)
            QVERIFY2(QRect(QPoint(0, 0), kScreen).contains(outer), qPrintable(facesText(all)));
        for (qsizetype j = i + 1; j < all.size(); ++j)
            QVERIFY2(!outer.intersects(all[j].geometry.outer()),
                     qPrintable(QStringLiteral("faces %1 and %2 overlap: %3").arg(i).arg(j).arg(facesText(all))));
    }
}

void PlacementTest::rememberedAlmostOffComesBackWhole_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("top-left, all but a sliver above and left")
        << QByteArray("Corner=top-left\nOffset=\"-185,-83\"\n") << QPoint(0, 0);
    QTest::newRow("bottom-right, all but a sliver below and right")
        << QByteArray("Corner=bottom-right\nOffset=\"185,83\"\n") << QPoint(640 - 186, 480 - 84);
    QTest::newRow("dragged almost off the lower right")
        << QByteArray("Corner=none\nPosition=\"630,470\"\n") << QPoint(640 - 186, 480 - 84);
}

void PlacementTest::rememberedAlmostOffComesBackWhole()
{
    QFETCH(QByteArray, face);
    QFETCH(QPoint, topLeft);
    QVERIFY(writeSettings("[Face0]\nZone=1\n" + face));
    QString why;
    QVERIFY2(launchClock(clockOptions(), &why), qPrintable(why));
    const QList<ClockFace> all = waitForClockFaces(*session_, 1, kPatienceMs);
    QVERIFY2(all.size() == 1, qPrintable(facesText(all) + clock_->output()));
    QVERIFY2(all.front().geometry.outer() == QRect(topLeft, kFace),
             qPrintable(facesText(all) + QStringLiteral("\n") + clock_->output()));
}

void PlacementTest::statesChosenWithoutWindowManagerHoldOnceOneStarts()
{
    // A display of its own, with no window manager until the face's menu has been used.
    QString error;
    const std::unique_ptr<XSession> bare = XSession::startWithoutWindowManager(kScreen, &error);
    QVERIFY2(bare, qPrintable(error));
    clock_ = std::make_unique<ClockProcess>(*bare, clockOptions());
    QVERIFY2(clock_->start(), qPrintable(clock_->report()));
    const QList<ClockFace> all = waitForClockFaces(*bare, 1, kPatienceMs);
    QVERIFY2(all.size() == 1, qPrintable(facesText(all) + clock_->output()));
    const ClockFace face = all.front();
    QString why;
    MenuTicks ticks;
    for (const char* key : {"t", "w"}) {
        QVERIFY2(!openClockMenu(*bare, face.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, &why).isEmpty(),
                 qPrintable(why));
        QVERIFY2(chooseMenuItem(*bare, QString::fromLatin1(key), kPatienceMs, &why), qPrintable(why));
    }
    QVERIFY2(
        !openClockMenu(*bare, face.geometry.client.topLeft() + kPlainFacePoint, kPatienceMs, &why, &ticks).isEmpty(),
        qPrintable(why));
    QVERIFY2(ticks.onTop && ticks.allWorkspaces, qPrintable(ticks.toString()));
    QVERIFY2(chooseMenuItem(*bare, QStringLiteral("Escape"), kPatienceMs, &why), qPrintable(why));
    const QString file = settingsFile();
    QVERIFY(waitUntil(
        [&] {
            const QSettings settings(file, QSettings::IniFormat);
            return settings.value(QStringLiteral("Face0/OnTop")).toString() == QStringLiteral("true") &&
                   settings.value(QStringLiteral("Face0/AllWorkspaces")).toString() == QStringLiteral("true");
        },
        kPatienceMs));

    QVERIFY2(bare->startWindowManager(&error), qPrintable(error));
    QVERIFY2(waitUntil([&] { return bare->netWmState(face.window).contains(QStringLiteral("_NET_WM_STATE_ABOVE")); },
                       kPatienceMs),
             qPrintable(bare->netWmState(face.window).join(QLatin1Char(' '))));
    QVERIFY2(waitUntil([&] { return desktopOf(*bare, face.window) == 0xFFFFFFFF; }, kPatienceMs),
             qPrintable(QString::number(desktopOf(*bare, face.window))));
    clock_.reset();
}

QTEST_GUILESS_MAIN(PlacementTest)
#include "tst_e2e_placement.moc"
