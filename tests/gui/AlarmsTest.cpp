// Alarms and timers in the program: a timer rings at its due moment in the ringing window titled with its label,
// with the alarm-clock sound again and again for five minutes at most; what rings together shares the one window,
// a row each, and the sound is cut short when the last is answered; Stop ends a ring, Snooze rings it again five
// minutes later; an alarm set to sound only rings as long, shown in the window where no notification tells it; an alarm
// that fell due while the program was not running rings once at start, saying when it was due, and a repeating one goes
// on to its next day. The window アラームとタイマー: its controls add, change, turn off and delete alarms, and start
// several timers with their time left shown live and cancel them, every control named for assistive technology.
#include "GuiFixture.h"
#include "model/AlarmSettings.h"
#include "model/DateTime.h"
#include "platform/WallClock.h"
#include "ui/AlarmClock.h"
#include "ui/AlarmsWindow.h"
#include "ui/ClockMenu.h"
#include "ui/PlacePicker.h"
#include "ui/RingWindow.h"
#include "ui/RingingAlarms.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTableView>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

class AlarmsTest : public QObject {
    Q_OBJECT

private slots:
    void timerRingsAtItsDueMoment();
    void stopEndsTheRing_data();
    void stopEndsTheRing();
    void snoozeRingsAgainItsSnoozeLater_data();
    void snoozeRingsAgainItsSnoozeLater();
    void soundGivesUpAfterFiveMinutes();
    void ringsShareOneWindow();
    void soundCancelledWhenTheLastRingIsAnswered_data();
    void soundCancelledWhenTheLastRingIsAnswered();
    void ringWindowLeavesTheKeyboardAlone();
    void soundOnlyRingsUntilStopped();
    void missedAlarmRingsOnceAtStart_data();
    void missedAlarmRingsOnceAtStart();
    void missedTimerRingsOnceAtStart();
    void machineZoneChange();
    void clockSetUnderAlarmsAndTimers_data();
    void clockSetUnderAlarmsAndTimers();
    void rememberedTimerRunsNoLongerThanItsLength_data();
    void rememberedTimerRunsNoLongerThanItsLength();
    void timerInTheProgramRunsOnElapsedTime();
    void windowAddsChangesAndDeletesAlarms();
    void windowOffersFacesPlacesAndFindsAnyPlace();
    void windowRunsTimersSideBySide();
    void windowControlsHaveNames();
    void windowSaysWhyPastTheLimits();
};

namespace {

std::int64_t nowMs(const GuiFixture& f)
{
    return model::millisecondsSince1970(f.now);
}

void advance(GuiFixture& f, std::int64_t ms)
{
    f.now += double(ms) / 86'400'000.0;
}

// Types text as keys, one character at a time.
void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QStringList offeredPlaces(const QComboBox& places)
{
    QStringList offered;
    for (int i = 0; i < places.count(); ++i)
        offered << places.itemText(i) + QLatin1Char('=') + places.itemData(i).toString();
    return offered;
}

std::int64_t utcMs(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODateWithMs).toMSecsSinceEpoch();
}

QString utcText(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(Qt::ISODateWithMs);
}

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kDayMs = 24 * kHourMs;

int alarmSounds(const GuiFixture& f)
{
    return int(f.log.count(QStringLiteral("beep alarm-clock")));
}

const QString kCancel = QStringLiteral("cancel alarm-clock");

// The ringing window; null until something rang in it.
ui::RingWindow* ringWindow(const GuiFixture& f)
{
    return f.program().alarms().ringWindow();
}

// The rows the ringing window shows, in order; none while it is hidden.
std::vector<QWidget*> shownRows(const GuiFixture& f)
{
    std::vector<QWidget*> rows;
    const ui::RingWindow* window = ringWindow(f);
    if (!window || !window->isVisible())
        return rows;
    for (QWidget* row : window->findChildren<QWidget*>(QStringLiteral("ringRow"))) {
        if (row->isVisibleTo(window))
            rows.push_back(row);
    }
    return rows;
}

// The headings of the rows the window shows.
QStringList ringHeadings(const GuiFixture& f)
{
    QStringList headings;
    for (const QWidget* row : shownRows(f))
        headings << control<QLabel>(*row, "ringHeading")->text();
    return headings;
}

// The index-th row the window shows; the test program ends where there is none.
QWidget& ringRow(const GuiFixture& f, std::size_t index)
{
    const std::vector<QWidget*> rows = shownRows(f);
    if (index >= rows.size())
        qFatal("the ringing window shows no row %zu", index);
    return *rows[index];
}

// Answers the index-th row as the user does: "stop" and "snooze" by their buttons, "stop all" by its button,
// "escape" by the key, "close" by the close box.
void answer(const GuiFixture& f, std::size_t index, const QString& how)
{
    ui::RingWindow* window = ringWindow(f);
    if (how == QLatin1String("stop"))
        QTest::mouseClick(control<QPushButton>(ringRow(f, index), "stopButton"), Qt::LeftButton);
    else if (how == QLatin1String("snooze"))
        QTest::mouseClick(control<QPushButton>(ringRow(f, index), "snoozeButton"), Qt::LeftButton);
    else if (how == QLatin1String("stop all"))
        QTest::mouseClick(control<QPushButton>(*window, "stopAllButton"), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(control<QPushButton>(ringRow(f, index), "stopButton"), Qt::Key_Escape);
    else
        window->close();
}

} // namespace

