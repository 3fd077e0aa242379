// Where the clock, the dialog and the message window stand on a screen: the corner positions, the window kept whole,
// the place after the screen's geometry changes, and a remembered place on today's monitors.
#include "model/ScreenPlacement.h"

#include <QTest>

// Checks window placement as pure arithmetic on rectangles: each data table lists screens, window
// sizes and anchors, and the test of the same name compares the top-left point the model returns.
// Two rules run through the tables: a window tied to a corner keeps its offset from that corner,
// and a dragged one moves only as far as it must to be whole. The last test joins two functions,
// feeding what placementOf remembers into restoredTopLeft and expecting the starting point back.
// The metatype declarations come first because QTest columns and QFETCH can carry these types only
// once they are declared.
Q_DECLARE_METATYPE(model::Anchor)
Q_DECLARE_METATYPE(model::FacePlacement)
Q_DECLARE_METATYPE(QList<model::Monitor>)

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: the _data slot fills the
    // table, then the test slot runs once for each row. Renaming one without the other breaks the
    // pair.
    void anchoredTopLeft_data();
    void anchoredTopLeft();
    void keepWhole_data();
    void keepWhole();
    void placeAfterScreenChange_data();
    void placeAfterScreenChange();
    void restoredTopLeft_data();
    void restoredTopLeft();
    void placementOfRestoresWhereItStood_data();
    void placementOfRestoresWhereItStood();
};

namespace {

// The expected points below are worked out by hand from these sizes, so changing one means
// recomputing its rows. The title bar adds 8 to the clock's width and 26 to its height.
const QSize kClock(186, 84);
const QSize kClockWithTitleBar(194, 110);
const QSize kDialog(448, 279);
const QSize kMessage(481, 47);

// Screens are given as origin and size. Here the pixel columns run from 0 to 1279, so a window
// touches the right edge when its x plus its width is 1280.
const QRect kSxga(0, 0, 1280, 1024);
const QRect kSvga(0, 0, 800, 600);

} // namespace

void ScreenPlacementTest::anchoredTopLeft_data()
{
    // The corner travels as an int and is cast back to Qt::Corner in the test.
    QTest::addColumn<int>("corner");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("top-left") << int(Qt::TopLeftCorner) << kSxga << kClock << QPoint(0, 0);
    // A right corner gives x = screen left + screen width - window width, here 0 + 1280 - 186 =
    // 1094. A bottom corner does the same with heights: 1024 - 84 = 940.
    QTest::newRow("top-right") << int(Qt::TopRightCorner) << kSxga << kClock << QPoint(1094, 0);
    QTest::newRow("bottom-left") << int(Qt::BottomLeftCorner) << kSxga << kClock << QPoint(0, 940);
    QTest::newRow("bottom-right") << int(Qt::BottomRightCorner) << kSxga << kClock << QPoint(1094, 940);
    // The larger frame starts further in, so that its far edges still meet the screen's: 1280 -
    // 194 = 1086 and 1024 - 110 = 914.
    QTest::newRow("bottom-right, title bar shown")
        << int(Qt::BottomRightCorner) << kSxga << kClockWithTitleBar << QPoint(1086, 914);
    // The screen's own origin counts: 1280 + 800 - 186 = 1894. Code that used the width alone
    // would give 614, a point on the neighbouring screen.
    QTest::newRow("top-right, screen right of another")
        << int(Qt::TopRightCorner) << QRect(1280, 0, 800, 600) << kClock << QPoint(1894, 0);
    // The bottom edge of this screen lies at -768 + 768 = 0, so the clock's top is at -84.
    // Negative coordinates are ordinary places here, not errors.
    QTest::newRow("bottom-left, screen above and left of the origin")
        << int(Qt::BottomLeftCorner) << QRect(-1024, -768, 1024, 768) << kClock << QPoint(-1024, -84);
}

void ScreenPlacementTest::anchoredTopLeft()
{
    QFETCH(int, corner);
    QFETCH(QRect, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, topLeft);
    QCOMPARE(model::anchoredTopLeft(Qt::Corner(corner), screen, window), topLeft);
}

