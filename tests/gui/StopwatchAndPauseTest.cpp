// The window アラームとタイマー's pause and resume of a timer, and its stopwatch: Start, Stop, Lap and Reset, the laps
// with their own and total times, Ctrl+C, a stopwatch the wall clock's jumps do not move, one that runs on while the
// window is closed, and the face's tooltip that says it runs.
#include "GuiFixture.h"
#include "platform/WallClock.h"
#include "ui/AlarmsController.h"
#include "ui/AlarmsWindow.h"
#include "ui/ClockFace.h"
#include "ui/FaceView.h"
#include "ui/RingWindow.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

class StopwatchAndPauseTest : public QObject {
    Q_OBJECT

private slots:
    void pauseAndResumeATimer();
    void stopwatchButtonsAndLaps();
    void lapsCopiedWithCtrlC_data();
    void lapsCopiedWithCtrlC();
    void stopwatchRunsWithTheWindowClosed();
};

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;

void advance(GuiFixture& f, std::int64_t ms)
{
    f.now += double(ms) / 86'400'000.0;
}

// The machine's elapsed time, the test's own from here on, starting where the wall clock stands: the two then part
// only where a test sets the wall clock.
struct ElapsedClock {
    explicit ElapsedClock(std::int64_t start) : ms(start)
    {
        platform::setElapsedClock([this] { return ms; });
    }
    ~ElapsedClock() { platform::setElapsedClock({}); }
    std::int64_t ms;
};

// What the ringing window shows rings for (its title), or empty while none rings.
QString ringing(const GuiFixture& f)
{
    const ui::RingWindow* window = f.program().alarms().ringWindow();
    return window && window->isVisible() && !window->shownIds().empty() ? window->windowTitle() : QString();
}

// The tooltip the face shows away from its marks.
QString faceTooltip(ui::ClockFace& face)
{
    ui::FaceView& view = *face.findChild<ui::FaceView*>();
    const QPoint at(100, 30);
    QHelpEvent event(QEvent::ToolTip, at, view.mapToGlobal(at));
    QApplication::sendEvent(&view, &event);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

QStringList rows(const QTreeWidget& list)
{
    QStringList shown;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list.columnCount(); ++c)
            cells << list.topLevelItem(i)->text(c);
        shown << cells.join(QLatin1Char('|'));
    }
    return shown;
}

// Which of Start, Stop, Lap and Reset can be pressed: "SxLx" style, x for one that cannot.
QString pressable(const QWidget& window)
{
    QString shown;
    for (const auto& [name, letter] : {std::pair{"stopwatchStartButton", 'S'}, std::pair{"stopwatchStopButton", 'T'},
                                       std::pair{"stopwatchLapButton", 'L'}, std::pair{"stopwatchResetButton", 'R'}})
        shown += control<QPushButton>(window, name)->isEnabled() ? QLatin1Char(letter) : QLatin1Char('x');
    return shown;
}

