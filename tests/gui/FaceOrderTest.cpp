// Faces added from the menu stand in a column from the first face's corner, then in the next column beside it; a
// face made bigger moves the faces after it in its column, and they come back when it shrinks; a face the user
// dragged, and the faces after a first face the user put elsewhere, stay where they stand. What is remembered
// follows.
#include "GuiFixture.h"

#include "model/FaceLayout.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace layout = model::face_layout;

namespace {

const QSize kFace(layout::kFaceWidth, layout::kFaceHeight);

// Opens faces from the menu of the face given, until there are count.
void addFaces(GuiFixture& f, std::size_t count, bool fromNewest)
{
    ui::FacesController& faces = f.program().faces();
    while (faces.faces().size() < count) {
        ui::ClockFace* from = fromNewest ? faces.faces().back() : &f.clock();
        QAction* add = menuAction(*from, QStringLiteral("addFaceAction"));
        emit from->menu()->aboutToShow();
        add->trigger();
    }
}

QList<QPoint> topLefts(const GuiFixture& f)
{
    QList<QPoint> points;
    for (const ui::ClockFace* face : f.program().faces().faces())
        points << face->frameGeometry().topLeft();
    return points;
}

QList<QPoint> rememberedTopLefts(const GuiFixture& f)
{
    QList<QPoint> points;
    for (const model::FaceSettings& face : f.program().settings().faces)
        points << (face.placement.corner ? QPoint(-9999, -9999) : face.placement.position);
    return points;
}

} // namespace

class FaceOrderTest : public QObject {
    Q_OBJECT

private slots:
    void addedFacesInColumns_data();
    void addedFacesInColumns();
    void sizePushesTheColumn_data();
    void sizePushesTheColumn();
    void placedByTheUserStays();
    void closingClosesTheColumnUp();
    void rememberedColumnFollowsAgain();
};

void FaceOrderTest::addedFacesInColumns_data()
{
    QTest::addColumn<int>("corner"); // of the first face; -1: the start spot
    QTest::addColumn<bool>("fromNewest");
    QTest::newRow("start spot, each from the first") << -1 << false;
    QTest::newRow("start spot, each from the newest") << -1 << true;
    QTest::newRow("bottom right, each from the first") << int(Qt::BottomRightCorner) << false;
    QTest::newRow("top right, each from the newest") << int(Qt::TopRightCorner) << true;
}

void FaceOrderTest::addedFacesInColumns()
{
    QFETCH(int, corner);
    QFETCH(bool, fromNewest);
    GuiFixture f;
    if (corner >= 0)
        f.clock().moveToCorner(Qt::Corner(corner));
    const QRect first = f.clock().frameGeometry();
    addFaces(f, model::kMaxFaces, fromNewest);

    // As many faces a column as the monitor is high, counted from the first face's far edge; the next column
    // beside it, on the side away from the corner, starting in line with the first face, but whole on the monitor
    // (the start spot is a line above it).
    const QRect screen = platform::screenGeometry(f.clock().screen());
    const bool up = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const bool left = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const int room = up ? first.bottom() + 1 - screen.top() : screen.bottom() + 1 - first.top();
    const int perColumn = room / kFace.height();
    QCOMPARE(perColumn, 7);
    QList<QPoint> expected;
    for (int i = 0; i < model::kMaxFaces; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        QPoint start = first.topLeft();
        if (column > 0)
            start.setY(up ? std::min(first.top(), screen.bottom() + 1 - kFace.height())
                          : std::max(first.top(), screen.top()));
        expected << start + QPoint((left ? -1 : 1) * column * kFace.width(), (up ? -1 : 1) * row * kFace.height());
    }
    QCOMPARE(topLefts(f), expected);
    QCOMPARE(rememberedTopLefts(f).mid(1), expected.mid(1));
    for (const model::FaceSettings& face :
         std::vector(f.program().settings().faces.begin() + 1, f.program().settings().faces.end()))
        QVERIFY(face.placement.inColumn);
    QVERIFY(!f.program().settings().faces.front().placement.inColumn);
}

void FaceOrderTest::sizePushesTheColumn_data()
{
    QTest::addColumn<int>("grown"); // the face made bigger, 0: the first
    QTest::addColumn<int>("percent");
    QTest::newRow("the first at 200 %") << 0 << 200;
    QTest::newRow("the first at 400 %") << 0 << 400;
    QTest::newRow("the second at 300 %") << 1 << 300;
    QTest::newRow("the last at 200 %: nothing after it") << 3 << 200;
}

void FaceOrderTest::sizePushesTheColumn()
{
    QFETCH(int, grown);
    QFETCH(int, percent);
    GuiFixture f;
    addFaces(f, 4, false);
    const QList<QPoint> before = topLefts(f);
    ui::ClockFace& face = *f.program().faces().faces().at(std::size_t(grown));
    emit face.menu()->aboutToShow();
    menuAction(face, QStringLiteral("percent%1").arg(percent))->trigger();
    QCOMPARE(face.size(), kFace * (percent / 100));

    // The faces before it and itself stay; those after it move down by as much as it grew.
    const int grownBy = kFace.height() * (percent / 100 - 1);
    QList<QPoint> pushed = before;
    for (int i = grown + 1; i < pushed.size(); ++i)
        pushed[i] += QPoint(0, grownBy);
    QCOMPARE(topLefts(f), pushed);
    QCOMPARE(rememberedTopLefts(f).mid(1), pushed.mid(1));

    emit face.menu()->aboutToShow();
    menuAction(face, QStringLiteral("percent100"))->trigger();
    QCOMPARE(topLefts(f), before);
    QCOMPARE(rememberedTopLefts(f).mid(1), before.mid(1));
}