void AlarmsTest::timerRingsAtItsDueMoment()
{
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    f.program().alarms().clock().addTimer(2 * 60 * 1000, QStringLiteral("お茶"), nowMs(f));
    advance(f, 2 * 60 * 1000 - 1);
    f.tick();
    QCOMPARE(ringHeadings(f), QStringList());
    QCOMPARE(alarmSounds(f), 0);
    advance(f, 1);
    f.tick(); // due, not yet past: a timer rings at its moment
    QCOMPARE(ringHeadings(f), QStringList{QStringLiteral("お茶")});
    ui::RingWindow* ring = ringWindow(f);
    QCOMPARE(ring->windowTitle(), QStringLiteral("お茶"));
    // The label in large type, what it was set for under it.
    const QLabel* heading = control<QLabel>(ringRow(f, 0), "ringHeading");
    const QLabel* text = control<QLabel>(ringRow(f, 0), "ringText");
    QCOMPARE(text->text(), QStringLiteral("0:02:00 のタイマー"));
    QVERIFY(heading->font().pointSizeF() > text->font().pointSizeF());
    QVERIFY(heading->y() < text->y());
    QVERIFY(ring->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!control<QPushButton>(*ring, "stopAllButton")->isVisibleTo(ring)); // one rings
    QCOMPARE(alarmSounds(f), 1);
    QTimer* sound = f.program().alarms().ringing().soundTimer();
    QVERIFY(sound->isActive());
    sound->setInterval(1); // again and again, sooner
    QTRY_VERIFY(alarmSounds(f) >= 3);
    QVERIFY(f.program().alarms().clock().timers().empty());
    f.tick(); // rung once only
    QCOMPARE(ringHeadings(f).size(), 1);
}

void AlarmsTest::stopEndsTheRing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop") << QStringLiteral("stop");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close box") << QStringLiteral("close");
}

void AlarmsTest::stopEndsTheRing()
{
    QFETCH(QString, how);
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    f.program().alarms().clock().addTimer(60 * 1000, QString(), nowMs(f));
    advance(f, 60 * 1000);
    f.tick();
    // Without a label, the timer's length names it.
    QCOMPARE(ringHeadings(f), QStringList{QStringLiteral("0:01:00")});
    QCOMPARE(ringWindow(f)->windowTitle(), QStringLiteral("0:01:00"));
    answer(f, 0, how);
    QCOMPARE(ringHeadings(f), QStringList());
    QVERIFY(!ringWindow(f)->isVisible());
    QCOMPARE(f.log.count(kCancel), 1);
    QVERIFY(!f.program().alarms().ringing().soundTimer()->isActive());
    const int sounds = alarmSounds(f);
    advance(f, 10 * 60 * 1000);
    f.tick();
    QCOMPARE(ringHeadings(f), QStringList());
    QCOMPARE(alarmSounds(f), sounds);
    QVERIFY(f.program().alarms().clock().timers().empty());
}

void AlarmsTest::snoozeRingsAgainItsSnoozeLater_data()
{
    QTest::addColumn<int>("minutes"); // the alarm's snooze length
    QTest::newRow("five minutes, as an alarm has unless told") << model::kDefaultSnoozeMinutes;
    QTest::newRow("ten minutes") << 10;
    QTest::newRow("an hour, the longest") << model::kMostSnoozeMinutes;
}

void AlarmsTest::snoozeRingsAgainItsSnoozeLater()
{
    QFETCH(int, minutes);
    GuiFixture f;
    f.setNow(2024, 7, 10, 6, 59, 0);
    model::Alarm alarm;
    alarm.time = QTime(7, 0);
    alarm.place = QStringLiteral("UTC");
    alarm.label = QStringLiteral("起きる");
    alarm.choices.snoozeMinutes = minutes;
    f.program().alarms().clock().addAlarm(alarm, nowMs(f));
    advance(f, 60 * 1000);
    f.tick();
    QCOMPARE(ringHeadings(f), QStringList{QStringLiteral("起きる")});
    QCOMPARE(ringWindow(f)->windowTitle(), QStringLiteral("起きる"));
    QVERIFY(control<QLabel>(ringRow(f, 0), "ringText")->text().contains(QStringLiteral("07:00")));
    // Rung once: it is off now.
    QVERIFY(!f.program().alarms().clock().alarms().front().alarm.on);
    // Its button tells its own snooze length.
    QCOMPARE(control<QPushButton>(ringRow(f, 0), "snoozeButton")->text(),
             QStringLiteral("%1分後に再通知(&Z)").arg(minutes));
    answer(f, 0, QStringLiteral("snooze"));
    QCOMPARE(ringHeadings(f), QStringList());
    QCOMPARE(f.log.count(kCancel), 1);
    advance(f, minutes * kMinuteMs - 1);
    f.tick();
    QCOMPARE(ringHeadings(f), QStringList());
    advance(f, 1);
    f.tick();
    QCOMPARE(ringHeadings(f), QStringList{QStringLiteral("起きる")});
    QCOMPARE(ringWindow(f)->windowTitle(), QStringLiteral("起きる"));
}

void AlarmsTest::soundGivesUpAfterFiveMinutes()
{
    GuiFixture f;
    f.program().alarms().clock().addTimer(1000, QString(), nowMs(f));
    advance(f, 1000);
    f.tick();
    QTimer* sound = f.program().alarms().ringing().soundTimer();
    QVERIFY(sound->isActive());
    sound->setInterval(1);
    advance(f, model::RingChoices().giveUpMs() - 1);
    const int before = alarmSounds(f);
    QTRY_VERIFY(alarmSounds(f) > before); // a moment before it gives up: heard
    advance(f, 1);
    QTRY_VERIFY(!sound->isActive()); // no sound repeats after it gave up
    QVERIFY(!f.log.contains(kCancel));
    QCOMPARE(ringHeadings(f).size(), 1); // the window stays until it is answered
}

