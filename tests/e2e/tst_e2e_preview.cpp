// Another moment on the real program's face: two notches of the wheel towards the user, seen on the screen as the
// moment half an hour before the quarter, the colon standing still in lime and the small button drawn inverted (the
// fixture skin has no sign of its own), still there after the ten seconds a preview once lasted, and the face back
// at now, its button as before, on Escape.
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
// The button's pixels the style draws (inside its outline, whose corners show the face through), on the screen.
const QRect kButtonInside = ExpectedFace::kButton.adjusted(2, 2, -2, -2).translated(kFaceTopLeft);

// Empty where every pixel of the button's inside on screen is the opposite colour of the same pixel in plain; else
// how many are not and the first of them.
QString invertedButton(const QImage& screen, const QImage& plain)
{
    const QImage shown = screen.copy(kButtonInside).convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    QString first;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected = (plain.pixel(x, y) ^ 0x00ffffffu) & 0x00ffffffu;
            if ((shown.pixel(x, y) & 0x00ffffffu) == expected)
                continue;
            if (wrong++ == 0)
                first = QStringLiteral(" first at (%1, %2): %3 not %4")
                            .arg(x)
                            .arg(y)
                            .arg(shown.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                            .arg(expected, 6, 16, QLatin1Char('0'));
        }
    }
    return wrong == 0 ? QString() : QStringLiteral("%1 button pixels not inverted;").arg(wrong) + first;
}

} // namespace

class PreviewTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void twoNotchesBackShowTheDayBeforeAndItsSignUntilEscape();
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

void PreviewTest::twoNotchesBackShowTheDayBeforeAndItsSignUntilEscape()
{
    const ExpectedFace now = ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    QString mismatch = session_->waitForScreen([&](const QImage& s) { return now.compare(s, kFaceTopLeft); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("now: ") + mismatch));
    const QImage plainButton = session_->grabScreen().copy(kButtonInside).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!plainButton.isNull());

    QVERIFY(session_->click(kOverFace + kFaceTopLeft, kWheelTowards));
    QVERIFY(session_->click(kOverFace + kFaceTopLeft, kWheelTowards));
    QElapsedTimer sinceNotches;
    sinceNotches.start();
    const ExpectedFace previewed =
        ExpectedFace().tick(QStringLiteral("20240106"), QStringLiteral("2345"), 7, Colon::Lime);
    const auto previewSeen = [&](const QImage& s) {
        const QString face = previewed.compare(s, kFaceTopLeft);
        return !face.isEmpty() ? face : invertedButton(s, plainButton);
    };
    mismatch = session_->waitForScreen(previewSeen, 5000);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("previewed: ") + mismatch));

    // Ticks go on meanwhile (twice a second): the moment, the lime colon and the sign stay past the ten seconds a
    // preview once lasted, well within its minute.
    QVERIFY(waitUntil([&] { return sinceNotches.elapsed() >= 12'000; }, 15'000, 250));
    const QImage later = session_->grabScreen();
    mismatch = previewSeen(later);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("still previewed: ") + mismatch));

    // Escape on the face (a click on it gives it the keyboard, and draws zone 1's flag): now again at once. The key
    // shows the keyboard's outline in the button, and the next press of the mouse takes it away: the button as it
    // was (pressed away from the first, which is no double-click). The pointer then leaves the face, so that no
    // tooltip covers it.
    QVERIFY(session_->click(kOverFace + kFaceTopLeft));
    QVERIFY(session_->key(QStringLiteral("Escape")));
    QVERIFY(session_->click(kOverFace + kFaceTopLeft + QPoint(40, 0)));
    QVERIFY(session_->mouseMove(kFaceTopLeft + QPoint(ExpectedFace::kWidth + 200, ExpectedFace::kHeight + 200)));
    const ExpectedFace nowClicked =
        ExpectedFace().flag(1).tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    mismatch = session_->waitForScreen(
        [&](const QImage& s) {
            const QString face = nowClicked.compare(s, kFaceTopLeft);
            if (!face.isEmpty())
                return face;
            return s.copy(kButtonInside).convertToFormat(QImage::Format_RGB32) == plainButton
                       ? QString()
                       : QStringLiteral("the button is not as before the preview");
        },
        5000);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("back to now: ") + mismatch));
}

QTEST_GUILESS_MAIN(PreviewTest)
#include "tst_e2e_preview.moc"
