// Where the faces that follow the first face stand: a column from the first face's corner (down from a top corner, up
// from a bottom one), then the next column beside it, faces of other sizes making room, faces in the way passed over,
// and the overlapping places once the monitor is full.
#include "model/FaceColumns.h"

#include <QStringList>
#include <QTest>

#include <cstdlib>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(std::vector<QSize>)
Q_DECLARE_METATYPE(std::vector<QRect>)
Q_DECLARE_METATYPE(std::vector<QPoint>)
Q_DECLARE_METATYPE(model::Anchor)

namespace {

const QSize kFace(186, 84);
const QSize kDouble(372, 168);
constexpr int kTitleBar = 22;
const QRect kScreen(0, 0, 1024, 768);
const std::vector<QRect> kNone;

std::vector<QSize> faces(int count, QSize size = kFace)
{
    return std::vector<QSize>(std::size_t(count), size);
}

QString rectsText(const std::vector<QRect>& rects)
{
    QStringList parts;
    for (const QRect& r : rects)
        parts << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(QStringLiteral("; "));
}

} // namespace

class FaceColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void columnPositions_data();
    void columnPositions();
    void overlappingPlace_data();
    void overlappingPlace();
    void addedFacesStayInOrder_data();
    void addedFacesStayInOrder();
};

