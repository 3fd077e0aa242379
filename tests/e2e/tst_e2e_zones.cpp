// Picking a zone with the mouse on the real program: presses on the edges of the marks, just outside them, and with
// the right button, seen on the screen as the flag drawn and the time shown.
//
// The program runs with TZ=UTC on a clock frozen at local 2024-01-07 09:05:30 (Sunday), so every zone shows a fixed
// moment, worked out by hand from the zone offsets.
#include "E2eTest.h"

#include <QTest>

using namespace e2e;

class ZonesTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rightPressChangesNothing();
    void pressSelectsZoneAtMarkEdges_data();
    void pressSelectsZoneAtMarkEdges();

private:
    QString pressAndWaitForFace(QPoint facePoint, const ExpectedFace& face);
};

void ZonesTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
}

void ZonesTest::cleanupTestCase()
{
    endSession();
}

QString ZonesTest::pressAndWaitForFace(QPoint facePoint, const ExpectedFace& face)
{
    if (!session_->click(facePoint + kStartSpot))
        return QStringLiteral("xdotool could not click");
    // The press only draws into the face image; the next tick presents it.
    return session_->waitForScreen([&](const QImage& screen) { return face.compare(screen, kStartSpot); });
}

// Runs first, while no left press has drawn a flag yet.
void ZonesTest::rightPressChangesNothing()
{
    const ExpectedFace zone1NoFlag =
        ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    QString mismatch =
        session_->waitForScreen([&](const QImage& screen) { return zone1NoFlag.compare(screen, kStartSpot); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // A right press on the mark of zone 5: neither the zone nor the flag area may change. The press is surely
    // handled once the colon has changed colour twice after it, so watch the screen until then.
    QVERIFY(session_->click(ExpectedFace::markCentre(5) + kStartSpot, 3));
    // The press opens the clock's menu over the face; Escape closes it, having chosen nothing.
    QVERIFY(session_->key(QStringLiteral("Escape")));
    int changes = 0;
    QRgb lastColon = 0;
    const ScreenVerdict v = session_->waitForScreenVerdict([&](const QImage& screen) {
        const QString m = zone1NoFlag.compare(screen, kStartSpot);
        if (!m.isEmpty())
            return ScreenVerdict::failed(QStringLiteral("after a right press: ") + m);
        const QRgb colon = screen.pixel(QPoint(112, 38) + kStartSpot);
        if (lastColon != 0 && colon != lastColon)
            ++changes;
        lastColon = colon;
        return changes >= 2 ? ScreenVerdict::matched() : ScreenVerdict::notYet(QStringLiteral("colon unchanged"));
    });
    QVERIFY2(v.ok(), qPrintable(v.why));

    // The first left press anywhere draws the flag of the zone in force, zone 1, even off the marks.
    mismatch = pressAndWaitForFace(QPoint(30, 30), faceOfZoneAtSundayMorning(1));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void ZonesTest::pressSelectsZoneAtMarkEdges_data()
{
    QTest::addColumn<int>("zoneBefore"); // selected first, by a press on the middle of its mark
    QTest::addColumn<QPoint>("press");   // face coordinates
    QTest::addColumn<int>("zoneAfter");

    // Marks lie on rows 62 to 78, 16 columns each from x 5: zone z takes x 5 + 16(z - 1) to 20 + 16(z - 1).
    QTest::newRow("zone 1, left edge, top row") << 5 << QPoint(5, 62) << 1;
    QTest::newRow("zone 1, right edge, bottom row") << 5 << QPoint(20, 78) << 1;
    QTest::newRow("zone 2, left edge") << 1 << QPoint(21, 62) << 2;
    QTest::newRow("zone 3 differs from 2 only in its flag") << 2 << QPoint(37, 70) << 3;
    QTest::newRow("zone 4") << 1 << QPoint(68, 70) << 4;
    QTest::newRow("zone 5, right edge") << 1 << QPoint(84, 78) << 5;
    QTest::newRow("zone 6, left edge") << 1 << QPoint(85, 62) << 6;
    QTest::newRow("zone 7") << 1 << QPoint(101, 70) << 7;
    QTest::newRow("zone 8") << 1 << QPoint(132, 70) << 8;
    QTest::newRow("zone 9, right edge") << 1 << QPoint(148, 78) << 9;
    // Just off the strip: the zone stays, its flag is drawn again.
    QTest::newRow("left of the marks") << 7 << QPoint(4, 70) << 7;
    QTest::newRow("right of the marks") << 8 << QPoint(149, 70) << 8;
    QTest::newRow("above the marks") << 6 << QPoint(20, 61) << 6;
    QTest::newRow("below the marks") << 9 << QPoint(20, 79) << 9;
}

void ZonesTest::pressSelectsZoneAtMarkEdges()
{
    QFETCH(int, zoneBefore);
    QFETCH(QPoint, press);
    QFETCH(int, zoneAfter);

    QString mismatch = pressAndWaitForFace(ExpectedFace::markCentre(zoneBefore), faceOfZoneAtSundayMorning(zoneBefore));
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("selecting zone %1: %2").arg(zoneBefore).arg(mismatch)));
    mismatch = pressAndWaitForFace(press, faceOfZoneAtSundayMorning(zoneAfter));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_GUILESS_MAIN(ZonesTest)
#include "tst_e2e_zones.moc"