void FaceOrderTest::placedByTheUserStays()
{
    GuiFixture f;
    addFaces(f, 4, false);
    const std::vector<ui::ClockFace*> faces = f.program().faces().faces();
    for (ui::ClockFace* face : faces) {
        face->show();
        QVERIFY(QTest::qWaitForWindowExposed(face));
    }
    // The second face dragged by its title bar to the right: it leaves the column.
    ui::ClockFace& dragged = *faces[1];
    dragged.toggleTitleBar();
    QVERIFY(QTest::qWaitForWindowExposed(&dragged));
    QVERIFY(dragged.inColumn());
    dragged.move(500, 300);
    QVERIFY(!dragged.inColumn());
    const QPoint draggedAt = dragged.frameGeometry().topLeft();

    // The first face at 200 %: the dragged face stays, the column closes up below the first face.
    f.clock().setSizePercent(200);
    QCOMPARE(dragged.frameGeometry().topLeft(), draggedAt);
    QCOMPARE(faces[2]->frameGeometry().topLeft(), QPoint(0, f.clock().frameGeometry().bottom() + 1));
    QCOMPARE(faces[3]->frameGeometry().topLeft(), faces[2]->frameGeometry().bottomLeft() + QPoint(0, 1));
    f.clock().setSizePercent(100);

    // The first face put in a corner: the faces of the column stay where they stand, and no longer move with it.
    const QList<QPoint> before = topLefts(f);
    f.clock().moveToCorner(Qt::BottomRightCorner);
    f.clock().setSizePercent(300);
    QCOMPARE(topLefts(f).mid(1), before.mid(1));
    for (const model::FaceSettings& face : f.program().settings().faces)
        QVERIFY(!face.placement.inColumn);
    for (ui::ClockFace* face : faces)
        face->hide();
}

void FaceOrderTest::closingClosesTheColumnUp()
{
    GuiFixture f;
    addFaces(f, 4, false);
    const QList<QPoint> before = topLefts(f);
    ui::ClockFace* second = f.program().faces().faces().at(1);
    f.program().faces().closeFace(second);
    // The faces after it take the places before them, in their order.
    QCOMPARE(topLefts(f), before.mid(0, 3));
    QCOMPARE(rememberedTopLefts(f).mid(1), before.mid(1, 2));
}

void FaceOrderTest::rememberedColumnFollowsAgain()
{
    // As the settings file holds them: the first face at the start spot, one face of the column, one dragged.
    model::Settings settings;
    model::FaceSettings inColumn;
    inColumn.zone = 2;
    inColumn.placement.corner.reset();
    inColumn.placement.position = QPoint(0, 83);
    inColumn.placement.inColumn = true;
    model::FaceSettings dragged = inColumn;
    dragged.zone = 3;
    dragged.placement.position = QPoint(0, 400);
    dragged.placement.inColumn = false;
    settings.faces = {model::FaceSettings{}, inColumn, dragged};
    GuiFixture f({}, model::ZoneMode::FixedOffsets, settings);
    QCOMPARE(topLefts(f), (QList<QPoint>{{0, -1}, {0, 83}, {0, 400}}));

    // The first face at 300 %: the face of the column below it, passing over the dragged one where they would meet.
    f.clock().setSizePercent(300);
    QCOMPARE(topLefts(f), (QList<QPoint>{{0, -1}, {0, 251}, {0, 400}}));
    f.clock().setSizePercent(400);
    QCOMPARE(topLefts(f), (QList<QPoint>{{0, -1}, {0, 484}, {0, 400}}));
    f.clock().setSizePercent(100);
    QCOMPARE(topLefts(f), (QList<QPoint>{{0, -1}, {0, 83}, {0, 400}}));
    const std::vector<model::FaceSettings> remembered = f.program().settings().faces;
    QCOMPARE(remembered.size(), std::size_t(3));
    for (std::size_t i = 1; i < 3; ++i) {
        QCOMPARE(remembered[i].placement.corner, std::nullopt);
        QCOMPARE(remembered[i].placement.position, settings.faces[i].placement.position);
        QCOMPARE(remembered[i].placement.inColumn, settings.faces[i].placement.inColumn);
    }
}

int main(int argc, char* argv[])
{
    // One monitor seven faces high, so that nine faces take two columns. The offscreen platform reads its monitors
    // from the file named when the application starts.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("monitors.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "M", "x": 0, "y": 0, "width": 1024, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    setenv("QT_QPA_PLATFORM", qPrintable(QStringLiteral("offscreen:configfile=") + config), 1);
    QApplication app(argc, argv);
    FaceOrderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FaceOrderTest.moc"