void FaceColumnsTest::columnPositions_data()
{
    QTest::addColumn<model::Anchor>("corner"); // of the first face; none: dragged
    QTest::addColumn<QRect>("first");
    QTest::addColumn<std::vector<QSize>>("sizes");
    QTest::addColumn<std::vector<QRect>>("others");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<std::vector<QPoint>>("expected");
    const model::Anchor topLeft = Qt::TopLeftCorner;
    const model::Anchor topRight = Qt::TopRightCorner;
    const model::Anchor bottomLeft = Qt::BottomLeftCorner;
    const model::Anchor bottomRight = Qt::BottomRightCorner;
    const QRect startSpot(QPoint(0, -1), kFace);
    const QRect shortScreen(0, 0, 1024, 300); // three faces high

    QTest::newRow("top left: down the column")
        << topLeft << startSpot << faces(3) << kNone << kScreen << std::vector<QPoint>{{0, 83}, {0, 167}, {0, 251}};
    // Never an L: the column is filled before the next one starts, in line with the first face's top, but whole on
    // the monitor where the first face stands a line above it.
    QTest::newRow("top left: the next column beside a full one, from the top")
        << topLeft << startSpot << faces(4) << kNone << shortScreen
        << std::vector<QPoint>{{0, 83}, {0, 167}, {186, 0}, {186, 84}};
    QTest::newRow("bottom left: up the column") << bottomLeft << QRect(QPoint(0, 684), kFace) << faces(2) << kNone
                                                << kScreen << std::vector<QPoint>{{0, 600}, {0, 516}};
    QTest::newRow("bottom right: up, then the next column left of it, from the bottom")
        << bottomRight << QRect(QPoint(838, 216), kFace) << faces(3) << kNone << shortScreen
        << std::vector<QPoint>{{838, 132}, {838, 48}, {652, 216}};
    // A titled first face is wider and taller: the next face below its frame, right edges in line.
    QTest::newRow("top right, titled first face: right edges in line")
        << topRight << QRect(836, 0, 188, 108) << faces(1) << kNone << kScreen << std::vector<QPoint>{{838, 108}};
    QTest::newRow("first face at 200 %: the column starts below it")
        << topLeft << QRect(QPoint(0, -1), kDouble) << faces(2) << kNone << kScreen
        << std::vector<QPoint>{{0, 167}, {0, 251}};
    QTest::newRow("a face at 200 % in the column: the next one below it")
        << topLeft << startSpot << std::vector<QSize>{kDouble, kFace} << kNone << kScreen
        << std::vector<QPoint>{{0, 83}, {0, 251}};
    QTest::newRow("bottom left, a face at 200 %: the next one above it")
        << bottomLeft << QRect(QPoint(0, 684), kFace) << std::vector<QSize>{kDouble, kFace} << kNone << kScreen
        << std::vector<QPoint>{{0, 516}, {0, 432}};
    // The next column clears the widest face of the one before.
    QTest::newRow("a face at 200 % widens its column")
        << topLeft << startSpot << std::vector<QSize>{kDouble, kFace, kFace} << kNone << shortScreen
        << std::vector<QPoint>{{0, 83}, {372, 0}, {372, 84}};
    QTest::newRow("a dragged face in the way is passed over")
        << topLeft << startSpot << faces(2) << std::vector<QRect>{QRect(QPoint(100, 150), kFace)} << kScreen
        << std::vector<QPoint>{{0, 234}, {0, 318}};
    QTest::newRow("a face in the lower corner ends the column")
        << topLeft << startSpot << faces(4) << std::vector<QRect>{QRect(QPoint(0, 316), kFace)}
        << QRect(0, 0, 1024, 400) << std::vector<QPoint>{{0, 83}, {0, 167}, {186, 0}, {186, 84}};
    // A dragged first face: the way from the quarter of the monitor its middle is in.
    QTest::newRow("dragged first face in the lower right quarter: up, columns leftwards")
        << model::Anchor() << QRect(QPoint(700, 500), kFace) << faces(1) << kNone << kScreen
        << std::vector<QPoint>{{700, 416}};
    QTest::newRow("dragged first face in the upper left quarter: down")
        << model::Anchor() << QRect(QPoint(300, 200), kFace) << faces(1) << kNone << kScreen
        << std::vector<QPoint>{{300, 284}};
    QTest::newRow("first face partly off the monitor: the column kept on it")
        << model::Anchor() << QRect(QPoint(-50, 300), kFace) << faces(1) << kNone << kScreen
        << std::vector<QPoint>{{0, 384}};
    QTest::newRow("right monitor") << topRight << QRect(QPoint(1862, 0), kFace) << faces(1) << kNone
                                   << QRect(1024, 0, 1024, 768) << std::vector<QPoint>{{1862, 84}};
    // No column beside left: overlapping, a title bar's height away from the corner.
    QTest::newRow("no room: a title bar's height down and right")
        << topLeft << QRect(QPoint(0, 0), kFace) << faces(1) << kNone << QRect(0, 0, 240, 120)
        << std::vector<QPoint>{{22, 22}};
    QTest::newRow("no room, that place taken: one more step")
        << topLeft << QRect(QPoint(0, 0), kFace) << faces(1) << std::vector<QRect>{QRect(QPoint(22, 22), kFace)}
        << QRect(0, 0, 300, 160) << std::vector<QPoint>{{44, 44}};
    QTest::newRow("bottom right, no room: up and left")
        << bottomRight << QRect(QPoint(54, 36), kFace) << faces(1) << kNone << QRect(0, 0, 240, 120)
        << std::vector<QPoint>{{32, 14}};
}

void FaceColumnsTest::columnPositions()
{
    QFETCH(model::Anchor, corner);
    QFETCH(QRect, first);
    QFETCH(std::vector<QSize>, sizes);
    QFETCH(std::vector<QRect>, others);
    QFETCH(QRect, monitor);
    QFETCH(std::vector<QPoint>, expected);
    QCOMPARE(model::columnPositions(model::columnStart(corner, first, monitor), sizes, others, monitor, kTitleBar),
             expected);
}

void FaceColumnsTest::overlappingPlace_data()
{
    QTest::addColumn<QRect>("from");
    QTest::addColumn<std::vector<QRect>>("others");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("a title bar's height down and right")
        << QRect(QPoint(0, 0), kFace) << kNone << QRect(0, 0, 240, 120) << QPoint(22, 22);
    QTest::newRow("that place taken: one more step")
        << QRect(QPoint(0, 0), kFace) << std::vector<QRect>{QRect(QPoint(22, 22), kFace)} << QRect(0, 0, 300, 160)
        << QPoint(44, 44);
    QTest::newRow("no room down and right: row by row")
        << QRect(QPoint(54, 36), kFace) << std::vector<QRect>{QRect(QPoint(0, 0), kFace)} << QRect(0, 0, 240, 120)
        << QPoint(22, 0);
}