void AlarmsTest::ringsShareOneWindow()
{
    GuiFixture f;
    f.setNow(2024, 7, 10, 6, 59, 0);
    model::Alarm alarm;
    alarm.time = QTime(7, 0);
    alarm.place = QStringLiteral("UTC");
    f.program().alarms().clock().addAlarm(alarm, nowMs(f));
    f.program().alarms().clock().addTimer(60 * 1000, QStringLiteral("お茶"), nowMs(f));
    advance(f, 60 * 1000);
    f.tick();
    // The alarm without a label is named by its time; both in one window, in its title and a row each.
    QCOMPARE(ringHeadings(f), (QStringList{QStringLiteral("07:00"), QStringLiteral("お茶")}));
    const QPointer<ui::RingWindow> window = ringWindow(f);
    QCOMPARE(window->windowTitle(), QStringLiteral("07:00 · お茶"));
    QCOMPARE(control<QLabel>(ringRow(f, 0), "ringText")->text(), QStringLiteral("07:00 (UTC)"));
    QCOMPARE(control<QLabel>(ringRow(f, 1), "ringText")->text(), QStringLiteral("0:01:00 のタイマー"));
    QVERIFY(control<QPushButton>(*window, "stopAllButton")->isVisible());
    QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("ringRow")).size(), 2);
    // One joins while two ring.
    f.program().alarms().clock().addTimer(1000, QStringLiteral("パン"), nowMs(f));
    advance(f, 1000);
    f.tick();
    QCOMPARE(ringHeadings(f), (QStringList{QStringLiteral("07:00"), QStringLiteral("お茶"), QStringLiteral("パン")}));
    QCOMPARE(window->windowTitle(), QStringLiteral("07:00 · お茶 · パン"));
    // The middle row's own Stop answers it alone.
    answer(f, 1, QStringLiteral("stop"));
    QCOMPARE(ringHeadings(f), (QStringList{QStringLiteral("07:00"), QStringLiteral("パン")}));
    QCOMPARE(window->windowTitle(), QStringLiteral("07:00 · パン"));
    QCOMPARE(control<QLabel>(ringRow(f, 1), "ringText")->text(), QStringLiteral("0:00:01 のタイマー"));
    answer(f, 0, QStringLiteral("stop"));
    QCOMPARE(ringHeadings(f), QStringList{QStringLiteral("パン")});
    QVERIFY(!control<QPushButton>(*window, "stopAllButton")->isVisible());
    answer(f, 0, QStringLiteral("stop"));
    QVERIFY(!window->isVisible());
    // The next ring shows in the same window, with the rows made before.
    const QList<QWidget*> rowsBefore = window->findChildren<QWidget*>(QStringLiteral("ringRow"));
    f.program().alarms().clock().addTimer(1000, QStringLiteral("湯"), nowMs(f));
    advance(f, 1000);
    f.tick();
    QVERIFY(!window.isNull());
    QCOMPARE(ringWindow(f), window.data());
    QCOMPARE(ringHeadings(f), QStringList{QStringLiteral("湯")});
    QCOMPARE(window->windowTitle(), QStringLiteral("湯"));
    QCOMPARE(&ringRow(f, 0), rowsBefore.front());
    QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("ringRow")).size(), 3);
}

void AlarmsTest::soundCancelledWhenTheLastRingIsAnswered_data()
{
    // How the first and then the second row of two rings that ring together is answered; "" where the first
    // answer answered both.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("Stop, Stop") << QStringLiteral("stop") << QStringLiteral("stop");
    QTest::newRow("Snooze, Stop") << QStringLiteral("snooze") << QStringLiteral("stop");
    QTest::newRow("Stop, Snooze") << QStringLiteral("stop") << QStringLiteral("snooze");
    QTest::newRow("Stop All") << QStringLiteral("stop all") << QString();
    QTest::newRow("Escape") << QStringLiteral("escape") << QString();
    QTest::newRow("close box") << QStringLiteral("close") << QString();
}

void AlarmsTest::soundCancelledWhenTheLastRingIsAnswered()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    f.program().alarms().clock().addTimer(60 * 1000, QStringLiteral("お茶"), nowMs(f));
    f.program().alarms().clock().addTimer(60 * 1000, QStringLiteral("パン"), nowMs(f));
    advance(f, 60 * 1000);
    f.tick();
    QCOMPARE(ringHeadings(f), (QStringList{QStringLiteral("お茶"), QStringLiteral("パン")}));
    const QPlatformWindow* native = ringWindow(f)->windowHandle()->handle();
    QVERIFY(native);
    answer(f, 0, first);
    if (!second.isEmpty()) {
        QVERIFY(!f.log.contains(kCancel)); // the other still rings: its sound plays on
        QVERIFY(f.program().alarms().ringing().soundTimer()->isActive());
        QCOMPARE(ringHeadings(f), QStringList{QStringLiteral("パン")});
        answer(f, 0, second);
    }
    QCOMPARE(ringHeadings(f), QStringList());
    QCOMPARE(f.log.count(kCancel), 1);
    QCOMPARE(f.log.last(), kCancel);
    QVERIFY(!f.program().alarms().ringing().soundTimer()->isActive());
    // Hidden, however it was answered, and not closed: its native window waits for the next ring.
    QVERIFY(!ringWindow(f)->isVisible());
    QVERIFY(ringWindow(f)->windowHandle());
    QCOMPARE(ringWindow(f)->windowHandle()->handle(), native);
    // What was snoozed rings again; what was stopped does not.
    const int snoozed = int(first == QLatin1String("snooze")) + int(second == QLatin1String("snooze"));
    QCOMPARE(int(f.program().alarms().clock().timers().size()), snoozed);
}

void AlarmsTest::ringWindowLeavesTheKeyboardAlone()
{
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    f.program().alarms().clock().addTimer(60 * 1000, QStringLiteral("お茶"), nowMs(f));
    f.program().alarms().clock().addTimer(60 * 1000, QStringLiteral("パン"), nowMs(f));
    advance(f, 60 * 1000);
    f.tick();
    QCOMPARE(ringHeadings(f).size(), 2);
    ui::RingWindow* ring = ringWindow(f);
    QVERIFY(ring->testAttribute(Qt::WA_ShowWithoutActivating));
    const QList<QPushButton*> buttons = ring->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 5); // Stop and Snooze of each row, Stop All
    for (QPushButton* button : buttons)
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    // A Return meant for another program, reaching the window under the keyboard's focus, answers nothing.
    for (QPushButton* button : buttons) {
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter);
        QTest::keyClick(ring, Qt::Key_Return);
    }
    QCOMPARE(ringHeadings(f).size(), 2);
    QVERIFY(!f.log.contains(kCancel));
    QVERIFY(f.program().alarms().clock().timers().empty());
}

