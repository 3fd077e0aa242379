// Another moment on the real program's face: two notches of the wheel towards the user, seen on the screen as the
// moment half an hour before the quarter, the colon standing still in lime, and the face back at now by itself.
//
// The program runs with TZ=UTC on a clock frozen at 2024-01-07 09:05:30 UTC (Sunday). Zone 1, nine hours behind
// the machine's clock, shows 00:05 on the 7th; two notches back are 08:45 UTC, 23:45 on Saturday the 6th there.
#include "E2eTest.h"

#include <QElapsedTimer>
#include <QTest>

using namespace e2e;

namespace {

constexpr QPoint kFaceTopLeft(0, -1); // the borderless clock where it opens
constexpr QPoint kOverFace(60, 30);   // over the face, off the marks and the button
// xdotool's buttons 4 and 5: the wheel turned away from the user and towards.
constexpr int kWheelTowards = 5;

} // namespace

class PreviewTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void twoNotchesBackShowTheDayBeforeAndReturn();
};

void PreviewTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
}

void PreviewTest::cleanupTestCase()
{
    endSession();
}

void PreviewTest::twoNotchesBackShowTheDayBeforeAndReturn()
{
    const ExpectedFace now = ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    QString mismatch = session_->waitForScreen([&](const QImage& s) { return now.compare(s, kFaceTopLeft); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("now: ") + mismatch));

    QVERIFY(session_->click(kOverFace + kFaceTopLeft, kWheelTowards));
    QVERIFY(session_->click(kOverFace + kFaceTopLeft, kWheelTowards));
    QElapsedTimer sinceNotches;
    sinceNotches.start();
    const ExpectedFace previewed =
        ExpectedFace().tick(QStringLiteral("20240106"), QStringLiteral("2345"), 7, Colon::Lime);
    mismatch = session_->waitForScreen([&](const QImage& s) { return previewed.compare(s, kFaceTopLeft); }, 5000);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("previewed: ") + mismatch));

    // Ticks go on meanwhile (twice a second): the colon stays lime and the moment stays, well within the return.
    // (Looked at only where the screen was read well before the return.)
    QTest::qWait(2000);
    const QImage later = session_->grabScreen();
    if (sinceNotches.elapsed() < 8000) {
        mismatch = previewed.compare(later, kFaceTopLeft);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("still previewed: ") + mismatch));
    }

    // Ten seconds after the last notch the face shows now again and ticks.
    mismatch = session_->waitForScreen([&](const QImage& s) { return now.compare(s, kFaceTopLeft); }, 15000);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("back to now: ") + mismatch));
    QVERIFY2(sinceNotches.elapsed() >= 9000,
             qPrintable(QStringLiteral("back to now after %1 ms").arg(sinceNotches.elapsed())));
}

QTEST_GUILESS_MAIN(PreviewTest)
#include "tst_e2e_preview.moc"
