// The set of faces: which zone an added face shows, where it stands beside the face it was added from and the
// others, the limit of nine, and the faces as the settings file remembers them.
#include "model/FaceSet.h"
#include "model/Settings.h"

#include <QTest>

#include <cstdlib>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<QRect>)

class FaceSetTest : public QObject {
    Q_OBJECT

private slots:
    void nextFreeZone_data();
    void nextFreeZone();
    void placeNewFace_data();
    void placeNewFace();
    void addedFacesNeverStack_data();
    void addedFacesNeverStack();
    void limit();
    void facesAreRememberedInOrder();
};

void FaceSetTest::nextFreeZone_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<std::vector<int>>("shown");
    QTest::addColumn<int>("expected");
    QTest::newRow("the next mark") << 1 << std::vector<int>{1} << 2;
    QTest::newRow("shown ones passed over") << 3 << std::vector<int>{3, 4, 5} << 6;
    QTest::newRow("after 9 comes 1") << 9 << std::vector<int>{9} << 1;
    QTest::newRow("wraps past shown ones") << 8 << std::vector<int>{8, 9, 1, 2} << 3;
    QTest::newRow("the only one left, before from") << 5 << std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9} << 4;
    QTest::newRow("all shown") << 4 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 0;
    QTest::newRow("from a face that could not load (zone 0)") << 0 << std::vector<int>{0} << 1;
    QTest::newRow("two faces of one zone") << 2 << std::vector<int>{2, 2} << 3;
}

void FaceSetTest::nextFreeZone()
{
    QFETCH(int, from);
    QFETCH(std::vector<int>, shown);
    QFETCH(int, expected);
    QCOMPARE(model::nextFreeZone(from, shown), expected);
}

namespace {

const QSize kFace(186, 84);
constexpr int kTitleBar = 22;

QString rectsText(const std::vector<QRect>& rects)
{
    QStringList parts;
    for (const QRect& r : rects)
        parts << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(QStringLiteral("; "));
}

} // namespace

void FaceSetTest::placeNewFace_data()
{
    QTest::addColumn<QRect>("from");
    QTest::addColumn<std::vector<QRect>>("others");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1024, 768);
    const std::vector<QRect> none;
    QTest::newRow("below") << QRect(0, -1, 186, 84) << none << screen << QPoint(0, 83);
    QTest::newRow("above where there is no room below")
        << QRect(838, 684, 186, 84) << none << screen << QPoint(838, 600);
    QTest::newRow("exactly room below") << QRect(100, 600, 186, 84) << none << screen << QPoint(100, 684);
    QTest::newRow("one pixel short below") << QRect(100, 601, 186, 84) << none << screen << QPoint(100, 517);
    // A titled face is taller: the new one goes below its frame.
    QTest::newRow("below a titled face") << QRect(10, 10, 188, 108) << none << screen << QPoint(10, 118);
    // On a second monitor, whole on that monitor.
    QTest::newRow("right monitor") << QRect(1900, 0, 186, 84) << none << QRect(1024, 0, 1024, 768) << QPoint(1862, 84);
    // A face partly off its monitor: the new one is kept whole.
    QTest::newRow("kept whole") << QRect(-50, 300, 186, 84) << none << screen << QPoint(0, 384);
    QTest::newRow("monitor too short for below or above: right")
        << QRect(0, 0, 186, 84) << none << QRect(0, 0, 800, 100) << QPoint(186, 0);
    QTest::newRow("below taken: above") << QRect(0, 300, 186, 84) << std::vector<QRect>{QRect(0, 384, 186, 84)}
                                        << screen << QPoint(0, 216);
    QTest::newRow("below and above taken: right")
        << QRect(0, 300, 186, 84) << std::vector<QRect>{QRect(0, 384, 186, 84), QRect(0, 216, 186, 84)} << screen
        << QPoint(186, 300);
    QTest::newRow("right edge of the monitor: left")
        << QRect(838, 300, 186, 84) << std::vector<QRect>{QRect(838, 384, 186, 84), QRect(838, 216, 186, 84)} << screen
        << QPoint(652, 300);
    // A face that only grazes below and above by a pixel still takes them.
    QTest::newRow("a pixel of overlap counts")
        << QRect(0, 300, 186, 84) << std::vector<QRect>{QRect(185, 467, 186, 84), QRect(185, 133, 186, 84)} << screen
        << QPoint(186, 300);
    // Nowhere left: down and right of from by a title bar's height, past faces already there, then row by row.
    QTest::newRow("no room beside: a title bar's height down and right")
        << QRect(0, 0, 186, 84) << none << QRect(0, 0, 240, 120) << QPoint(22, 22);
    QTest::newRow("no room beside, that place taken: one more step")
        << QRect(0, 0, 186, 84) << std::vector<QRect>{QRect(22, 22, 186, 84)} << QRect(0, 0, 300, 160)
        << QPoint(44, 44);
    QTest::newRow("no room down and right: row by row")
        << QRect(54, 36, 186, 84) << std::vector<QRect>{QRect(0, 0, 186, 84)} << QRect(0, 0, 240, 120) << QPoint(22, 0);
}