void AlarmsTest::soundOnlyRingsUntilStopped()
{
    // No notification service answers on the test's session bus: the ring comes into the window after all.
    GuiFixture f;
    f.setNow(2024, 7, 10, 6, 59, 0);
    model::Alarm alarm;
    alarm.place = QStringLiteral("UTC");
    alarm.label = QStringLiteral("朝");
    alarm.message = false;
    f.program().alarms().clock().addAlarm(alarm, nowMs(f));
    advance(f, 60 * 1000);
    f.tick();
    QCOMPARE(alarmSounds(f), 1);
    QCOMPARE(ringHeadings(f), QStringList()); // until the notification is known not to be shown
    QTRY_COMPARE(ringHeadings(f), QStringList{QStringLiteral("朝")});
    QCOMPARE(ringWindow(f)->windowTitle(), QStringLiteral("朝"));
    // The sound repeats as any ring's does.
    QTimer* sound = f.program().alarms().ringing().soundTimer();
    QVERIFY(sound->isActive());
    sound->setInterval(1);
    QTRY_VERIFY(alarmSounds(f) >= 3);
    answer(f, 0, QStringLiteral("stop"));
    QCOMPARE(f.log.count(kCancel), 1);
    QVERIFY(!sound->isActive());
    QVERIFY(f.program().alarms().ringing().rows().empty());
}

void AlarmsTest::missedAlarmRingsOnceAtStart_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<bool>("onAfter");
    QTest::addColumn<QString>("nextDue"); // UTC, after the ring

    QTest::newRow("once") << "once" << false << "2024-07-11T22:00:00.000+00:00";
    QTest::newRow("daily") << "daily" << true << "2024-07-11T22:00:00.000+00:00";
    // 2024-07-11 is a Thursday, in Tokyo too at 07:00.
    QTest::newRow("mondays") << "mon" << true << "2024-07-14T22:00:00.000+00:00";
}