void ScreenPlacementTest::keepWhole_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("dialog inside: stays") << kSxga << QRect(QPoint(400, 300), kDialog) << QPoint(400, 300);
    // The largest position that is still whole: 832 + 448 = 1280 and 745 + 279 = 1024. With the
    // next row, one pixel further, it pins the limit from both sides.
    QTest::newRow("dialog on the right and bottom edges: stays")
        << kSxga << QRect(QPoint(832, 745), kDialog) << QPoint(832, 745);
    QTest::newRow("dialog a pixel over the right and bottom edges")
        << kSxga << QRect(QPoint(833, 746), kDialog) << QPoint(832, 745);
    QTest::newRow("dialog above and left of the screen") << kSxga << QRect(QPoint(-5, -7), kDialog) << QPoint(0, 0);
    // Each axis is corrected by itself: y falls from 580 to 600 - 47 = 553, while x is within
    // limits and stays 1300.
    QTest::newRow("message below a screen right of another")
        << QRect(1280, 0, 800, 600) << QRect(QPoint(1300, 580), kMessage) << QPoint(1300, 553);
    QTest::newRow("message left of a screen right of another")
        << QRect(1280, 0, 800, 600) << QRect(QPoint(900, 100), kMessage) << QPoint(1280, 100);
    // A window 481 wide cannot fit in 400. Aligning right edges would give x = -81 and hide its
    // start, so the left edge wins; y still fits and stays 100.
    QTest::newRow("message wider than the screen: left edges meet")
        << QRect(0, 0, 400, 300) << QRect(QPoint(100, 100), kMessage) << QPoint(0, 100);
    QTest::newRow("dialog larger both ways, screen left of and above the origin")
        << QRect(-400, -300, 400, 200) << QRect(QPoint(0, 0), kDialog) << QPoint(-400, -300);
    // keepWhole pulls even this one pixel back, whereas an anchored clock keeps the same offset in
    // the tables that follow.
    QTest::newRow("clock a pixel above the screen") << kSxga << QRect(QPoint(0, -1), kClock) << QPoint(0, 0);
    // A default QRect is empty and stands for no screen. Clamping to it would drag the window to
    // the origin, so the position comes back unchanged.
    QTest::newRow("no screen: stays") << QRect() << QRect(QPoint(5000, -900), kDialog) << QPoint(5000, -900);
}

void ScreenPlacementTest::keepWhole()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    QFETCH(QPoint, topLeft);
    QCOMPARE(model::keepWhole(window, screen), topLeft);
}

