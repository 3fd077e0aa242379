// The real program on a high-density screen (QT_SCALE_FACTOR): the face is enlarged by nearest neighbour, never
// blurred. At a whole factor f every face pixel is an exact f x f block of its own colour, lined up with the window;
// at a fractional one each face pixel takes one or two device pixels across and down, and every device pixel shows
// one face pixel unmixed. Presses land on the face pixel under the pointer, and the dialog grows with the factor.
//
// The program runs with TZ=UTC on a clock frozen at local 2024-01-07 09:05:30 (Sunday); zone 1 shows 00:05.
#include "E2eTest.h"
#include "FixtureSheets.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace e2e;

namespace {

// Which face column (or row) each device column (or row) of the face shows, read off a line of the face that
// holds nothing but face-sheet pixels (face row 2 across, face column 2 down), whose colours name their own
// coordinates. Index 0 is the first device pixel of the face on the screen.
struct Mapping {
    int firstDevice = 0; // screen coordinate of index 0
    std::vector<int> face;
    QString error;
};

Mapping mapAxis(const QImage& screen, QPoint origin, double factor, bool across)
{
    Mapping m;
    const int length = across ? ExpectedFace::kWidth : ExpectedFace::kHeight;
    const int start = across ? origin.x() : origin.y();
    const int end = start + int(std::lround(length * factor)); // exclusive
    const int limit = across ? screen.width() : screen.height();
    // The middle of the block of face pixel 2 on the other axis.
    const int other = (across ? origin.y() : origin.x()) + int(2.5 * factor);
    m.firstDevice = std::max(start, 0);
    for (int d = m.firstDevice; d < std::min(end, limit); ++d) {
        const QRgb c = across ? screen.pixel(d, other) : screen.pixel(other, d);
        const fixture::Origin o = fixture::decode(c | 0xFF000000);
        if (o.sheet != fixture::Face || (across ? o.y : o.x) != 2) {
            m.error = QStringLiteral("device %1 %2 shows #%3, no pixel of face %4 2")
                          .arg(across ? QStringLiteral("column") : QStringLiteral("row"))
                          .arg(d)
                          .arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                          .arg(across ? QStringLiteral("row") : QStringLiteral("column"));
            return m;
        }
        m.face.push_back(across ? o.x : o.y);
    }
    return m;
}

// Nearest-neighbour enlargement along one axis: the face pixels follow each other with none left out, each
// taking floor(f) or ceil(f) device pixels (a run cut by the screen's edge may be shorter), up to the last one.
// At a whole factor the blocks also line up with the window: device d shows face pixel (d - start) / f.
QString checkAxis(const Mapping& m, int start, double factor, int length, const char* axis)
{
    if (!m.error.isEmpty())
        return m.error;
    if (m.face.empty())
        return QStringLiteral("no %1 of the face on the screen").arg(QLatin1String(axis));
    const bool whole = factor == std::floor(factor);
    const int shortest = int(std::floor(factor));
    const int longest = int(std::ceil(factor));
    if (m.face.back() != length - 1)
        return QStringLiteral("the last device %1 shows face %1 %2, not %3")
            .arg(QLatin1String(axis))
            .arg(m.face.back())
            .arg(length - 1);
    if (m.firstDevice == start && m.face.front() != 0)
        return QStringLiteral("the first device %1 shows face %1 %2").arg(QLatin1String(axis)).arg(m.face.front());
    for (std::size_t i = 0; i < m.face.size(); ++i) {
        const int device = m.firstDevice + int(i);
        if (whole && m.face[i] != (device - start) / int(factor))
            return QStringLiteral("device %1 %2 shows face %1 %3, expected %4")
                .arg(QLatin1String(axis))
                .arg(device)
                .arg(m.face[i])
                .arg((device - start) / int(factor));
        if (i > 0 && m.face[i] != m.face[i - 1] && m.face[i] != m.face[i - 1] + 1)
            return QStringLiteral("device %1 %2 jumps from face %1 %3 to %4")
                .arg(QLatin1String(axis))
                .arg(device)
                .arg(m.face[i - 1])
                .arg(m.face[i]);
    }
    // Runs of equal face pixels; the first one may be cut by the screen's edge.
    for (std::size_t first = 0; first < m.face.size();) {
        std::size_t next = first;
        while (next < m.face.size() && m.face[next] == m.face[first])
            ++next;
        const int run = int(next - first);
        const bool cut = first == 0 && m.firstDevice != start;
        if (!cut && (run < shortest || run > longest))
            return QStringLiteral("face %1 %2 takes %3 device pixels")
                .arg(QLatin1String(axis))
                .arg(m.face[first])
                .arg(run);
        first = next;
    }
    return {};
}

// Every device pixel of the face must show, unmixed, the face pixel that the two mappings give it. Device pixels
// on or next to the tiny button (a widget of its own, drawn by the style) are skipped.
QString compareScaled(const QImage& screen, QPoint origin, double factor, const ExpectedFace& face)
{
    const Mapping across = mapAxis(screen, origin, factor, true);
    const Mapping down = mapAxis(screen, origin, factor, false);
    QString why = checkAxis(across, origin.x(), factor, ExpectedFace::kWidth, "column");
    if (why.isEmpty())
        why = checkAxis(down, origin.y(), factor, ExpectedFace::kHeight, "row");
    if (!why.isEmpty())
        return why;
    const QRectF buttonF(ExpectedFace::kButton.x() * factor, ExpectedFace::kButton.y() * factor,
                         ExpectedFace::kButton.width() * factor, ExpectedFace::kButton.height() * factor);
    const QRect button = buttonF.translated(origin).toAlignedRect().adjusted(-1, -1, 1, 1);
    int wrong = 0;
    QStringList examples;
    for (std::size_t j = 0; j < down.face.size(); ++j)
        for (std::size_t i = 0; i < across.face.size(); ++i) {
            const QPoint d(across.firstDevice + int(i), down.firstDevice + int(j));
            if (button.contains(d))
                continue;
            const QRgb got = screen.pixel(d);
            if (face.shows(across.face[i], down.face[j], got))
                continue;
            if (++wrong <= 4)
                examples << QStringLiteral("device (%1, %2) = face (%3, %4) shows #%5")
                                .arg(d.x())
                                .arg(d.y())
                                .arg(across.face[i])
                                .arg(down.face[j])
                                .arg(got & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    if (wrong == 0)
        return {};
    return QStringLiteral("%1 device pixels differ: %2").arg(wrong).arg(examples.join(QStringLiteral("; ")));
}

ExpectedFace zone1Face()
{
    return ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
}

} // namespace

class ScaleTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void faceIsSharp_data();
    void faceIsSharp();
    void pressSelectsFacePixelUnderPointer_data();
    void pressSelectsFacePixelUnderPointer();
    void dialogGrowsWithFactor();

private:
    // The clock running at a scale factor: the one already running when it has that factor.
    void ensureClock(double factor);
    QString pressAndWaitForFace(QPoint device, const ExpectedFace& face);

    double factor_ = 0;
    QPoint origin_; // device position of the face's top-left pixel on the screen
};

void ScaleTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void ScaleTest::cleanupTestCase()
{
    endSession();
}

void ScaleTest::ensureClock(double factor)
{
    if (clock_ && factor_ == factor && clock_->running())
        return;
    ClockProcess::Options options = clockOptions();
    options.extraEnvironment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(factor));
    factor_ = factor;
    QString why;
    const qulonglong window = startClock(options, &why);
    QVERIFY2(window != 0, qPrintable(why));
    const WindowGeometry g = session_->geometry(window);
    // The window stands at logical (0, -1): device (0, round(-f)) at any factor, the face's size times f.
    QCOMPARE(g.client.size(), QSize(int(std::lround(186 * factor)), int(std::lround(84 * factor))));
    QCOMPARE(g.client.x(), 0);
    QVERIFY2(std::abs(g.client.y() + factor) < 1.0, qPrintable(g.toString()));
    origin_ = g.client.topLeft();
}

