// What an alarm or a timer rings with, chosen in アラームとタイマー: the installed theme's alarm sounds or a file of
// one's own, heard with Try (a sound that cannot be played says it falls back), the snooze length and how long it
// rings unanswered, each kept with the alarm or timer and used when it rings. And the alarm's time field: as wide as
// a time, and a time typed after a click or Tab into it replaces the one shown.
#include "GuiFixture.h"
#include "platform/AlarmSound.h"
#include "platform/WallClock.h"
#include "ui/AlarmClock.h"
#include "ui/AlarmsWindow.h"
#include "ui/RingChoicesEdit.h"
#include "ui/RingWindow.h"
#include "ui/RingingAlarms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QtTest>

class AlarmChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ringUsesItsOwnChoices_data();
    void ringUsesItsOwnChoices();
    void windowChoosesTheSound();
    void choicesKeptWithTheAlarmAndTheTimer();
    void timeFieldTakesATypedTime_data();
    void timeFieldTakesATypedTime();

private:
    QTemporaryDir data_;
    // The sounds played, in order, and what the player answers for a sound file.
    QStringList played_;
    platform::RingSoundPlayed fileAnswer_ = platform::RingSoundPlayed::Chosen;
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

constexpr std::int64_t kMinuteMs = 60 * 1000;

ui::AlarmsWindow& openAlarms(GuiFixture& f)
{
    menuAction(f.clock(), QStringLiteral("alarmsAction"))->trigger();
    ui::AlarmsWindow* window = f.program().alarms().alarmsWindow();
    if (!window)
        qFatal("no alarms window");
    return *window;
}

QStringList offeredSounds(const QComboBox& sounds)
{
    QStringList offered;
    for (int i = 0; i < sounds.count(); ++i)
        offered << sounds.itemData(i).toString();
    return offered;
}

// The sound combo box's entry that asks for a file: the last, holding no sound.
void chooseFileEntry(QComboBox& sounds)
{
    const int last = sounds.count() - 1;
    QVERIFY(sounds.itemData(last).toString().isEmpty());
    sounds.setCurrentIndex(last);
    emit sounds.activated(last);
}

} // namespace

