// The clock's context menu: how it opens (right press, Menu key, Shift+F10), its items with their mnemonics, the
// ticks following the clock's state, and what each item does.
#include "ui/ClockMenu.h"
#include "GuiFixture.h"
#include "model/Places.h"

#include "platform/Autostart.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QMenu* shownMenu(ui::ClockFace& clock)
{
    auto* menu = clock.findChild<QMenu*>(QStringLiteral("clockMenu"));
    return menu && menu->isVisible() ? menu : nullptr;
}

QAction* action(ui::ClockFace& clock, const char* name)
{
    QAction* a = menuAction(clock, QLatin1String(name));
    if (!a)
        qFatal("the menu has no action %s", name);
    return a;
}

} // namespace

class ClockMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opens_data();
    void opens();
    void itemsAndMnemonics();
    void ticksFollowTheState();
    void realPlacesSwitchesTheMarksAtOnce();
    void onTopKeepsThePlace();
    void settingsItemOpensTheDialog();
    void quitItemEndsTheProgram();
    void allWorkspacesIsRemembered();
    void taskBarEntryIsPerFaceAndRemembered();
    void startAtLoginWritesAndRemovesTheEntry();
    void addAndCloseFaces();
    void addingStopsAtNineFaces();

private:
    QTemporaryDir config_;
};

void ClockMenuTest::initTestCase()
{
    // The autostart entry and the settings file go here, never into the user's own configuration.
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

void ClockMenuTest::opens_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right press on the face") << QStringLiteral("right");
    QTest::newRow("Menu key") << QStringLiteral("menu");
    QTest::newRow("Shift+F10") << QStringLiteral("shift-f10");
}

void ClockMenuTest::opens()
{
    QFETCH(QString, how);
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    clock.activateWindow();
    const std::int32_t zone = clock.zone();
    const QImage face = clock.faceImage().copy();
    if (how == QLatin1String("right")) {
        // On the mark of zone 5: a right press selects nothing.
        // On the mark of zone 5: a right press selects nothing. The press and then the context menu event, as X11
        // sends them.
        const QPoint mark(5 + 16 * 4, 62);
        QTest::mouseClick(&f.faceView(), Qt::RightButton, {}, mark);
        QContextMenuEvent event(QContextMenuEvent::Mouse, mark, f.faceView().mapToGlobal(mark));
        QApplication::sendEvent(&f.faceView(), &event);
    } else if (how == QLatin1String("menu")) {
        // X11 turns the Menu key into a context menu event for the window at the pointer.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), clock.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&clock, &event);
    } else {
        QTest::keyClick(&clock, Qt::Key_F10, Qt::ShiftModifier);
    }
    QTRY_VERIFY(shownMenu(clock));
    QCOMPARE(clock.zone(), zone);
    QCOMPARE(clock.faceImage(), face);
    shownMenu(clock)->hide();
}

