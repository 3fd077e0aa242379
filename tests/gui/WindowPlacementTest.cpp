// The program's windows on two monitors side by side, L (the primary) and R: each window a face's menu opens comes up
// centred on the monitor of that face, by its outer size. The monitors are the offscreen platform's own, from a
// configuration file written before the application starts.
#include "GuiFixture.h"

#include "ui/AlarmsWindow.h"
#include "ui/ClockMenu.h"
#include "ui/ShowTimeWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

constexpr QRect kLeft(0, 0, 1024, 768);
constexpr QRect kRight(1024, 0, 1280, 800);

// The window the program opened for the menu action of that name.
QWidget* openedWindow(GuiFixture& f, const QString& action)
{
    if (action == QLatin1String("showTimeAction"))
        return f.program().preview().showTimeWindow();
    if (action == QLatin1String("settingsAction"))
        return f.program().countdown().settingsDialog();
    return f.program().alarms().alarmsWindow();
}

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void centredOnTheFacesMonitor_data();
    void centredOnTheFacesMonitor();
};

void WindowPlacementTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kLeft);
    QCOMPARE(QGuiApplication::screens().at(1)->geometry(), kRight);
}

void WindowPlacementTest::centredOnTheFacesMonitor_data()
{
    QTest::addColumn<QString>("action"); // the face's menu action that opens the window
    QTest::addColumn<QPoint>("facePlace");
    QTest::addColumn<QRect>("monitor");

    const std::pair<const char*, const char*> windows[] = {
        {"typed moment", "showTimeAction"}, {"settings", "settingsAction"}, {"alarms and timers", "alarmsAction"}};
    for (const auto& [name, action] : windows) {
        QTest::addRow("%s, face on L", name) << QString::fromLatin1(action) << QPoint(100, 80) << kLeft;
        QTest::addRow("%s, face on R", name) << QString::fromLatin1(action) << QPoint(1700, 500) << kRight;
    }
}

void WindowPlacementTest::centredOnTheFacesMonitor()
{
    QFETCH(QString, action);
    QFETCH(QPoint, facePlace);
    QFETCH(QRect, monitor);
    GuiFixture f;
    f.tick();
    // The second face, in the place, opens the window; the first stays on L.
    ui::ClockFace* face = f.program().faces().addFace(&f.clock());
    face->show();
    QVERIFY(QTest::qWaitForWindowExposed(face));
    face->move(facePlace);
    QTRY_COMPARE(face->screen()->geometry(), monitor);

    emit face->menu()->aboutToShow();
    auto* item = menuAction(*face, action);
    QVERIFY(item);
    item->trigger();
    QWidget* window = openedWindow(f, action);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect outer = window->frameGeometry();
    const QPoint centred(monitor.x() + (monitor.width() - outer.width()) / 2,
                         monitor.y() + (monitor.height() - outer.height()) / 2);
    QTRY_COMPARE(window->frameGeometry().topLeft(), centred);
    QCOMPARE(window->screen()->geometry(), monitor);
}

int main(int argc, char* argv[])
{
    // The offscreen platform reads its monitors from the file named when the application starts.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("monitors.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "L", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "R", "x": 1024, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    setenv("QT_QPA_PLATFORM", qPrintable(QStringLiteral("offscreen:configfile=") + config), 1);
    QApplication app(argc, argv);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowPlacementTest.moc"