void AlarmChoicesTest::init()
{
    // A sound theme of the test's own: complete and bell in the user's data folder, message in no theme folder.
    QVERIFY(data_.isValid());
    QDir(data_.path()).mkpath(QStringLiteral("home/sounds/freedesktop/stereo"));
    QDir(data_.path()).mkpath(QStringLiteral("system/sounds/freedesktop/stereo"));
    QDir(data_.path()).mkpath(QStringLiteral("system/sounds/freedesktop/other"));
    const auto touch = [this](const QString& path, const QByteArray& text = {}) {
        QFile file(data_.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    touch(QStringLiteral("home/sounds/freedesktop/stereo/complete.oga"));
    touch(QStringLiteral("system/sounds/freedesktop/index.theme"), "[Sound Theme]\nDirectories=stereo\n");
    touch(QStringLiteral("system/sounds/freedesktop/stereo/bell.wav"));
    touch(QStringLiteral("system/sounds/freedesktop/other/message.oga")); // not a folder the theme names
    qputenv("XDG_DATA_HOME", data_.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_DIRS", data_.filePath(QStringLiteral("system")).toUtf8());
    played_.clear();
    fileAnswer_ = platform::RingSoundPlayed::Chosen;
    platform::setRingSoundPlayer([this](const QString& sound) {
        played_ << sound;
        return model::isSoundFile(sound) ? fileAnswer_ : platform::RingSoundPlayed::Chosen;
    });
}

void AlarmChoicesTest::cleanup()
{
    platform::setRingSoundPlayer({});
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
}

void AlarmChoicesTest::ringUsesItsOwnChoices_data()
{
    QTest::addColumn<bool>("timer");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("snooze");
    QTest::addColumn<int>("giveUp");
    QTest::newRow("an alarm, the defaults") << false << "alarm-clock-elapsed" << 5 << 5;
    QTest::newRow("an alarm, bell, the least") << false << "bell" << 1 << 1;
    QTest::newRow("a timer, a file, the most") << true << "/srv/tones/gong.flac" << 60 << 30;
    QTest::newRow("a timer, complete, ten and two") << true << "complete" << 10 << 2;
}

// A ring plays its own sound, again and again until its give-up cap, offers its own snooze length, and a snooze
// rings again after that length with the same choices.
void AlarmChoicesTest::ringUsesItsOwnChoices()
{
    QFETCH(bool, timer);
    QFETCH(QString, sound);
    QFETCH(int, snooze);
    QFETCH(int, giveUp);
    const model::RingChoices choices{sound, snooze, giveUp};
    GuiFixture f;
    f.setNow(2024, 7, 10, 6, 59, 0);
    ui::AlarmClock& clock = f.program().alarms().clock();
    if (timer) {
        clock.addTimer(kMinuteMs, QStringLiteral("お茶"), nowMs(f), choices);
    } else {
        model::Alarm alarm;
        alarm.time = QTime(7, 0);
        alarm.place = QStringLiteral("UTC");
        alarm.label = QStringLiteral("お茶");
        alarm.choices = choices;
        clock.addAlarm(alarm, nowMs(f));
    }
    advance(f, kMinuteMs);
    f.tick();
    QCOMPARE(played_, QStringList{sound});
    ui::RingWindow* window = f.program().alarms().ringWindow();
    QVERIFY(window && window->isVisible());
    auto* snoozeButton = control<QPushButton>(*window, "snoozeButton");
    QCOMPARE(snoozeButton->text(), QStringLiteral("%1分後に再通知(&Z)").arg(snooze));

    // Heard a moment before its cap, and no more at it.
    QTimer* repeat = f.program().alarms().ringing().soundTimer();
    repeat->setInterval(1);
    advance(f, giveUp * kMinuteMs - 1);
    QTRY_VERIFY(played_.size() >= 2);
    QCOMPARE(played_.count(sound), played_.size());
    advance(f, 1);
    QTRY_VERIFY(!repeat->isActive());

    QTest::mouseClick(snoozeButton, Qt::LeftButton);
    QCOMPARE(clock.timers().size(), std::size_t(1));
    QCOMPARE(clock.timers().front().durationMs, snooze * kMinuteMs);
    QCOMPARE(clock.timers().front().choices, choices);
    played_.clear();
    advance(f, snooze * kMinuteMs - 1);
    f.tick();
    QVERIFY(played_.isEmpty());
    advance(f, 1);
    f.tick();
    QCOMPARE(played_, QStringList{sound});
}

// The window offers the theme's alarm sounds it finds (the default always, first) and a file of one's own; Try plays
// the choice, and says where it could not be played.
void AlarmChoicesTest::windowChoosesTheSound()
{
    GuiFixture f;
    ui::AlarmsWindow& window = openAlarms(f);
    auto& edit = *control<ui::RingChoicesEdit>(window, "alarmChoices");
    auto& sounds = *control<QComboBox>(edit, "soundCombo");
    QCOMPARE(offeredSounds(sounds), (QStringList{"alarm-clock-elapsed", "complete", "bell", QString()}));
    QCOMPARE(edit.choices(), model::RingChoices());
    auto* tryButton = control<QPushButton>(edit, "tryButton");
    auto* note = control<QLabel>(edit, "soundNote");

    sounds.setCurrentIndex(sounds.findData(QStringLiteral("bell")));
    QTest::mouseClick(tryButton, Qt::LeftButton);
    QCOMPARE(played_, QStringList{"bell"});
    QVERIFY(note->isHidden());

    // A file chosen is offered by its name and chosen by its path; none chosen, or a file of another kind, leaves
    // the choice as it was.
    const QString gong = data_.filePath(QStringLiteral("gong.wav"));
    QString answer;
    edit.setFileChooser([&answer](QWidget*) { return answer; });
    for (const QString& refused : {QString(), data_.filePath(QStringLiteral("gong.mp3"))}) {
        answer = refused;
        chooseFileEntry(sounds);
        QCOMPARE(sounds.currentData().toString(), QStringLiteral("bell"));
    }
    answer = gong;
    chooseFileEntry(sounds);
    QCOMPARE(sounds.currentText(), QStringLiteral("gong.wav"));
    QCOMPARE(edit.choices().sound, gong);
    QCOMPARE(offeredSounds(sounds), (QStringList{"alarm-clock-elapsed", "complete", "bell", gong, QString()}));

    // A file the sound library cannot play: the theme's sound is heard, and the window says so.
    fileAnswer_ = platform::RingSoundPlayed::Fallback;
    QTest::mouseClick(tryButton, Qt::LeftButton);
    QCOMPARE(played_.last(), gong);
    QVERIFY(note->isVisibleTo(&window));
    QVERIFY(note->text().contains(QStringLiteral("サウンドテーマ")));
    // Nothing plays at all: said too.
    fileAnswer_ = platform::RingSoundPlayed::NotPlayed;
    QTest::mouseClick(tryButton, Qt::LeftButton);
    QVERIFY(note->isVisibleTo(&window));
    QVERIFY(note->text().contains(QStringLiteral("サウンドデバイス")));
    // Another choice: the note is gone.
    sounds.setCurrentIndex(0);
    QVERIFY(note->isHidden());
}

// The choices of the form go with the alarm added or changed, and with the timer started; an alarm selected shows
// its own.
void AlarmChoicesTest::choicesKeptWithTheAlarmAndTheTimer()
{
    GuiFixture f;
    ui::AlarmsWindow& window = openAlarms(f);
    auto& alarmEdit = *control<ui::RingChoicesEdit>(window, "alarmChoices");
    auto& timerEdit = *control<ui::RingChoicesEdit>(window, "timerChoices");
    const QString gong = data_.filePath(QStringLiteral("gong.ogg"));
    alarmEdit.setFileChooser([&gong](QWidget*) { return gong; });
    chooseFileEntry(*control<QComboBox>(alarmEdit, "soundCombo"));
    control<QSpinBox>(alarmEdit, "snoozeSpin")->setValue(10);
    control<QSpinBox>(alarmEdit, "giveUpSpin")->setValue(2);
    QTest::mouseClick(control<QPushButton>(window, "addAlarmButton"), Qt::LeftButton);
    ui::AlarmClock& clock = f.program().alarms().clock();
    QCOMPARE(clock.alarms().size(), std::size_t(1));
    QCOMPARE(clock.alarms().front().alarm.choices, (model::RingChoices{gong, 10, 2}));
    QCOMPARE(f.program().settings().alarms.front().alarm.choices, (model::RingChoices{gong, 10, 2}));

    // The spin boxes keep to their ranges.
    auto* snooze = control<QSpinBox>(timerEdit, "snoozeSpin");
    auto* giveUp = control<QSpinBox>(timerEdit, "giveUpSpin");
    QCOMPARE(snooze->minimum(), 1);
    QCOMPARE(snooze->maximum(), 60);
    QCOMPARE(giveUp->minimum(), 1);
    QCOMPARE(giveUp->maximum(), 30);
    auto* timerSounds = control<QComboBox>(timerEdit, "soundCombo");
    timerSounds->setCurrentIndex(timerSounds->findData(QStringLiteral("complete")));
    snooze->setValue(60);
    giveUp->setValue(30);
    control<QSpinBox>(window, "minutesSpin")->setValue(3);
    QTest::mouseClick(control<QPushButton>(window, "startTimerButton"), Qt::LeftButton);
    QCOMPARE(clock.timers().size(), std::size_t(1));
    QCOMPARE(clock.timers().front().choices, (model::RingChoices{QStringLiteral("complete"), 60, 30}));

    // Another alarm with the defaults; selecting the first shows its choices again, and a change keeps them.
    alarmEdit.setChoices({});
    QTest::mouseClick(control<QPushButton>(window, "addAlarmButton"), Qt::LeftButton);
    QCOMPARE(clock.alarms().back().alarm.choices, model::RingChoices());
    auto* list = control<QTreeWidget>(window, "alarmList");
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(alarmEdit.choices(), (model::RingChoices{gong, 10, 2}));
    QCOMPARE(control<QComboBox>(alarmEdit, "soundCombo")->currentText(), QStringLiteral("gong.ogg"));
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(alarmEdit.choices(), model::RingChoices());
    control<QSpinBox>(alarmEdit, "snoozeSpin")->setValue(7);
    QTest::mouseClick(control<QPushButton>(window, "changeAlarmButton"), Qt::LeftButton);
    QCOMPARE(clock.alarms().back().alarm.choices.snoozeMinutes, 7);
    QCOMPARE(clock.alarms().front().alarm.choices, (model::RingChoices{gong, 10, 2}));
}

void AlarmChoicesTest::timeFieldTakesATypedTime_data()
{
    QTest::addColumn<QString>("how"); // how the field gets the keyboard
    QTest::newRow("a click on the minutes") << "minutes";
    QTest::newRow("a click on the hours") << "hours";
    QTest::newRow("a click past the text") << "end";
    QTest::newRow("Tab") << "tab";
}

// However the time field gets the keyboard, 20:21 typed is 20:21; and it is as wide as a time, not as the form.
void AlarmChoicesTest::timeFieldTakesATypedTime()
{
    QFETCH(QString, how);
    GuiFixture f;
    ui::AlarmsWindow& window = openAlarms(f);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    auto* time = control<QTimeEdit>(window, "alarmTimeEdit");
    time->setTime(QTime(7, 35));
    auto* label = control<QLineEdit>(window, "alarmLabelEdit");
    QVERIFY(time->width() <= time->sizeHint().width());
    QVERIFY2(time->width() < label->width() / 2,
             qPrintable(QStringLiteral("%1 %2").arg(time->width()).arg(label->width())));

    if (how == QLatin1String("tab")) {
        // The control before it in the tab order.
        QWidget* before = time->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus))
            before = before->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(before->hasFocus());
        QTest::keyClick(before, Qt::Key_Tab);
    } else {
        // Where the text is, beside the arrows.
        auto* text = control<QLineEdit>(*time, "qt_spinbox_lineedit");
        const int x = how == QLatin1String("hours")     ? 4
                      : how == QLatin1String("minutes") ? text->fontMetrics().horizontalAdvance(QStringLiteral("07:3"))
                                                        : text->width() - 2;
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(x, text->height() / 2));
    }
    QTRY_VERIFY(time->hasFocus());
    QTRY_COMPARE(control<QLineEdit>(*time, "qt_spinbox_lineedit")->selectedText(), QStringLiteral("07"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20:21"));
    QCOMPARE(time->time(), QTime(20, 21));
}

QTEST_MAIN(AlarmChoicesTest)
#include "AlarmChoicesTest.moc"
