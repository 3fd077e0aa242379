// Another moment on the real program's face: two notches of the wheel towards the user, seen on the screen as the
// moment half an hour before the quarter, the colon standing still in lime, and the face back at now by itself.
//
// The program runs with TZ=UTC on a clock frozen at 2024-01-07 09:05:30 UTC (Sunday). Zone 1, nine hours behind
// the machine's clock, shows 00:05 on the 7th; two notches back are 08:45 UTC, 23:45 on Saturday the 6th there.
#include "ClockProcess.h"
#include "ExpectedFace.h"
#include "XSession.h"

#include <QElapsedTimer>
#include <QTest>

using namespace e2e;

namespace {

constexpr QPoint kFaceTopLeft(0, -1); // the borderless clock where it opens
constexpr QPoint kOverFace(60, 30);   // over the face, off the marks and the button
// xdotool's buttons 4 and 5: the wheel turned away from the user and towards.
constexpr int kWheelTowards = 5;

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void twoNotchesBackShowTheDayBeforeAndReturn();

private:
    std::unique_ptr<XSession> session_;
    std::unique_ptr<SkinDir> skin_;
    std::unique_ptr<ClockProcess> clock_;
};

void PreviewTest::initTestCase()
{
    QString error;
    session_ = XSession::start(QSize(1024, 768), &error);
    QVERIFY2(session_, qPrintable(error));
    skin_ = std::make_unique<SkinDir>();
    QVERIFY(skin_->isValid());

    ClockProcess::Options options;
    options.workingDirectory = skin_->path();
    options.clock = FakeClock::frozenAt(QStringLiteral("2024-01-07 09:05:30"));
    clock_ = std::make_unique<ClockProcess>(*session_, options);
    QVERIFY2(clock_->start(), qPrintable(clock_->error()));
    QVERIFY2(clock_->waitForClockWindow(), qPrintable(clock_->output()));
}

void PreviewTest::cleanupTestCase()
{
    clock_.reset();
    skin_.reset();
    session_.reset();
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