void FaceSetTest::placeNewFace()
{
    QFETCH(QRect, from);
    QFETCH(std::vector<QRect>, others);
    QFETCH(QRect, monitor);
    QFETCH(QPoint, expected);
    std::vector<QRect> faces = others;
    faces.push_back(from);
    QCOMPARE(model::placeNewFace(from, faces, kFace, monitor, kTitleBar), expected);
}

// Faces added one after another, from the first face or from the newest each time, up to nine: each new face is
// whole on the monitor; none overlaps another while there is room; where there is none, no face stands within a
// title bar's height of another's top-left, so each shows.
void FaceSetTest::addedFacesNeverStack_data()
{
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<bool>("fromNewest");
    QTest::addColumn<int>("fitting"); // how many faces fit side by side, the first at the start spot among them
    QTest::newRow("640 x 480, from the first") << QRect(0, 0, 640, 480) << false << 9;
    QTest::newRow("640 x 480, from the newest") << QRect(0, 0, 640, 480) << true << 9;
    // The same screen at twice the scale: 320 x 240 for the program, room for one column of two faces.
    QTest::newRow("640 x 480 at 2x, from the first") << QRect(0, 0, 320, 240) << false << 2;
    QTest::newRow("640 x 480 at 2x, from the newest") << QRect(0, 0, 320, 240) << true << 2;
    QTest::newRow("a second 640 x 480 monitor, from the newest") << QRect(640, 0, 640, 480) << true << 9;
}

void FaceSetTest::addedFacesNeverStack()
{
    QFETCH(QRect, monitor);
    QFETCH(bool, fromNewest);
    QFETCH(int, fitting);
    // The first face at the start spot, one pixel above the top.
    std::vector<QRect> faces{QRect(monitor.topLeft() + QPoint(0, -1), kFace)};
    for (int added = 1; added < model::kMaxFaces; ++added) {
        const QRect from = fromNewest ? faces.back() : faces.front();
        const QRect placed(model::placeNewFace(from, faces, kFace, monitor, kTitleBar), kFace);
        QVERIFY2(monitor.contains(placed), qPrintable(rectsText(faces) + QStringLiteral(" + ") + rectsText({placed})));
        for (const QRect& face : faces) {
            if (added < fitting)
                QVERIFY2(!face.intersects(placed),
                         qPrintable(rectsText(faces) + QStringLiteral(" + ") + rectsText({placed})));
            else
                QVERIFY2(std::abs(face.x() - placed.x()) >= kTitleBar || std::abs(face.y() - placed.y()) >= kTitleBar,
                         qPrintable(rectsText(faces) + QStringLiteral(" + ") + rectsText({placed})));
        }
        faces.push_back(placed);
    }
}

void FaceSetTest::limit()
{
    QVERIFY(model::canAddFace(1));
    QVERIFY(model::canAddFace(8));
    QVERIFY(!model::canAddFace(9));
    QVERIFY(!model::canAddFace(10));
}

void FaceSetTest::facesAreRememberedInOrder()
{
    // Three faces with their own choices come back from the file's values as they were, in their order.
    model::Settings settings;
    settings.faces.clear();
    for (int zone : {4, 1, 9}) {
        model::FaceSettings face;
        face.zone = zone;
        face.titled = zone == 1;
        face.onTop = zone == 9;
        face.allWorkspaces = zone == 4;
        face.placement.corner.reset();
        face.placement.position = QPoint(zone * 10, zone * 20);
        settings.faces.push_back(face);
    }
    settings.faces[1].placement = model::startPlacement();
    settings.faces[1].placement.corner = Qt::BottomRightCorner;
    settings.faces[1].placement.offset = QPoint(0, 0);
    const model::CheckedSettings back = model::settingsFromValues(model::valuesFromSettings(settings));
    QVERIFY2(back.problems.isEmpty(), qPrintable(back.problems.join(QLatin1Char('\n'))));
    QCOMPARE(back.settings.faces.size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(back.settings.faces[i].zone, settings.faces[i].zone);
        QCOMPARE(back.settings.faces[i].titled, settings.faces[i].titled);
        QCOMPARE(back.settings.faces[i].onTop, settings.faces[i].onTop);
        QCOMPARE(back.settings.faces[i].allWorkspaces, settings.faces[i].allWorkspaces);
        QCOMPARE(back.settings.faces[i].placement.corner, settings.faces[i].placement.corner);
    }
    QCOMPARE(back.settings.faces[0].placement.position, QPoint(40, 80));
    // A file of one face (written before faces could be added) is one face.
    model::SettingsValues one;
    one.insert(QStringLiteral("Face0/Zone"), QStringLiteral("7"));
    QCOMPARE(model::settingsFromValues(one).settings.faces.size(), std::size_t(1));
    QCOMPARE(model::settingsFromValues(one).settings.faces[0].zone, 7);
}

QTEST_GUILESS_MAIN(FaceSetTest)
#include "FaceSetTest.moc"