void AlarmsTest::missedAlarmRingsOnceAtStart()
{
    QFETCH(QString, repeat);
    QFETCH(bool, onAfter);
    QFETCH(QString, nextDue);
    // 07:00 Tokyo was due two days ago; the program starts now.
    model::Settings remembered;
    model::ScheduledAlarm missed;
    missed.alarm.time = QTime(7, 0);
    missed.alarm.place = QStringLiteral("Asia/Tokyo");
    missed.alarm.days = *model::parseRepeatDays(repeat);
    missed.dueMs = QDateTime(QDate(2024, 7, 8), QTime(22, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    remembered.alarms.push_back(missed);
    GuiFixture f({}, model::ZoneMode::FixedOffsets, remembered);
    f.setNow(2024, 7, 11, 12, 0, 0);
    f.tick();
    QCOMPARE(ringHeadings(f).size(), 1);
    const QString text = control<QLabel>(ringRow(f, 0), "ringText")->text();
    QVERIFY2(text.startsWith(QStringLiteral("07:00 に鳴る予定でした")), qPrintable(text));
    const model::ScheduledAlarm& after = f.program().alarms().clock().alarms().front();
    QCOMPARE(after.alarm.on, onAfter);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(after.dueMs, QTimeZone::utc()).toString(Qt::ISODateWithMs), nextDue);
    // What is remembered follows.
    QCOMPARE(f.program().settings().alarms.front(), after);
    advance(f, 60 * 1000);
    f.tick();
    QCOMPARE(ringHeadings(f).size(), 1);
}

void AlarmsTest::missedTimerRingsOnceAtStart()
{
    model::Settings remembered;
    const std::int64_t due = QDateTime(QDate(2024, 7, 11), QTime(9, 25), QTimeZone::utc()).toMSecsSinceEpoch();
    remembered.timers.push_back({due, 25 * 60 * 1000, QStringLiteral("お茶")});
    GuiFixture f({}, model::ZoneMode::FixedOffsets, remembered);
    f.setNow(2024, 7, 11, 12, 0, 0);
    f.tick();
    QCOMPARE(ringHeadings(f).size(), 1);
    QCOMPARE(ringWindow(f)->windowTitle(), QStringLiteral("お茶"));
    QCOMPARE(control<QLabel>(ringRow(f, 0), "ringText")->text(),
             QStringLiteral("09:25 に鳴る予定でした (0:25:00 のタイマー)"));
    QVERIFY(f.program().alarms().clock().timers().empty());
    QVERIFY(f.program().settings().timers.empty());
    f.tick();
    QCOMPARE(ringHeadings(f).size(), 1);
}

void AlarmsTest::machineZoneChange()
{
    // The machine moves from Berlin to New York while the clock runs: the alarm at its own 07:00 moves with it within
    // a minute; 07:00 Tokyo stays where it was.
    QTimeZone machine("Europe/Berlin");
    ui::AlarmClock clock({}, {}, [&machine] { return machine; });
    const auto at = [](int day, int hour, int minute) {
        return QDateTime(QDate(2024, 7, day), QTime(hour, minute), QTimeZone::utc()).toMSecsSinceEpoch();
    };
    model::Alarm local;
    model::Alarm tokyo;
    tokyo.place = QStringLiteral("Asia/Tokyo");
    local.days = tokyo.days = model::kEveryDay;
    clock.addAlarm(local, at(10, 0, 0));
    clock.addAlarm(tokyo, at(10, 0, 0));
    // Nobody sets the machine's clock here: the elapsed time keeps pace with it.
    const auto check = [&clock](std::int64_t ms) { clock.check(ms, ms); };
    check(at(10, 0, 0));
    QCOMPARE(clock.alarms()[0].dueMs, at(10, 5, 0));
    QCOMPARE(clock.alarms()[1].dueMs, at(10, 22, 0));
    machine = QTimeZone("America/New_York");
    QSignalSpy changed(&clock, &ui::AlarmClock::changed);
    check(at(10, 0, 0) + 59'999); // not looked at again yet
    QCOMPARE(clock.alarms()[0].dueMs, at(10, 5, 0));
    check(at(10, 0, 1));
    QCOMPARE(clock.alarms()[0].dueMs, at(10, 11, 0));
    QCOMPARE(clock.alarms()[1].dueMs, at(10, 22, 0));
    QCOMPARE(changed.count(), 1); // and remembered
    // 05:00 UTC, Berlin's 07:00, is no longer a ring.
    QSignalSpy rang(&clock, &ui::AlarmClock::rang);
    check(at(10, 5, 0));
    QCOMPARE(rang.count(), 0);
    check(at(10, 11, 0));
    QCOMPARE(rang.count(), 1);
}

void AlarmsTest::clockSetUnderAlarmsAndTimers_data()
{
    // A daily 07:00 alarm on a UTC machine, or a 10-minute timer, set at start; two minutes later the machine's
    // clock is set by jumpMs while the elapsed time stands.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("start");
    QTest::addColumn<qint64>("jumpMs");
    QTest::addColumn<QString>("dueAfter");
    QTest::addColumn<int>("rings");

    const QString morning = QStringLiteral("2024-07-10T09:00:00.000Z");
    QTest::newRow("timer, clock set back an hour") << "timer" << morning << -kHourMs << "2024-07-10T08:10:00.000Z" << 0;
    QTest::newRow("timer, clock set forward an hour")
        << "timer" << morning << kHourMs << "2024-07-10T10:10:00.000Z" << 0;
    QTest::newRow("timer, clock set forward past its due moment")
        << "timer" << morning << 3 * kDayMs << "2024-07-13T09:10:00.000Z" << 0;
    QTest::newRow("timer, clocks parting by less than a jump")
        << "timer" << morning << qint64(ui::AlarmClock::kClockJumpMs - 1) << "2024-07-10T09:10:00.000Z" << 0;
    QTest::newRow("daily alarm that rang, clock set back a day")
        << "daily" << QStringLiteral("2024-07-10T08:00:00.000Z") << -kDayMs << "2024-07-10T07:00:00.000Z" << 0;
    QTest::newRow("daily alarm, clock set back a year after running a year ahead")
        << "daily" << QStringLiteral("2025-07-10T08:00:00.000Z") << -365 * kDayMs << "2024-07-11T07:00:00.000Z" << 0;
    QTest::newRow("daily alarm, clock set back an hour before its ring")
        << "daily" << QStringLiteral("2024-07-10T06:00:00.000Z") << -kHourMs << "2024-07-10T07:00:00.000Z" << 0;
    QTest::newRow("daily alarm, clock set forward past two rings: rings once")
        << "daily" << QStringLiteral("2024-07-10T08:00:00.000Z") << 2 * kDayMs << "2024-07-13T07:00:00.000Z" << 1;
}

void AlarmsTest::clockSetUnderAlarmsAndTimers()
{
    QFETCH(QString, what);
    QFETCH(QString, start);
    QFETCH(qint64, jumpMs);
    QFETCH(QString, dueAfter);
    QFETCH(int, rings);
    ui::AlarmClock clock({}, {}, [] { return QTimeZone::utc(); });
    const bool timer = what == QLatin1String("timer");
    const auto due = [&] { return timer ? clock.timers().front().dueMs : clock.alarms().front().dueMs; };
    std::int64_t wall = utcMs(start);
    std::int64_t elapsed = 5'000'000; // the machine's elapsed time starts anywhere
    if (timer) {
        clock.addTimer(10 * kMinuteMs, QStringLiteral("お茶"), wall);
    } else {
        model::Alarm daily;
        daily.days = model::kEveryDay;
        clock.addAlarm(daily, wall);
    }
    clock.check(wall, elapsed);
    wall += 2 * kMinuteMs;
    elapsed += 2 * kMinuteMs;
    clock.check(wall, elapsed);
    const std::int64_t dueBefore = due();

    QSignalSpy rang(&clock, &ui::AlarmClock::rang);
    QSignalSpy changed(&clock, &ui::AlarmClock::changed);
    wall += jumpMs;
    clock.check(wall, elapsed);
    QCOMPARE(utcText(due()), utcText(utcMs(dueAfter)));
    QCOMPARE(rang.count(), rings);
    // Remembered when anything moved, and only then.
    QCOMPARE(changed.count(), (due() != dueBefore || rings > 0) ? 1 : 0);
    if (!timer)
        return;
    // Eight minutes left, whatever the clock says; it rings when the wall clock, now running with the elapsed time,
    // reaches its due moment.
    QCOMPARE(clock.listing(wall), QStringList{QStringLiteral("timer 0:08:00 お茶")});
    const std::int64_t left = due() - wall;
    clock.check(wall + left - 1, elapsed + left - 1);
    QCOMPARE(rang.count(), 0);
    clock.check(wall + left, elapsed + left);
    QCOMPARE(rang.count(), 1);
    QVERIFY(clock.timers().empty());
}

void AlarmsTest::rememberedTimerRunsNoLongerThanItsLength_data()
{
    QTest::addColumn<qint64>("dueInMs"); // the remembered due moment, from the first check
    QTest::addColumn<QString>("left");

    QTest::newRow("due within its length") << 4 * kMinuteMs << "timer 0:04:00";
    QTest::newRow("due at its length") << 10 * kMinuteMs << "timer 0:10:00";
    QTest::newRow("due beyond its length: the clock was set back while the program was not running")
        << 70 * kMinuteMs << "timer 0:10:00";
    QTest::newRow("due thousands of years away") << 69'889'779 * kHourMs << "timer 0:10:00";
}

void AlarmsTest::rememberedTimerRunsNoLongerThanItsLength()
{
    QFETCH(qint64, dueInMs);
    QFETCH(QString, left);
    const std::int64_t now = utcMs(QStringLiteral("2024-07-10T12:00:00.000Z"));
    ui::AlarmClock clock({}, {{now + dueInMs, 10 * kMinuteMs, QString()}});
    QSignalSpy changed(&clock, &ui::AlarmClock::changed);
    clock.check(now, 0);
    QCOMPARE(clock.listing(now), QStringList{left});
    QCOMPARE(clock.timers().front().dueMs, now + std::min<std::int64_t>(dueInMs, 10 * kMinuteMs));
    QCOMPARE(changed.count(), dueInMs > 10 * kMinuteMs ? 1 : 0); // the due moment kept to its length is written
}

void AlarmsTest::timerInTheProgramRunsOnElapsedTime()
{
    // The program reads the machine's elapsed time beside its wall clock: setting the machine's clock back an hour
    // leaves a 10-minute timer its time, and the file its due moment on the clock as it now is.
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    f.tick();
    // From here the elapsed time is the test's own, starting where the wall clock stands.
    std::int64_t elapsed = nowMs(f);
    platform::setElapsedClock([&elapsed] { return elapsed; });
    const auto restore = qScopeGuard([] { platform::setElapsedClock({}); });
    f.program().alarms().clock().addTimer(10 * kMinuteMs, QStringLiteral("お茶"), nowMs(f));
    f.tick();
    advance(f, 2 * kMinuteMs);
    elapsed += 2 * kMinuteMs;
    f.tick();
    advance(f, -kHourMs);
    f.tick();
    QCOMPARE(utcText(f.program().settings().timers.front().dueMs),
             utcText(utcMs(QStringLiteral("2024-07-10T08:10:00Z"))));
    advance(f, 8 * kMinuteMs - 1);
    elapsed += 8 * kMinuteMs - 1;
    f.tick();
    QCOMPARE(ringHeadings(f), QStringList());
    advance(f, 1);
    elapsed += 1;
    f.tick();
    QCOMPARE(ringHeadings(f).size(), 1);
    QCOMPARE(ringWindow(f)->windowTitle(), QStringLiteral("お茶"));
}

void AlarmsTest::windowAddsChangesAndDeletesAlarms()
{
    GuiFixture f;
    f.setNow(2024, 7, 10, 0, 0, 0);
    menuAction(f.clock(), QStringLiteral("alarmsAction"))->trigger();
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("アラームとタイマー"));

    auto* time = control<QTimeEdit>(*window, "alarmTimeEdit");
    auto* place = control<QComboBox>(*window, "placeCombo");
    auto* list = control<QTreeWidget>(*window, "alarmList");
    // A place typed that the database does not know cannot be added.
    place->setEditText(QStringLiteral("Nowhere/Atall"));
    QVERIFY(!control<QPushButton>(*window, "addAlarmButton")->isEnabled());
    time->setTime(QTime(9, 0));
    place->setEditText(QStringLiteral("America/New_York"));
    for (int d = 0; d < 5; ++d)
        control<QCheckBox>(*window, qPrintable(QStringLiteral("dayBox%1").arg(d)))->setChecked(true);
    control<QLineEdit>(*window, "alarmLabelEdit")->setText(QStringLiteral("朝会"));
    control<QCheckBox>(*window, "messageBox")->setChecked(false);
    QTest::mouseClick(control<QPushButton>(*window, "addAlarmButton"), Qt::LeftButton);
    QCOMPARE(f.program().alarms().clock().listing(nowMs(f)),
             QStringList{QStringLiteral("alarm 09:00 America/New_York mon-fri on 朝会")});
    QCOMPARE(f.program().alarms().clock().alarms().front().dueMs,
             QDateTime(QDate(2024, 7, 10), QTime(13, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    QVERIFY(!f.program().alarms().clock().alarms().front().alarm.message);
    QCOMPARE(list->topLevelItemCount(), 1);
    // It rings next at 13:00 on the machine's clock (UTC here).
    QCOMPARE(list->topLevelItem(0)->text(5), QStringLiteral("2024年7月10日(水) 13:00"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("月〜金")); // its days in the clock's language
    QCOMPARE(f.program().settings().alarms.size(), std::size_t(1));     // remembered at once
    // A label of several lines is listed on one.
    f.program().alarms().clock().addTimer(60 * 1000, QStringLiteral("a\nb\tc"), nowMs(f));
    QCOMPARE(f.program().alarms().clock().listing(nowMs(f)).back(), QStringLiteral("timer 0:01:00 a b c"));
    f.program().alarms().clock().cancelTimer(0);

    // One of the marks' places, chosen from the list, changes the selected alarm.
    list->setCurrentItem(list->topLevelItem(0));
    const int tokyo = place->findData(QStringLiteral("Asia/Tokyo"));
    QVERIFY(tokyo > 0);
    place->setCurrentIndex(tokyo);
    time->setTime(QTime(7, 30));
    QTest::mouseClick(control<QPushButton>(*window, "changeAlarmButton"), Qt::LeftButton);
    QCOMPARE(f.program().alarms().clock().listing(nowMs(f)),
             QStringList{QStringLiteral("alarm 07:30 Asia/Tokyo mon-fri on 朝会")});

    // Off by its box in the list, and deleted.
    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!f.program().alarms().clock().alarms().front().alarm.on);
    QCOMPARE(list->topLevelItem(0)->text(5), QString()); // an alarm that is off rings at no time
    f.setNow(2024, 7, 10, 23, 0, 0);                     // past 07:30 Tokyo: an alarm that is off does not ring
    f.tick();
    QCOMPARE(ringHeadings(f), QStringList());
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(control<QPushButton>(*window, "deleteAlarmButton"), Qt::LeftButton);
    QVERIFY(f.program().alarms().clock().alarms().empty());
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(f.program().settings().alarms.empty());

    // Escape in a field closes the window, as a dialog's does.
    QTest::keyClick(control<QLineEdit>(*window, "alarmLabelEdit"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void AlarmsTest::windowOffersFacesPlacesAndFindsAnyPlace()
{
    // One face on mark 7, which has Kolkata named 実家 of one's own; mark 2 has Tokyo, which mark 5 has already.
    model::Settings remembered;
    remembered.faces = {model::FaceSettings{}};
    remembered.faces[0].zone = 7;
    remembered.marks[6] = {QStringLiteral("Asia/Kolkata"), QStringLiteral("実家")};
    remembered.marks[1] = {QStringLiteral("Asia/Tokyo"), QString()};
    GuiFixture f({}, model::ZoneMode::RealPlaces, remembered);
    f.setNow(2024, 7, 10, 0, 0, 0);
    f.program().alarms().openAlarms(&f.clock());
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    auto* place = control<QComboBox>(*window, "placeCombo");
    auto* list = control<QTreeWidget>(*window, "alarmList");
    // The machine's time, the face's place first, then every other mark's place once, each named as its mark.
    QCOMPARE(
        offeredPlaces(*place),
        (QStringList{QStringLiteral("このコンピューターの時刻=local"), QStringLiteral("実家=Asia/Kolkata"),
                     QStringLiteral("ロンドン=Europe/London"), QStringLiteral("東京=Asia/Tokyo"),
                     QStringLiteral("ベルリン=Europe/Berlin"), QStringLiteral("シンガポール=Asia/Singapore"),
                     QStringLiteral("シドニー=Australia/Sydney"), QStringLiteral("ロサンゼルス=America/Los_Angeles"),
                     QStringLiteral("ニューヨーク=America/New_York")}));
    place->setCurrentIndex(1);
    QTest::mouseClick(control<QPushButton>(*window, "addAlarmButton"), Qt::LeftButton);
    QCOMPARE(f.program().alarms().clock().alarms().back().alarm.place, QStringLiteral("Asia/Kolkata"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("実家"));

    // A mark named anew is offered under its new name; the place field keeps its place.
    f.program().places().setMarkPlace(7, {QStringLiteral("Asia/Kolkata"), QStringLiteral("母の家")});
    QCOMPARE(place->itemText(1), QStringLiteral("母の家"));
    QCOMPARE(window->chosenPlace(), QStringLiteral("Asia/Kolkata"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("母の家"));

    // Any place, found in the place picker: asked for a place alone, without a name or a reset, its title naming the
    // alarm of the form.
    control<QTimeEdit>(*window, "alarmTimeEdit")->setTime(QTime(7, 30));
    control<QLineEdit>(*window, "alarmLabelEdit")->setText(QStringLiteral("朝会"));
    QTest::mouseClick(control<QPushButton>(*window, "findPlaceButton"), Qt::LeftButton);
    ui::PlacePicker* picker = f.program().places().placePicker();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->windowTitle(), QStringLiteral("場所の選択 — アラーム 7:30 朝会"));
    QVERIFY(!picker->asksForMark());
    QVERIFY(!control<QLineEdit>(*picker, "nameEdit")->isVisible());
    QVERIFY(!control<QPushButton>(*picker, "resetButton")->isVisible());
    // The place field's place stands highlighted.
    const auto* table = control<QTableView>(*picker, "placeList");
    QCOMPARE(table->currentIndex().siblingAtColumn(0).data().toString(), QStringLiteral("コルカタ"));
    type(control<QLineEdit>(*picker, "searchEdit"), QStringLiteral("Reykjavik"));
    QTest::keyClick(control<QLineEdit>(*picker, "searchEdit"), Qt::Key_Return);
    QVERIFY(!picker->isVisible());
    QCOMPARE(window->chosenPlace(), QStringLiteral("Atlantic/Reykjavik"));
    QCOMPARE(place->currentText(), QStringLiteral("レイキャビク"));
    QCOMPARE(f.program().settings().marks[6].name, QStringLiteral("母の家")); // no mark was changed
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(control<QPushButton>(*window, "changeAlarmButton"), Qt::LeftButton);
    QCOMPARE(f.program().alarms().clock().alarms().back().alarm.place, QStringLiteral("Atlantic/Reykjavik"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("レイキャビク"));
    // Cancelled, the picker changes nothing.
    QTest::mouseClick(control<QPushButton>(*window, "findPlaceButton"), Qt::LeftButton);
    type(control<QLineEdit>(*picker, "searchEdit"), QStringLiteral("Lima"));
    QTest::keyClick(control<QLineEdit>(*picker, "searchEdit"), Qt::Key_Escape);
    QCOMPARE(window->chosenPlace(), QStringLiteral("Atlantic/Reykjavik"));

    // Asked for a mark afterwards, the picker has its name and reset again.
    f.program().places().openPlacePicker(3);
    QVERIFY(picker->asksForMark());
    QVERIFY(control<QLineEdit>(*picker, "nameEdit")->isVisible());
    QVERIFY(control<QPushButton>(*picker, "resetButton")->isVisible());
    picker->reject();

    // An alarm's place of the database, listed and chosen again by its city's name.
    model::Alarm lima;
    lima.time = QTime(8, 0);
    lima.place = QStringLiteral("America/Lima");
    f.program().alarms().clock().addAlarm(lima, nowMs(f));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("リマ"));
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(place->currentText(), QStringLiteral("リマ"));
    QCOMPARE(window->chosenPlace(), QStringLiteral("America/Lima"));
}

void AlarmsTest::windowRunsTimersSideBySide()
{
    GuiFixture f;
    f.setNow(2024, 7, 10, 9, 0, 0);
    f.program().alarms().openAlarms(&f.clock());
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    auto* list = control<QTreeWidget>(*window, "timerList");
    control<QSpinBox>(*window, "minutesSpin")->setValue(2);
    control<QLineEdit>(*window, "timerLabelEdit")->setText(QStringLiteral("お茶"));
    QTest::mouseClick(control<QPushButton>(*window, "startTimerButton"), Qt::LeftButton);
    control<QSpinBox>(*window, "minutesSpin")->setValue(0);
    control<QSpinBox>(*window, "hoursSpin")->setValue(1);
    control<QSpinBox>(*window, "secondsSpin")->setValue(5);
    control<QLineEdit>(*window, "timerLabelEdit")->setText(QStringLiteral("パン"));
    QTest::mouseClick(control<QPushButton>(*window, "startTimerButton"), Qt::LeftButton);
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("0:02:00"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("1:00:05"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("パン"));

    // The time left, live.
    advance(f, 30 * 1000);
    auto* timeLeft = window->findChild<QTimer*>(QStringLiteral("timeLeftTimer"));
    QVERIFY(timeLeft && timeLeft->isActive());
    QTRY_COMPARE(list->topLevelItem(0)->text(0), QStringLiteral("0:01:30"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("0:59:35"));

    // The first runs out; the second runs on. Then the second is cancelled.
    advance(f, 90 * 1000);
    f.tick();
    QCOMPARE(ringHeadings(f).size(), 1);
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("パン"));
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(control<QPushButton>(*window, "cancelTimerButton"), Qt::LeftButton);
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(f.program().alarms().clock().timers().empty());
    QVERIFY(f.program().settings().timers.empty());
}

void AlarmsTest::windowControlsHaveNames()
{
    GuiFixture f;
    f.program().alarms().openAlarms(&f.clock());
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Every control Tab reaches, reached in turn from the first, has a name assistive technology reads.
    int reached = 0;
    const QStringList unnamed = unnamedTabStops(window, &reached);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // The time, place, seven days, label, two boxes, three buttons, the two lists and the timer's five controls, and
    // the sound, Try, snooze and give-up of each.
    QVERIFY2(reached >= 28, qPrintable(QString::number(reached)));
    // Tab goes through the controls as the window reads, alarms first, row by row.
    QStringList order;
    QWidget* w = window->nextInFocusChain();
    for (int i = 0; i < 200 && w != window; ++i, w = w->nextInFocusChain()) {
        QWidget* named = qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ? w->parentWidget() : w;
        if ((w->focusPolicy() & Qt::TabFocus) && !named->objectName().isEmpty() &&
            !named->objectName().startsWith(QLatin1String("qt_")) && !order.contains(named->objectName()))
            order << named->objectName();
    }
    QCOMPARE(order, (QStringList{"alarmList",
                                 "alarmTimeEdit",
                                 "placeCombo",
                                 "findPlaceButton",
                                 "dayBox0",
                                 "dayBox1",
                                 "dayBox2",
                                 "dayBox3",
                                 "dayBox4",
                                 "dayBox5",
                                 "dayBox6",
                                 "alarmLabelEdit",
                                 "soundBox",
                                 "messageBox",
                                 "soundCombo",
                                 "tryButton",
                                 "snoozeSpin",
                                 "giveUpSpin",
                                 "addAlarmButton",
                                 "changeAlarmButton",
                                 "deleteAlarmButton",
                                 "timerList",
                                 "hoursSpin",
                                 "minutesSpin",
                                 "secondsSpin",
                                 "timerLabelEdit",
                                 "startTimerButton",
                                 "pauseTimerButton",
                                 "resumeTimerButton",
                                 "cancelTimerButton",
                                 "stopwatchStartButton",
                                 "stopwatchStopButton",
                                 "stopwatchLapButton",
                                 "stopwatchResetButton",
                                 "lapList"}));
    // A label's Alt key reaches its control: a label with one has a buddy (without, the & would be shown).
    QStringList withoutBuddy;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().contains(QLatin1Char('&')) && !label->buddy())
            withoutBuddy << label->text();
    }
    QVERIFY2(withoutBuddy.isEmpty(), qPrintable(withoutBuddy.join(QStringLiteral(", "))));
}

// A clock holding as many alarms and timers as it keeps: the window takes no label longer than the longest, and an
// alarm or a timer more is not taken, the window saying why; once one is deleted, the next is taken and the line
// goes.
void AlarmsTest::windowSaysWhyPastTheLimits()
{
    model::ScheduledAlarm alarm;
    alarm.dueMs = QDateTime(QDate(2100, 1, 1), QTime(7, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    ui::AlarmClock clock(std::vector<model::ScheduledAlarm>(model::kMaxAlarms, alarm),
                         std::vector<model::RunningTimer>(model::kMaxTimers, {alarm.dueMs, 60000, QString()}),
                         [] { return QTimeZone::utc(); });
    ui::AlarmsWindow window(clock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* alarmLabel = control<QLineEdit>(window, "alarmLabelEdit");
    auto* timerLabel = control<QLineEdit>(window, "timerLabelEdit");
    for (QLineEdit* edit : {alarmLabel, timerLabel}) {
        QTest::keyClicks(edit, QString(model::kMaxLabelLength + 5, QLatin1Char('x')));
        QCOMPARE(edit->text().size(), model::kMaxLabelLength);
    }
    auto* alarmRefusal = control<QLabel>(window, "alarmRefusal");
    auto* timerRefusal = control<QLabel>(window, "timerRefusal");
    QVERIFY(!alarmRefusal->isVisible() && !timerRefusal->isVisible());

    QTest::mouseClick(control<QPushButton>(window, "addAlarmButton"), Qt::LeftButton);
    QCOMPARE(int(clock.alarms().size()), model::kMaxAlarms);
    QVERIFY(alarmRefusal->isVisible());
    QCOMPARE(alarmRefusal->text(), model::alarmRefusal(clock.alarms().size(), QString()));
    control<QSpinBox>(window, "minutesSpin")->setValue(5);
    QTest::mouseClick(control<QPushButton>(window, "startTimerButton"), Qt::LeftButton);
    QCOMPARE(int(clock.timers().size()), model::kMaxTimers);
    QVERIFY(timerRefusal->isVisible());
    QCOMPARE(timerRefusal->text(), model::timerRefusal(clock.timers().size(), QString()));

    clock.removeAlarm(0);
    clock.cancelTimer(0);
    alarmLabel->setText(QString(model::kMaxLabelLength, QLatin1Char('x')));
    QTest::mouseClick(control<QPushButton>(window, "addAlarmButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window, "startTimerButton"), Qt::LeftButton);
    QCOMPARE(int(clock.alarms().size()), model::kMaxAlarms);
    QCOMPARE(int(clock.timers().size()), model::kMaxTimers);
    QCOMPARE(clock.alarms().back().alarm.label, QString(model::kMaxLabelLength, QLatin1Char('x')));
    QVERIFY(!alarmRefusal->isVisible() && !timerRefusal->isVisible());
}

QTEST_MAIN(AlarmsTest)
#include "AlarmsTest.moc"