void ClockMenuTest::itemsAndMnemonics()
{
    GuiFixture f;
    QStringList texts;
    for (QAction* a : f.clock().menu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(texts, (QStringList{QStringLiteral("実際の時刻で表示(&R)"),
                                 QStringLiteral("常に手前に表示(&T)"),
                                 QStringLiteral("すべてのワークスペースに表示(&W)"),
                                 QStringLiteral("タスクバーに表示(&B)"),
                                 QStringLiteral("ログイン時に起動(&L)"),
                                 QStringLiteral("-"),
                                 QStringLiteral("時計を追加(&A)"),
                                 QStringLiteral("この時計を閉じる(&C)"),
                                 QStringLiteral("-"),
                                 QStringLiteral("この印の場所...(&P)"),
                                 QStringLiteral("時刻を指定して表示...(&V)"),
                                 QStringLiteral("現在時刻に戻る(&N)"),
                                 QStringLiteral("アラームとタイマー...(&M)"),
                                 QStringLiteral("会議の時間を探す...(&F)"),
                                 QStringLiteral("-"),
                                 QStringLiteral("スキン(&K)"),
                                 QStringLiteral("大きさ(&Z)"),
                                 QStringLiteral("不透明度(&O)"),
                                 QStringLiteral("-"),
                                 QStringLiteral("使用法及び時計配置...(&S)"),
                                 QStringLiteral("時計終了(&Q)")}));
    for (const char* name :
         {"realPlacesAction", "onTopAction", "allWorkspacesAction", "inTaskBarAction", "startAtLoginAction"})
        QVERIFY2(action(f.clock(), name)->isCheckable(), name);
}

void ClockMenuTest::ticksFollowTheState()
{
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    // Changed behind the menu's back, the ticks show the state each time the menu opens.
    f.program().places().setZoneMode(model::ZoneMode::RealPlaces);
    clock.setOnTop(true);
    clock.menu()->popup(QPoint(0, 0));
    QVERIFY(action(clock, "realPlacesAction")->isChecked());
    QVERIFY(action(clock, "onTopAction")->isChecked());
    clock.menu()->hide();
    f.program().places().setZoneMode(model::ZoneMode::FixedOffsets);
    clock.setOnTop(false);
    clock.menu()->popup(QPoint(0, 0));
    QVERIFY(!action(clock, "realPlacesAction")->isChecked());
    QVERIFY(!action(clock, "onTopAction")->isChecked());
    clock.menu()->hide();
}

void ClockMenuTest::realPlacesSwitchesTheMarksAtOnce()
{
    // 2023-03-15 12:00 as the local time (fixed offsets) and as the UTC moment (real places): zone 1 is 9 hours
    // behind local time with fixed offsets, London's own time with real places (UTC in March, before summer time).
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    f.tick();
    QCOMPARE(clock.composer().timeText(), std::string("0300"));
    action(clock, "realPlacesAction")->trigger();
    QCOMPARE(clock.zoneMode(), model::ZoneMode::RealPlaces);
    QCOMPARE(clock.composer().timeText(), std::string("1200")); // drawn at once, before the next tick
    QVERIFY2(clock.accessibleName().contains(QString::fromUtf8(model::placeOfZone(1)->japaneseName)),
             qPrintable(clock.accessibleName()));
    action(clock, "realPlacesAction")->trigger();
    QCOMPARE(clock.zoneMode(), model::ZoneMode::FixedOffsets);
    QCOMPARE(clock.composer().timeText(), std::string("0300"));
}

void ClockMenuTest::onTopKeepsThePlace()
{
    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    clock.moveToCorner(Qt::BottomRightCorner);
    const QPoint place = clock.frameGeometry().topLeft();
    QWindow* window = clock.windowHandle();
    action(clock, "onTopAction")->trigger();
    QVERIFY(clock.isOnTop());
    QVERIFY(clock.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(clock.windowHandle(), window); // the same native window: not hidden and shown again
    QVERIFY(clock.isVisible());
    QCOMPARE(clock.frameGeometry().topLeft(), place);
    // Kept through the title bar's change, which makes the window again.
    clock.toggleTitleBar();
    QVERIFY(clock.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    clock.toggleTitleBar();
    action(clock, "onTopAction")->trigger();
    QVERIFY(!clock.isOnTop());
    QVERIFY(!(clock.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
}

void ClockMenuTest::settingsItemOpensTheDialog()
{
    GuiFixture f;
    QVERIFY(!f.program().countdown().settingsDialog());
    action(f.clock(), "settingsAction")->trigger();
    QVERIFY(f.program().countdown().settingsDialog());
    QVERIFY(f.program().countdown().settingsDialog()->isVisible());
    f.program().countdown().settingsDialog()->hide();
}

void ClockMenuTest::quitItemEndsTheProgram()
{
    GuiFixture f;
    // The program's event loop ends with status 0; a loop still running after five seconds ends with 1.
    QTimer::singleShot(0, &f.clock(), [&] { action(f.clock(), "quitAction")->trigger(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

void ClockMenuTest::allWorkspacesIsRemembered()
{
    platform::SettingsStore store(config_.filePath(QStringLiteral("workspaces.conf")));
    GuiFixture f({}, model::ZoneMode::FixedOffsets, {}, &store);
    action(f.clock(), "allWorkspacesAction")->trigger();
    QVERIFY(f.clock().isOnAllWorkspaces());
    QVERIFY(store.load().settings.faces.at(0).allWorkspaces);
    f.clock().menu()->popup(QPoint(0, 0));
    QVERIFY(action(f.clock(), "allWorkspacesAction")->isChecked());
    f.clock().menu()->hide();
    action(f.clock(), "allWorkspacesAction")->trigger();
    QVERIFY(!store.load().settings.faces.at(0).allWorkspaces);
}

// The first start's face has its entry in the task bar, an added face has none; each face's item ticks and unticks
// its own, and the next start gives each face what it had.
void ClockMenuTest::taskBarEntryIsPerFaceAndRemembered()
{
    platform::SettingsStore store(config_.filePath(QStringLiteral("taskbar.conf")));
    const auto ticked = [](ui::ClockFace& face) {
        face.menu()->popup(QPoint(0, 0));
        const bool on = action(face, "inTaskBarAction")->isChecked();
        face.menu()->hide();
        return on;
    };
    {
        GuiFixture f({}, model::ZoneMode::FixedOffsets, {}, &store);
        ui::ClockFace& first = f.clock();
        QVERIFY(first.isShownInTaskBar());
        QVERIFY(ticked(first));
        ui::ClockFace* added = f.program().faces().addFace(&first);
        QVERIFY(added);
        QVERIFY(!added->isShownInTaskBar());
        QVERIFY(!ticked(*added));
        QCOMPARE(store.load().settings.faces.at(1).inTaskBar, false);

        action(*added, "inTaskBarAction")->trigger();
        QVERIFY(added->isShownInTaskBar());
        QVERIFY(first.isShownInTaskBar());
        action(first, "inTaskBarAction")->trigger();
        QVERIFY(!first.isShownInTaskBar());
        QVERIFY(!ticked(first));
        QVERIFY(ticked(*added));
        const std::vector<model::FaceSettings> saved = store.load().settings.faces;
        QCOMPARE(saved.size(), std::size_t(2));
        QCOMPARE(saved[0].inTaskBar, false);
        QCOMPARE(saved[1].inTaskBar, true);
    }
    GuiFixture again({}, model::ZoneMode::FixedOffsets, store.load().settings, &store);
    const std::vector<ui::ClockFace*> faces = again.program().faces().faces();
    QCOMPARE(faces.size(), std::size_t(2));
    QVERIFY(!faces[0]->isShownInTaskBar());
    QVERIFY(faces[1]->isShownInTaskBar());
}

void ClockMenuTest::startAtLoginWritesAndRemovesTheEntry()
{
    GuiFixture f;
    const QString entry = platform::autostartEntryPath();
    QVERIFY2(entry.startsWith(config_.path()), qPrintable(entry));
    QVERIFY(!QFile::exists(entry));
    action(f.clock(), "startAtLoginAction")->trigger(); // ticked by the click
    QVERIFY(QFile::exists(entry));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Started in the folder its pictures are read from.
    QVERIFY2(text.contains(QStringLiteral("Path=") + f.path()), qPrintable(text));
    f.clock().menu()->popup(QPoint(0, 0));
    QVERIFY(action(f.clock(), "startAtLoginAction")->isChecked());
    f.clock().menu()->hide();
    action(f.clock(), "startAtLoginAction")->trigger();
    QVERIFY(!QFile::exists(entry));
    f.clock().menu()->popup(QPoint(0, 0));
    QVERIFY(!action(f.clock(), "startAtLoginAction")->isChecked());
    f.clock().menu()->hide();
}

void ClockMenuTest::addAndCloseFaces()
{
    platform::SettingsStore store(config_.filePath(QStringLiteral("faces.conf")));
    GuiFixture f({}, model::ZoneMode::FixedOffsets, {}, &store);
    app::ClockApplication& program = f.program();
    ui::ClockFace& first = f.clock();
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    // One face: nothing to close.
    first.menu()->popup(QPoint(0, 0));
    QVERIFY(!action(first, "closeFaceAction")->isVisible());
    QVERIFY(action(first, "addFaceAction")->isEnabled());
    first.menu()->hide();

    action(first, "addFaceAction")->trigger();
    QCOMPARE(program.faces().faces().size(), std::size_t(2));
    ui::ClockFace* second = program.faces().faces().at(1);
    QVERIFY(second->isVisible());
    QCOMPARE(second->zone(), 2); // the next zone after the first face's
    // Right below the first face, left edges in line.
    QCOMPARE(second->frameGeometry().topLeft(), QPoint(first.frameGeometry().x(), first.frameGeometry().bottom() + 1));
    // The pictures are held once: the second face draws from the same sheets, into a face of its own.
    QVERIFY(second->composer().flags().constBits() == first.composer().flags().constBits());
    QVERIFY(second->composer().face().constBits() != first.composer().face().constBits());
    // One tick draws both; the countdown's mark shows on both.
    f.tick();
    QCOMPARE(second->composer().timeText(), std::string("0400")); // zone 2: 8 hours behind
    QCOMPARE(first.composer().timeText(), std::string("0300"));
    QCOMPARE(store.load().settings.faces.size(), std::size_t(2));
    QCOMPARE(store.load().settings.faces.at(1).zone, 2);

    // The dialog opened from the second face places the second face.
    f.program().countdown().openSettings(second);
    QVERIFY(f.program().countdown().settingsDialog()->isVisible());
    control<QPushButton>(*f.program().countdown().settingsDialog(), "bottomRightButton")->click();
    QCOMPARE(second->corner(), std::optional(Qt::BottomRightCorner));
    QCOMPARE(first.corner(), std::optional(Qt::TopLeftCorner));

    second->menu()->popup(QPoint(0, 0));
    QVERIFY(action(*second, "closeFaceAction")->isVisible());
    second->menu()->hide();
    action(*second, "closeFaceAction")->trigger();
    QTRY_COMPARE(program.faces().faces().size(), std::size_t(1));
    QCOMPARE(program.faces().faces().front(), &first);
    QVERIFY(first.isVisible());
    QCOMPARE(store.load().settings.faces.size(), std::size_t(1));
}

void ClockMenuTest::addingStopsAtNineFaces()
{
    GuiFixture f;
    app::ClockApplication& program = f.program();
    for (int i = 0; i < 20; ++i)
        program.faces().addFace(program.faces().faces().back());
    QCOMPARE(program.faces().faces().size(), std::size_t(9));
    std::vector<int> zones;
    for (const ui::ClockFace* face : program.faces().faces())
        zones.push_back(face->zone());
    std::sort(zones.begin(), zones.end());
    QCOMPARE(zones, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ui::ClockFace& last = *program.faces().faces().back();
    last.menu()->popup(QPoint(0, 0));
    QVERIFY(!action(last, "addFaceAction")->isEnabled());
    last.menu()->hide();
    for (ui::ClockFace* face : program.faces().faces())
        face->hide();
}

QTEST_MAIN(ClockMenuTest)
#include "ClockMenuTest.moc"