void click(const QWidget& window, const char* name)
{
    QPushButton* button = control<QPushButton>(window, name);
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

void StopwatchAndPauseTest::pauseAndResumeATimer()
{
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    f.tick();
    f.program().alarms().openAlarms(&f.clock());
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    auto* list = control<QTreeWidget>(*window, "timerList");
    auto* pause = control<QPushButton>(*window, "pauseTimerButton");
    auto* resume = control<QPushButton>(*window, "resumeTimerButton");
    QVERIFY(!pause->isEnabled() && !resume->isEnabled()); // no timer
    control<QSpinBox>(*window, "minutesSpin")->setValue(2);
    control<QLineEdit>(*window, "timerLabelEdit")->setText(QStringLiteral("お茶"));
    QTest::mouseClick(control<QPushButton>(*window, "startTimerButton"), Qt::LeftButton);
    // The only timer is the one the buttons act on.
    QVERIFY(pause->isEnabled() && !resume->isEnabled());
    advance(f, 30 * 1000);
    f.tick();
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(rows(*list), QStringList{QStringLiteral("0:01:30|お茶|一時停止中")});
    QVERIFY(!pause->isEnabled() && resume->isEnabled());
    // Remembered as paused with its time left.
    QVERIFY(f.program().settings().timers.front().paused());
    QCOMPARE(*f.program().settings().timers.front().pausedLeftMs, 90 * 1000);

    // Long past its due moment it has not rung, and still has what it had.
    for (int i = 0; i < 10; ++i) {
        advance(f, kMinuteMs);
        f.tick();
    }
    QCOMPARE(ringing(f), QString());
    QTRY_COMPARE(list->topLevelItem(0)->text(0), QStringLiteral("0:01:30"));

    QTest::mouseClick(resume, Qt::LeftButton);
    QCOMPARE(rows(*list), QStringList{QStringLiteral("0:01:30|お茶|")});
    QVERIFY(pause->isEnabled() && !resume->isEnabled());
    QVERIFY(!f.program().settings().timers.front().paused());
    advance(f, 90 * 1000 - 1);
    f.tick();
    QCOMPARE(ringing(f), QString());
    advance(f, 1);
    f.tick();
    QCOMPARE(ringing(f), QStringLiteral("お茶"));
    QCOMPARE(list->topLevelItemCount(), 0);
}

void StopwatchAndPauseTest::stopwatchButtonsAndLaps()
{
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    ElapsedClock elapsed(555'000);
    f.program().alarms().openAlarms(&f.clock());
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* time = control<QLabel>(*window, "stopwatchTime");
    auto* laps = control<QTreeWidget>(*window, "lapList");
    QCOMPARE(time->text(), QStringLiteral("0:00:00.0"));
    QCOMPARE(pressable(*window), QStringLiteral("Sxxx"));

    click(*window, "stopwatchStartButton");
    QCOMPARE(pressable(*window), QStringLiteral("xTLx"));
    QVERIFY(window->findChild<QTimer*>(QStringLiteral("stopwatchRefreshTimer"))->isActive());
    // The time shown runs, with tenths, while the window shows it.
    elapsed.ms += 1250;
    QTRY_COMPARE(time->text(), QStringLiteral("0:00:01.2"));
    click(*window, "stopwatchLapButton");
    // Setting the machine's clock moves nothing.
    advance(f, -3'600'000);
    f.tick();
    elapsed.ms += 61'000;
    click(*window, "stopwatchLapButton");
    advance(f, 86'400'000);
    f.tick();
    QTRY_COMPARE(time->text(), QStringLiteral("0:01:02.2"));
    elapsed.ms += 99;
    click(*window, "stopwatchStopButton");
    QCOMPARE(pressable(*window), QStringLiteral("SxxR"));
    QCOMPARE(time->text(), QStringLiteral("0:01:02.3"));
    QCOMPARE(rows(*laps), (QStringList{"1|0:00:01.2|0:00:01.2", "2|0:01:01.0|0:01:02.2"}));
    // Stopped, the time stands; started again it runs on from there.
    elapsed.ms += 10'000;
    auto* refresh = window->findChild<QTimer*>(QStringLiteral("stopwatchRefreshTimer"));
    QVERIFY(refresh && !refresh->isActive()); // nothing to show anew while it stands
    QCOMPARE(time->text(), QStringLiteral("0:01:02.3"));
    QCOMPARE(f.program().alarms().stopwatch().elapsedMs(), 62'349);
    click(*window, "stopwatchStartButton");
    elapsed.ms += 700;
    click(*window, "stopwatchLapButton");
    QCOMPARE(laps->topLevelItem(2)->text(1), QStringLiteral("0:00:00.7")); // 0.799 s: tenths cut
    QCOMPARE(laps->topLevelItem(2)->text(2), QStringLiteral("0:01:03.0"));
    click(*window, "stopwatchStopButton");
    click(*window, "stopwatchResetButton");
    QCOMPARE(time->text(), QStringLiteral("0:00:00.0"));
    QCOMPARE(laps->topLevelItemCount(), 0);
    QCOMPARE(pressable(*window), QStringLiteral("Sxxx"));
    // Nothing of the stopwatch is remembered.
    QVERIFY(f.program().settings().timers.empty());
}

void StopwatchAndPauseTest::lapsCopiedWithCtrlC_data()
{
    QTest::addColumn<QString>("focus");       // where the keyboard is when Ctrl+C is pressed
    QTest::addColumn<QList<int>>("selected"); // the laps selected in the list
    QTest::addColumn<QString>("copied");

    const QString all = QStringLiteral("1\t0:00:02.0\t0:00:02.0\n2\t0:00:00.5\t0:00:02.5\n3\t0:01:00.0\t0:01:02.5\n");
    QTest::newRow("the list, none selected: every lap") << "lapList" << QList<int>{} << all;
    QTest::newRow("the list, two selected: those, in order")
        << "lapList" << QList<int>{2, 0} << "1\t0:00:02.0\t0:00:02.0\n3\t0:01:00.0\t0:01:02.5\n";
    QTest::newRow("the Lap button just pressed") << "stopwatchLapButton" << QList<int>{} << all;
}

void StopwatchAndPauseTest::lapsCopiedWithCtrlC()
{
    QFETCH(QString, focus);
    QFETCH(QList<int>, selected);
    QFETCH(QString, copied);
    GuiFixture f;
    ElapsedClock elapsed(0);
    f.program().alarms().openAlarms(&f.clock());
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    click(*window, "stopwatchStartButton");
    for (const std::int64_t ms : {2000, 500, 60'000}) {
        elapsed.ms += ms;
        click(*window, "stopwatchLapButton");
    }
    auto* laps = control<QTreeWidget>(*window, "lapList");
    for (const int row : selected)
        laps->topLevelItem(row)->setSelected(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* target = window->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void StopwatchAndPauseTest::stopwatchRunsWithTheWindowClosed()
{
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    f.tick();
    ElapsedClock elapsed(1'000'000);
    const QString idle = faceTooltip(f.clock());
    QVERIFY(!idle.isEmpty());
    QVERIFY2(!idle.contains(QStringLiteral("ストップウォッチ")), qPrintable(idle));
    f.program().alarms().openAlarms(&f.clock());
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    click(*window, "stopwatchStartButton");
    window->close();
    elapsed.ms += 5 * kMinuteMs;
    f.tick();
    // Every face's tooltip says it runs, on a mark and away from the marks.
    QCOMPARE(faceTooltip(f.clock()), idle + QStringLiteral("\nストップウォッチ計測中"));
    QVERIFY(f.program().alarms().stopwatch().running());
    QCOMPARE(f.program().alarms().stopwatch().elapsedMs(), 5 * kMinuteMs);
    // Opened again, it shows the time it ran meanwhile.
    f.program().alarms().openAlarms(&f.clock());
    QCOMPARE(control<QLabel>(*window, "stopwatchTime")->text(), QStringLiteral("0:05:00.0"));
    click(*window, "stopwatchStopButton");
    QCOMPARE(faceTooltip(f.clock()), idle);
}

QTEST_MAIN(StopwatchAndPauseTest)
#include "StopwatchAndPauseTest.moc"