QString ScaleTest::pressAndWaitForFace(QPoint device, const ExpectedFace& face)
{
    if (!session_->click(origin_ + device))
        return QStringLiteral("xdotool could not click");
    // The press only draws into the face image; the next tick presents it.
    return session_->waitForScreen([&](const QImage& s) { return compareScaled(s, origin_, factor_, face); });
}

void ScaleTest::faceIsSharp_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("2: 2 x 2 blocks") << 2.0;
    QTest::newRow("3: 3 x 3 blocks") << 3.0;
    QTest::newRow("1.5: blocks of 1 or 2, no blend") << 1.5;
    QTest::newRow("1.25: blocks of 1 or 2, no blend") << 1.25;
}

void ScaleTest::faceIsSharp()
{
    QFETCH(double, factor);
    ensureClock(factor);
    if (QTest::currentTestFailed())
        return;
    const ExpectedFace face = zone1Face();
    const QString mismatch =
        session_->waitForScreen([&](const QImage& s) { return compareScaled(s, origin_, factor, face); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void ScaleTest::pressSelectsFacePixelUnderPointer_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("zoneBefore"); // selected first, by a press on the middle of its mark
    QTest::addColumn<QPoint>("press");   // device pixels from the face's top-left corner
    QTest::addColumn<int>("zoneAfter");

    // Marks lie on face rows 62 to 78, 16 face columns each from x 5: zone 6 takes face columns 85 to 100.
    QTest::newRow("2: inside face (85, 70)") << 2.0 << 1 << QPoint(2 * 85 + 1, 2 * 70 + 1) << 6;
    QTest::newRow("2: first device pixel of face (85, 62)") << 2.0 << 1 << QPoint(170, 124) << 6;
    QTest::newRow("2: first device pixel of face (84, 78)") << 2.0 << 1 << QPoint(168, 156) << 5;
    QTest::newRow("2: face (85, 79), below the marks") << 2.0 << 7 << QPoint(170, 158) << 7;
    // At 1.5 a device pixel is two thirds of a face pixel. Qt's xcb platform hands the program positions rounded to
    // whole logical pixels, so a press counts for the face pixel nearest to it; these rows stay clear of halves.
    QTest::newRow("1.5: device 126 is face 84") << 1.5 << 1 << QPoint(126, 105) << 5;
    QTest::newRow("1.5: device 128 is face 85.3") << 1.5 << 1 << QPoint(128, 105) << 6;
    QTest::newRow("1.5: device row 93 is face row 62") << 1.5 << 1 << QPoint(128, 93) << 6;
    QTest::newRow("1.5: device row 92 is face row 61.3") << 1.5 << 8 << QPoint(128, 92) << 8;
    QTest::newRow("1.5: device row 117 is face row 78") << 1.5 << 1 << QPoint(128, 117) << 6;
    QTest::newRow("1.5: device row 119 is face row 79.3") << 1.5 << 9 << QPoint(128, 119) << 9;
}

void ScaleTest::pressSelectsFacePixelUnderPointer()
{
    QFETCH(double, factor);
    QFETCH(int, zoneBefore);
    QFETCH(QPoint, press);
    QFETCH(int, zoneAfter);

    ensureClock(factor);
    if (QTest::currentTestFailed())
        return;
    const QPointF markCentre(5 + 16 * (zoneBefore - 1) + 8.5, 70.5);
    QString mismatch = pressAndWaitForFace((markCentre * factor).toPoint(), faceOfZoneAtSundayMorning(zoneBefore));
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("selecting zone %1: %2").arg(zoneBefore).arg(mismatch)));
    mismatch = pressAndWaitForFace(press, faceOfZoneAtSundayMorning(zoneAfter));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The dialog is laid out in logical pixels: at factor 2 its 448 x 279 client area takes 896 x 558 device pixels.
void ScaleTest::dialogGrowsWithFactor()
{
    ensureClock(2.0);
    if (QTest::currentTestFailed())
        return;
    // The middle of the tiny button, face (164, 70).
    QVERIFY(session_->click(origin_ + QPoint(2 * 164, 2 * 70)));
    const qulonglong dialog = session_->waitForWindow(QStringLiteral("^使用法及び時計配置$"));
    QVERIFY2(dialog != 0, qPrintable(clock_->report()));
    QTRY_COMPARE_WITH_TIMEOUT(session_->geometry(dialog).client.size(), QSize(896, 558), kPatienceMs);
    if (const QByteArray dir = qgetenv("SEKAIDOKEI_SCREENSHOT_DIR"); !dir.isEmpty())
        session_->grabScreen().save(QString::fromLocal8Bit(dir) + QStringLiteral("/dialog-scale-2.png"));
}

QTEST_GUILESS_MAIN(ScaleTest)
#include "tst_e2e_scale.moc"