void FaceColumnsTest::overlappingPlace()
{
    QFETCH(QRect, from);
    QFETCH(std::vector<QRect>, others);
    QFETCH(QRect, monitor);
    QFETCH(QPoint, expected);
    std::vector<QRect> faces = others;
    faces.push_back(from);
    QCOMPARE(model::overlappingPlace(from, faces, kFace, monitor, kTitleBar), expected);
}

// Faces added one after another up to nine, from each corner: adding one moves none of those before; each stands
// whole on the monitor, right after the one before in its column or at the start of the next column beside it (never
// an L); none overlaps another while there is room; where there is none, no face stands within a title bar's height
// of another's top-left, so each shows.
void FaceColumnsTest::addedFacesStayInOrder_data()
{
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("fitting"); // how many faces fit side by side, the first among them
    for (const auto& [name, corner] :
         {std::pair{"top left", Qt::TopLeftCorner}, std::pair{"top right", Qt::TopRightCorner},
          std::pair{"bottom left", Qt::BottomLeftCorner}, std::pair{"bottom right", Qt::BottomRightCorner}}) {
        QTest::addRow("640 x 480, %s", name) << QRect(0, 0, 640, 480) << int(corner) << 9;
        // The same screen at twice the scale: 320 x 240 for the program, room for one column of two faces.
        QTest::addRow("640 x 480 at 2x, %s", name) << QRect(0, 0, 320, 240) << int(corner) << 2;
        QTest::addRow("a second 640 x 480 monitor, %s", name) << QRect(640, 0, 640, 480) << int(corner) << 9;
    }
}

void FaceColumnsTest::addedFacesStayInOrder()
{
    QFETCH(QRect, monitor);
    QFETCH(int, corner);
    QFETCH(int, fitting);
    const auto way = Qt::Corner(corner);
    const bool up = way == Qt::BottomLeftCorner || way == Qt::BottomRightCorner;
    const bool left = way == Qt::TopRightCorner || way == Qt::BottomRightCorner;
    // From a top corner, at the start spot's offset, a pixel over the top.
    const QRect first(model::anchoredTopLeft(way, monitor, kFace) + QPoint(0, up ? 0 : -1), kFace);
    const int columnTop = up ? first.y() : std::max(first.y(), monitor.y());
    const model::ColumnStart start = model::columnStart(way, first, monitor);
    std::vector<QPoint> before;
    for (int count = 1; count < 9; ++count) {
        const std::vector<QPoint> positions = model::columnPositions(start, faces(count), kNone, monitor, kTitleBar);
        QCOMPARE(positions.size(), std::size_t(count));
        QCOMPARE(std::vector<QPoint>(positions.begin(), positions.end() - 1), before);
        before = positions;
    }
    std::vector<QRect> shown{first};
    for (const QPoint& at : before) {
        const QRect placed(at, kFace);
        const QString context = rectsText(shown) + QStringLiteral(" + ") + rectsText({placed});
        QVERIFY2(monitor.contains(placed), qPrintable(context));
        const QRect& previous = shown.back();
        if (int(shown.size()) < fitting) {
            const bool sameColumn = placed.x() == previous.x() &&
                                    placed.y() == (up ? previous.y() - kFace.height() : previous.y() + kFace.height());
            const bool nextColumn = placed.y() == columnTop &&
                                    placed.x() == (left ? previous.x() - kFace.width() : previous.x() + kFace.width());
            QVERIFY2(sameColumn || nextColumn, qPrintable(context));
            for (const QRect& face : shown)
                QVERIFY2(!face.intersects(placed), qPrintable(context));
        } else {
            for (const QRect& face : shown)
                QVERIFY2(std::abs(face.x() - placed.x()) >= kTitleBar || std::abs(face.y() - placed.y()) >= kTitleBar,
                         qPrintable(context));
        }
        shown.push_back(placed);
    }
}

QTEST_GUILESS_MAIN(FaceColumnsTest)
#include "FaceColumnsTest.moc"