void ScreenPlacementTest::placeAfterScreenChange_data()
{
    QTest::addColumn<model::Anchor>("anchor");
    QTest::addColumn<QRect>("oldScreen");
    QTest::addColumn<QRect>("newScreen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("topLeft");

    // An empty anchor marks a window that was dragged and belongs to no corner.
    const model::Anchor none;
    const model::Anchor topLeft = Qt::TopLeftCorner;
    const model::Anchor topRight = Qt::TopRightCorner;
    const model::Anchor bottomLeft = Qt::BottomLeftCorner;
    const model::Anchor bottomRight = Qt::BottomRightCorner;
    // One pixel above the screen's top edge, so its offset from the top-left corner is (0, -1).
    // Rows using it show whether that offset survives a move.
    const QRect start(QPoint(0, -1), kClock);

    // Nothing moves while the geometry stays, not even a window that is not whole.
    QTest::newRow("same screen, start") << topLeft << kSxga << kSxga << start << QPoint(0, -1);
    QTest::newRow("same screen, dragged partly off")
        << none << kSxga << kSxga << QRect(QPoint(-50, 1000), kClock) << QPoint(-50, 1000);
    // The bottom-right position here would be (1894, 516). The window stands elsewhere, and with
    // equal geometries it must not be snapped to its corner.
    QTest::newRow("same screen with an origin, bottom-right off its corner")
        << bottomRight << QRect(1280, 0, 800, 600) << QRect(1280, 0, 800, 600) << QRect(QPoint(1700, 400), kClock)
        << QPoint(1700, 400);

    // Anchored: the corner of the new screen, at the same offset.
    QTest::newRow("start, smaller") << topLeft << kSxga << kSvga << start << QPoint(0, -1);
    QTest::newRow("start, onto a screen right of another")
        << topLeft << kSxga << QRect(1280, 0, 1920, 1080) << start << QPoint(1280, -1);
    // The offset is measured from the old screen's origin: 49 - 50 = -1. Added to the new origin
    // it gives (0, -1); the absolute position (100, 49) plays no part.
    QTest::newRow("start, from a screen with an origin to one without")
        << topLeft << QRect(100, 50, 1280, 1024) << kSvga << QRect(QPoint(100, 49), kClock) << QPoint(0, -1);
    QTest::newRow("top-right, smaller") << topRight << kSxga << kSvga << QRect(QPoint(1094, 0), kClock)
                                        << QPoint(614, 0);
    QTest::newRow("bottom-left, smaller")
        << bottomLeft << kSxga << kSvga << QRect(QPoint(0, 940), kClock) << QPoint(0, 516);
    QTest::newRow("bottom-right, smaller")
        << bottomRight << kSxga << kSvga << QRect(QPoint(1094, 940), kClock) << QPoint(614, 516);
    // A corner is followed outwards too: 1920 - 186 = 1734 and 1080 - 84 = 996. Merely keeping the
    // window whole would have left it at (614, 516).
    QTest::newRow("bottom-right, larger")
        << bottomRight << kSvga << QRect(0, 0, 1920, 1080) << QRect(QPoint(614, 516), kClock) << QPoint(1734, 996);
    QTest::newRow("bottom-right, title bar shown, smaller")
        << bottomRight << kSxga << kSvga << QRect(QPoint(1086, 914), kClockWithTitleBar) << QPoint(606, 490);
    // The right and bottom edges of the new screen are both at 0, so the corner position is simply
    // minus the clock's size.
    QTest::newRow("bottom-right, onto a screen left of and above the origin")
        << bottomRight << kSxga << QRect(-1024, -768, 1024, 768) << QRect(QPoint(1094, 940), kClock)
        << QPoint(-186, -84);
    QTest::newRow("top-right, onto a screen with an origin")
        << topRight << kSxga << QRect(1280, 200, 800, 600) << QRect(QPoint(1094, 0), kClock) << QPoint(1894, 200);
    // The corner alone would give 50 + 160 - 186 = 24 and 20 + 60 - 84 = -4, both before the
    // screen's origin, so the window falls back to that origin.
    QTest::newRow("bottom-right, smaller than the window: top-left edges meet")
        << bottomRight << kSxga << QRect(50, 20, 160, 60) << QRect(QPoint(1094, 940), kClock) << QPoint(50, 20);
    // Only the height is too small: y would be 70 - 84 = -14 and becomes 0, while x keeps its
    // corner value 800 - 186 = 614.
    QTest::newRow("bottom-right, lower than the window: top edges meet")
        << bottomRight << kSxga << QRect(0, 0, 800, 70) << QRect(QPoint(1094, 940), kClock) << QPoint(614, 0);

    // Dragged: moved just enough to be whole.
    QTest::newRow("dragged, whole on the smaller screen: stays")
        << none << kSxga << kSvga << QRect(QPoint(300, 200), kClock) << QPoint(300, 200);
    QTest::newRow("dragged, on the smaller screen's corner: stays")
        << none << kSxga << kSvga << QRect(QPoint(614, 516), kClock) << QPoint(614, 516);
    QTest::newRow("dragged, a pixel past the smaller screen's corner")
        << none << kSxga << kSvga << QRect(QPoint(615, 517), kClock) << QPoint(614, 516);
    QTest::newRow("dragged, past the smaller screen's right edge")
        << none << kSxga << kSvga << QRect(QPoint(1000, 100), kClock) << QPoint(614, 100);
    // The same rectangle as in the anchored rows, but without an anchor the pixel above the edge
    // is no offset to keep, so y becomes 0.
    QTest::newRow("dragged, the start spot on a smaller screen") << none << kSxga << kSvga << start << QPoint(0, 0);
    QTest::newRow("dragged, left of a screen right of another")
        << none << kSxga << QRect(1280, 0, 800, 600) << QRect(QPoint(100, 100), kClock) << QPoint(1280, 100);
    QTest::newRow("dragged, onto a screen left of and above the origin")
        << none << kSxga << QRect(-800, -600, 800, 600) << QRect(QPoint(100, 100), kClock) << QPoint(-186, -84);
    QTest::newRow("dragged, larger than the screen: top-left edges meet")
        << none << kSxga << QRect(10, 20, 160, 60) << QRect(QPoint(500, 500), kClock) << QPoint(10, 20);

    // No screen to place against.
    QTest::newRow("screen gone: stays") << bottomRight << kSxga << QRect() << QRect(QPoint(1094, 940), kClock)
                                        << QPoint(1094, 940);
    // With no old screen there is nothing to measure an offset from, so the anchor cannot be used
    // and the window is only made whole: y goes from -1 to 0.
    QTest::newRow("from no screen, anchored: kept whole") << topLeft << QRect() << kSvga << start << QPoint(0, 0);
}

void ScreenPlacementTest::placeAfterScreenChange()
{
    QFETCH(model::Anchor, anchor);
    QFETCH(QRect, oldScreen);
    QFETCH(QRect, newScreen);
    QFETCH(QRect, window);
    QFETCH(QPoint, topLeft);
    QCOMPARE(model::placeAfterScreenChange(anchor, oldScreen, newScreen, window), topLeft);
}

namespace {

// Builds a remembered corner place. The offset is added to the top-left point that the corner
// gives for the window's current size; an empty name or rectangle means that this part of the
// monitor was not remembered.
model::FacePlacement inCorner(Qt::Corner corner, const QPoint& offset, const QString& monitorName,
                              const QRect& monitorGeometry)
{
    model::FacePlacement placement;
    placement.corner = corner;
    placement.offset = offset;
    placement.monitor = {monitorName, monitorGeometry};
    return placement;
}

// Builds a remembered dragged place, with an absolute position and no monitor. The reset makes
// sure no corner is set, since a corner would select the other way of restoring.
model::FacePlacement dragged(const QPoint& position)
{
    model::FacePlacement placement;
    placement.corner.reset();
    placement.position = position;
    return placement;
}

// A laptop with a monitor to its right; the monitor is the primary.
const QRect kLaptop(0, 0, 1366, 768);
// The monitors touch at x = 1366, and this one is 312 pixels taller. Rows below use both the seam
// and the strip beneath the laptop that belongs to no monitor.
const QRect kExternal(1366, 0, 1920, 1080);
const QList<model::Monitor> kTwoMonitors{{QStringLiteral("eDP-1"), kLaptop}, {QStringLiteral("HDMI-1"), kExternal}};

} // namespace

void ScreenPlacementTest::restoredTopLeft_data()
{
    QTest::addColumn<model::FacePlacement>("placement");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QList<model::Monitor>>("monitors");
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<QPoint>("topLeft");

    const QList<model::Monitor> sxgaOnly{{QStringLiteral("VGA-1"), kSxga}};
    const QList<model::Monitor> laptopOnly{{QStringLiteral("eDP-1"), kLaptop}};

    QTest::newRow("start spot, one monitor")
        << inCorner(Qt::TopLeftCorner, QPoint(0, -1), {}, {}) << kClock << sxgaOnly << kSxga << QPoint(0, -1);
    // With neither name nor geometry remembered, the primary is the one to use: its origin (1366,
    // 0) plus the offset (0, -1).
    QTest::newRow("start spot, primary right of another") << inCorner(Qt::TopLeftCorner, QPoint(0, -1), {}, {})
                                                          << kClock << kTwoMonitors << kExternal << QPoint(1366, -1);
    QTest::newRow("bottom-right of the monitor of that name")
        << inCorner(Qt::BottomRightCorner, {}, QStringLiteral("eDP-1"), kLaptop) << kClock << kTwoMonitors << kExternal
        << QPoint(1180, 684);
    // The name finds the monitor and today's geometry places the window: 1366 - 186 = 1180 and 768
    // - 84 = 684. The remembered 1920 by 1200 must not enter the sum.
    QTest::newRow("the monitor of that name has another resolution: its corner")
        << inCorner(Qt::BottomRightCorner, {}, QStringLiteral("eDP-1"), QRect(0, 0, 1920, 1200)) << kClock
        << kTwoMonitors << kExternal << QPoint(1180, 684);
    // Second choice after the name: a monitor with exactly the remembered geometry. The primary is
    // the other one, so falling through to it too early would show as a wrong x.
    QTest::newRow("name gone, geometry still there: that monitor")
        << inCorner(Qt::TopRightCorner, {}, QStringLiteral("DP-3"), kLaptop) << kClock << kTwoMonitors << kExternal
        << QPoint(1180, 0);
    QTest::newRow("no name remembered: by geometry")
        << inCorner(Qt::BottomLeftCorner, {}, {}, kLaptop) << kClock << kTwoMonitors << kExternal << QPoint(0, 684);
    QTest::newRow("monitor gone: the primary, same corner")
        << inCorner(Qt::BottomRightCorner, {}, QStringLiteral("HDMI-1"), kExternal) << kClock << laptopOnly << kLaptop
        << QPoint(1180, 684);
    // A title bar shown after the corner was taken grew the frame past the monitor's edges: back whole.
    QTest::newRow("title bar shown past the edges: back whole")
        << inCorner(Qt::BottomRightCorner, QPoint(8, 26), QStringLiteral("HDMI-1"), kExternal) << kClockWithTitleBar
        << kTwoMonitors << kLaptop << QPoint(3092, 970);
    // Offsets that would leave a sliver of the face on the monitor: back whole on it.
    QTest::newRow("top-left, almost off above and left: whole")
        << inCorner(Qt::TopLeftCorner, QPoint(-185, -83), {}, kSxga) << kClock << sxgaOnly << kSxga << QPoint(0, 0);
    // The offset leaves a single pixel of the clock on the screen: 1094 + 185 = 1279 and 940 + 83
    // = 1023.
    QTest::newRow("bottom-right, almost off below and right: whole")
        << inCorner(Qt::BottomRightCorner, QPoint(185, 83), {}, kSxga) << kClock << sxgaOnly << kSxga
        << QPoint(1094, 940);
    // 1180 + 185 = 1365 is the laptop's last pixel column, so nearly all of the clock would lie on
    // the right monitor. The remembered monitor still decides, and y keeps its offset of 10.
    QTest::newRow("top-right of the left monitor, almost onto the right one: whole on the left")
        << inCorner(Qt::TopRightCorner, QPoint(185, 10), QStringLiteral("eDP-1"), kLaptop) << kClock << kTwoMonitors
        << kExternal << QPoint(1180, 10);
    QTest::newRow("bottom-left, a pixel past the left edge: whole")
        << inCorner(Qt::BottomLeftCorner, QPoint(-1, 0), QStringLiteral("eDP-1"), kLaptop) << kClock << kTwoMonitors
        << kExternal << QPoint(0, 684);
    // The name wins over a geometry that another monitor has now.
    QTest::newRow("start spot on the named monitor, not the one of its old geometry")
        << inCorner(Qt::TopLeftCorner, QPoint(0, -1), QStringLiteral("eDP-1"), kExternal) << kClock << kTwoMonitors
        << kExternal << QPoint(0, -1);
    QTest::newRow("start spot on a named monitor that is not the primary")
        << inCorner(Qt::TopLeftCorner, QPoint(0, -1), QStringLiteral("eDP-1"), kLaptop) << kClock << kTwoMonitors
        << kExternal << QPoint(0, -1);
    // The name alone is enough to find a monitor. Its corner would give (24, -4) for this clock,
    // which is brought back to the monitor's origin.
    QTest::newRow("corner of a monitor smaller than the window: top-left edges meet")
        << inCorner(Qt::BottomRightCorner, {}, QStringLiteral("tiny"), {}) << kClock
        << QList<model::Monitor>{{QStringLiteral("tiny"), QRect(50, 20, 160, 60)}} << QRect(50, 20, 160, 60)
        << QPoint(50, 20);

    QTest::newRow("dragged, whole on a monitor: stays")
        << dragged(QPoint(2000, 500)) << kClock << kTwoMonitors << kLaptop << QPoint(2000, 500);
    // The clock spans x from 1300 to 1485: 66 columns on the laptop and 120 on the external
    // monitor, which therefore takes it although the laptop is the primary.
    QTest::newRow("dragged across two monitors: whole on the one with more of it")
        << dragged(QPoint(1300, 100)) << kClock << kTwoMonitors << kLaptop << QPoint(1366, 100);
    // The opposite split, 116 columns on the left and 70 on the right, again with the primary on
    // the losing side.
    QTest::newRow("dragged, mostly on the left one: whole there")
        << dragged(QPoint(1250, 100)) << kClock << kTwoMonitors << kExternal << QPoint(1180, 100);
    // At y = 900 the laptop has already ended at 768, so only the part from x = 1366 on touches a
    // monitor. The clock moves right and keeps its height.
    QTest::newRow("dragged below the shorter monitor: onto the one it touches")
        << dragged(QPoint(1300, 900)) << kClock << kTwoMonitors << kLaptop << QPoint(1366, 900);
    // No monitor overlaps the remembered position, so the primary is used and both axes are
    // clamped to its far edges.
    QTest::newRow("dragged onto a monitor that is gone: whole on the primary")
        << dragged(QPoint(2500, 900)) << kClock << laptopOnly << kLaptop << QPoint(1180, 684);
    QTest::newRow("dragged above every monitor: whole on the primary")
        << dragged(QPoint(-300, -400)) << kClock << kTwoMonitors << kExternal << QPoint(1366, 0);
    QTest::newRow("no monitor at all: stays")
        << dragged(QPoint(2500, 900)) << kClock << QList<model::Monitor>() << QRect() << QPoint(2500, 900);
}

void ScreenPlacementTest::restoredTopLeft()
{
    QFETCH(model::FacePlacement, placement);
    QFETCH(QSize, window);
    QFETCH(QList<model::Monitor>, monitors);
    QFETCH(QRect, primary);
    QFETCH(QPoint, topLeft);
    QCOMPARE(model::restoredTopLeft(placement, window, monitors, primary), topLeft);
}

// What placementOf remembers puts the window back where it stood, on the same monitors.
void ScreenPlacementTest::placementOfRestoresWhereItStood_data()
{
    QTest::addColumn<model::Anchor>("anchor");
    QTest::addColumn<QRect>("window");
    // An index into kTwoMonitors: 0 is the laptop, 1 the external monitor.
    QTest::addColumn<int>("monitor");

    QTest::newRow("start spot on the laptop") << model::Anchor(Qt::TopLeftCorner) << QRect(QPoint(0, -1), kClock) << 0;
    // The external monitor's right edge is at 1366 + 1920 = 3286, and 3286 - 186 = 3100, so the
    // offset to remember is zero.
    QTest::newRow("top-right of the right monitor")
        << model::Anchor(Qt::TopRightCorner) << QRect(QPoint(3100, 0), kClock) << 1;
    // Exactly in the corner for the larger frame, since 1080 - 110 = 970. Measuring with the plain
    // clock's height would leave an offset.
    QTest::newRow("bottom-left with a title bar")
        << model::Anchor(Qt::BottomLeftCorner) << QRect(QPoint(1366, 970), kClockWithTitleBar) << 1;
    QTest::newRow("dragged") << model::Anchor() << QRect(QPoint(700, 300), kClock) << 0;
}

void ScreenPlacementTest::placementOfRestoresWhereItStood()
{
    QFETCH(model::Anchor, anchor);
    QFETCH(QRect, window);
    QFETCH(int, monitor);
    // The placement is taken on the monitor the window stands on, then restored with the same size
    // and the same list, so a difference in the result comes from these two functions disagreeing.
    const model::FacePlacement placement = model::placementOf(anchor, window, kTwoMonitors[monitor]);
    QCOMPARE(placement.corner, anchor);
    // The primary is the other monitor, so a corner restored against the primary would show.
    const QRect primary = kTwoMonitors[1 - monitor].geometry;
    QCOMPARE(model::restoredTopLeft(placement, window.size(), kTwoMonitors, primary), window.topLeft());
}

// The guiless main creates no GUI application, so the tests need no display; the screens are only
// the rectangles in the tables.
QTEST_GUILESS_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
