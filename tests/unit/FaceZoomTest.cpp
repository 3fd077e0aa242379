// The zoomed face: which face pixel a position on it points at, and so which zone's mark a click on the zoomed face
// selects, at each size.
#include "model/FaceZoom.h"
#include "model/Zones.h"

#include <QTest>

// Checks the arithmetic between a zoomed face and its unzoomed pixels. A percentage becomes a
// whole factor, a position divided by that factor becomes a face pixel, and the face pixel is
// looked up among the marks. The last slot chains the two steps in the order a click needs them:
// zoneAt works in face pixels, so facePixelAt must come first. Each slot takes its rows from the
// _data slot of the same name.
class FaceZoomTest : public QObject {
    Q_OBJECT

private slots:
    void factor_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("factor");
        QTest::newRow("100") << 100 << 1;
        QTest::newRow("200") << 200 << 2;
        QTest::newRow("300") << 300 << 3;
        QTest::newRow("400") << 400 << 4;
        // Each face pixel becomes a block of whole pixels, so 2.5 is cut to 2.
        QTest::newRow("250: the multiple below") << 250 << 2;
        // 50 / 100 in whole numbers would be 0, which is no size at all; the result is raised to
        // 1.
        QTest::newRow("50: never below one") << 50 << 1;
    }
    void factor()
    {
        QFETCH(int, percent);
        QFETCH(int, factor);
        QCOMPARE(model::zoomFactor(percent), factor);
    }

    void facePixel_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("1: as given") << 17.0 << 5.0 << 1 << QPoint(17, 5);
        // Cut down, not rounded: 17.9 is still within pixel 17.
        QTest::newRow("1: a fraction floors") << 17.9 << 5.5 << 1 << QPoint(17, 5);
        QTest::newRow("2: a block's first pixel") << 34.0 << 10.0 << 2 << QPoint(17, 5);
        // 35 / 2 = 17.5 and 11 / 2 = 5.5 floor to the same pixel as 34 and 10 do.
        QTest::newRow("2: a block's last pixel") << 35.0 << 11.0 << 2 << QPoint(17, 5);
        QTest::newRow("2: the next block") << 36.0 << 12.0 << 2 << QPoint(18, 6);
        QTest::newRow("3: last pixel of the first block") << 2.0 << 2.0 << 3 << QPoint(0, 0);
        // Pixel 185 covers 740 to 743, and row 83 covers 332 to 335.
        QTest::newRow("4: the face's last pixel") << 743.0 << 335.0 << 4 << QPoint(185, 83);
        // -0.25 must floor to -1. Cutting toward zero would give 0 and put a position outside the
        // face on its first column.
        QTest::newRow("4: beyond the left edge") << -1.0 << 0.0 << 4 << QPoint(-1, 0);
    }
    void facePixel()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, factor);
        QFETCH(QPoint, pixel);
        QCOMPARE(model::facePixelAt(x, y, factor), pixel);
    }

    void markUnderAZoomedClick_data()
    {
        // The marks stand in columns 16 wide from x 5 to 148, y 62 to 78, in face pixels.
        QTest::addColumn<int>("x"); // on the zoomed face
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("zone");
        QTest::newRow("x2: the first mark's first block") << 10 << 124 << 2 << 1;
        // 9 / 2 floors to 4, one left of the first mark at 5; zone 0 means no mark.
        QTest::newRow("x2: left of it") << 9 << 124 << 2 << 0;
        QTest::newRow("x2: above it") << 10 << 123 << 2 << 0;
        // 446 / 3 floors to 148 and 236 / 3 to 78, the last column and row of the marks; 447 / 3
        // is 149, already past them.
        QTest::newRow("x3: the last mark's last block") << 446 << 236 << 3 << 9;
        QTest::newRow("x3: right of it") << 447 << 236 << 3 << 0;
        // Mark 2 covers face columns 21 to 36: 147 / 4 floors to 36, while 148 / 4 is 37, where
        // mark 3 begins.
        QTest::newRow("x4: last pixel of mark 2") << 147 << 280 << 4 << 2;
        QTest::newRow("x4: first pixel of mark 3") << 148 << 280 << 4 << 3;
        // (37, 70) is on mark 3 unzoomed, but at factor 4 it points at (9, 17), far above the
        // marks. A lookup that forgot to divide would fail here.
        QTest::newRow("x4: the unzoomed place of mark 3 is no mark") << 37 << 70 << 4 << 0;
    }
    void markUnderAZoomedClick()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, factor);
        QFETCH(int, zone);
        const QPoint p = model::facePixelAt(x, y, factor);
        QCOMPARE(model::zoneAt(p.x(), p.y()), zone);
    }
};

QTEST_GUILESS_MAIN(FaceZoomTest)
#include "FaceZoomTest.moc"
