// The title bar shown and hidden by double-clicks on the face, and the close box that ends the program, on the
// real program under openbox.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30: zone 1 shows Sunday 2024-01-07 00:05.
#include "E2eTest.h"

#include <QTest>

using namespace e2e;

namespace {

const QString kCaption = QStringLiteral("ほしまるの世界時計 Ver2.1");

ExpectedFace zone1Face()
{
    return ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either).flag(1);
}

} // namespace

class TitleBarTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void doubleClicksToggleTitleBarInPlace();
    void onlyLeftDoubleClicksToggle();
    void closeBoxEndsProgram();

private:
    // Double-clicks the face whose top-left is at faceTopLeft and waits until the window has the frame state.
    WindowGeometry toggleAndWait(QPoint faceTopLeft, bool titled);

    qulonglong window_ = 0;
};

void TitleBarTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void TitleBarTest::cleanupTestCase()
{
    endSession();
}

void TitleBarTest::init()
{
    QString why;
    window_ = startClock(clockOptions(), &why);
    QVERIFY2(window_, qPrintable(why));
}

void TitleBarTest::cleanup()
{
    clock_.reset();
}

WindowGeometry TitleBarTest::toggleAndWait(QPoint faceTopLeft, bool titled)
{
    WindowGeometry g;
    if (!session_->doubleClick(faceTopLeft + kPlainFacePoint))
        return g;
    // The window may be recreated: look it up again by its caption each time.
    waitUntil(
        [&] {
            const QList<qulonglong> windows = session_->findWindows(ClockProcess::clockWindowPattern());
            if (windows.size() != 1)
                return false;
            window_ = windows.front();
            g = session_->geometry(window_);
            const bool framed = g.frameTop > 0;
            return g.viewable && framed == titled;
        },
        kPatienceMs, 50);
    return g;
}

void TitleBarTest::doubleClicksToggleTitleBarInPlace()
{
    const WindowGeometry start = session_->geometry(window_);
    QCOMPARE(start.outer(), QRect(kStartSpot, QSize(ExpectedFace::kWidth, ExpectedFace::kHeight)));

    // Titled: a frame around the unchanged 186 x 84 client area, its outer top-left where the window stood.
    const WindowGeometry titled = toggleAndWait(start.client.topLeft(), true);
    QVERIFY2(titled.frameTop > 0, qPrintable(QStringLiteral("no title bar came: ") + titled.toString()));
    QCOMPARE(titled.client.size(), QSize(ExpectedFace::kWidth, ExpectedFace::kHeight));
    QVERIFY2(titled.outer().topLeft() == kStartSpot, qPrintable(titled.toString()));
    QCOMPARE(session_->windowName(window_), kCaption);
    const ExpectedFace face = zone1Face();
    QString mismatch =
        session_->waitForScreen([&](const QImage& screen) { return face.compare(screen, titled.client.topLeft()); });
    QVERIFY2(mismatch.isEmpty(),
             qPrintable(QStringLiteral("titled, ") + titled.toString() + QStringLiteral(": ") + mismatch));

    // Borderless again, at the very same place.
    const WindowGeometry back = toggleAndWait(titled.client.topLeft(), false);
    QVERIFY2(back.frameTop == 0 && back.frameLeft == 0, qPrintable(back.toString()));
    QVERIFY2(back.client == QRect(kStartSpot, QSize(ExpectedFace::kWidth, ExpectedFace::kHeight)),
             qPrintable(back.toString()));
    mismatch = session_->waitForScreen([&](const QImage& screen) { return face.compare(screen, kStartSpot); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("borderless again: ") + mismatch));
}

void TitleBarTest::onlyLeftDoubleClicksToggle()
{
    // A right or middle double-click, then a left click on a zone mark. Once that zone's flag shows where the
    // borderless face stands, the clock has handled the double-click before it, and the window is still borderless.
    const struct {
        int button;
        int zone;
        QPoint mark; // the middle of the zone's mark
    } cases[] = {{3, 2, QPoint(29, 70)}, {2, 3, QPoint(45, 70)}};
    for (const auto& c : cases) {
        QVERIFY(session_->doubleClick(kStartSpot + kPlainFacePoint, c.button));
        if (c.button == 3) // a right press opens the clock's menu: closed again, having chosen nothing
            QVERIFY(session_->key(QStringLiteral("Escape")));
        QVERIFY(session_->click(kStartSpot + c.mark));
        const ExpectedFace flag = ExpectedFace().flag(c.zone);
        const QString mismatch = session_->waitForScreen(
            [&](const QImage& screen) { return flag.compare(screen, kStartSpot, ExpectedFace::kFlagRegion); });
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("button %1: ").arg(c.button) + mismatch));
        const QList<qulonglong> windows = session_->findWindows(ClockProcess::clockWindowPattern());
        QCOMPARE(windows.size(), qsizetype(1));
        const WindowGeometry g = session_->geometry(windows.front());
        QVERIFY2(g.frameTop == 0 && g.client.topLeft() == kStartSpot,
                 qPrintable(QStringLiteral("button %1: ").arg(c.button) + g.toString()));
    }
}

void TitleBarTest::closeBoxEndsProgram()
{
    const WindowGeometry titled = toggleAndWait(kStartSpot, true);
    QVERIFY2(titled.frameTop > 0, qPrintable(titled.toString()));

    // openbox's default layout puts the close box last at the right end of the title bar, about 13 pixels wide.
    const QRect outer = titled.outer();
    const QPoint closeBox(outer.right() - titled.frameRight - 8, outer.top() + titled.frameTop / 2);
    QVERIFY(session_->click(closeBox));
    const std::optional<int> status = clock_->waitForExit(kPatienceMs);
    QVERIFY2(status.has_value(), qPrintable(QStringLiteral("after a click on the close box at %1 of %2, %3")
                                                .arg(pointText(closeBox), titled.toString(), clock_->report())));
    QCOMPARE(*status, 0);
}

QTEST_GUILESS_MAIN(TitleBarTest)
#include "tst_e2e_titlebar.moc"
