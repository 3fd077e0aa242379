// The countdown: steppers, boxes, Set, OK's reset, and expiry, driven through the dialog's controls as a user
// would, with the four invariants checked after every step.
#include "GuiFixture.h"
#include "model/ShiftJis.h"
#include "ui/widgets/ArrowButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The two facts a user can tell apart, combined: whether the countdown is armed and whether Set is
// enabled. Set is enabled while the dialog holds a choice that has not been applied yet, so Edited
// and Running-edited are the states with something left to set.
enum class State { Stopped, Edited, Running, RunningEdited };
// Starting points for the event table, each built by reach() through real clicks. E1zero differs
// from E1 only in having no duration, which is what makes a following Set end in Stopped instead
// of Running.
enum class Start { S0, S1, S12, E0, E1, E12, E1zero, R1, R12, RE1, RE12 };
// Ticking and unticking are separate events although both are the same click on the same box. That
// lets act() check the box's state first, so a table row cannot silently do the opposite of what
// it says.
enum class Event {
    HoursDown,
    HoursUp,
    MinutesDown,
    MinutesUp,
    TickBox1,
    TickBox2,
    UntickBox1,
    UntickBox2, // 1 the alarm box, 2 the message box
    Set,
    Ok,
    ExpiryTick
};

// Used when comparing states, so that a failed comparison prints the state's name.
const char* stateName(State s)
{
    switch (s) {
    case State::Stopped:
        return "Stopped";
    case State::Edited:
        return "Edited";
    case State::Running:
        return "Running";
    case State::RunningEdited:
        return "Running-edited";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a state added later.
    return "?";
}

// Derives the state from the model and the dialog together, since neither is enough alone: armed()
// separates the running states from the others, and the Set button separates the edited ones.
// Armed with Set enabled gives RunningEdited; not armed with Set disabled gives Stopped.
State stateOf(GuiFixture& f)
{
    const bool set = f.controls().setButton->isEnabled();
    if (f.countdown().armed())
        return set ? State::RunningEdited : State::Running;
    return set ? State::Edited : State::Stopped;
}

void clickBox(QCheckBox* box)
{
    // mouseClick aims at the widget's centre by default, but a check box reacts only on its
    // indicator and label. A point near the top left corner hits it even when the widget is much
    // wider than its text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
}

// Runs one user action; then the invariants must hold.
void act(GuiFixture& f, Event e)
{
    const DialogControls c = f.controls();
    switch (e) {
    case Event::HoursDown:
        QTest::mouseClick(c.hoursDownButton, Qt::LeftButton);
        break;
    case Event::HoursUp:
        QTest::mouseClick(c.hoursUpButton, Qt::LeftButton);
        break;
    case Event::MinutesDown:
        QTest::mouseClick(c.minutesDownButton, Qt::LeftButton);
        break;
    case Event::MinutesUp:
        QTest::mouseClick(c.minutesUpButton, Qt::LeftButton);
        break;
    case Event::TickBox1:
        // A click only toggles, so the box must be unticked beforehand. A failed QVERIFY returns
        // from act() alone, not from the test, which is why eventTable() asks currentTestFailed()
        // after each call.
        QVERIFY(!c.alarmSoundCheck->isChecked());
        clickBox(c.alarmSoundCheck);
        break;
    case Event::TickBox2:
        QVERIFY(!c.showMessageCheck->isChecked());
        clickBox(c.showMessageCheck);
        break;
    case Event::UntickBox1:
        QVERIFY(c.alarmSoundCheck->isChecked());
        clickBox(c.alarmSoundCheck);
        break;
    case Event::UntickBox2:
        QVERIFY(c.showMessageCheck->isChecked());
        clickBox(c.showMessageCheck);
        break;
    case Event::Set:
        // A click on a disabled button does nothing and reports nothing. Without this check a
        // sequence whose Set never took effect would go on as if it had.
        QVERIFY(c.setButton->isEnabled());
        QTest::mouseClick(c.setButton, Qt::LeftButton);
        break;
    case Event::Ok:
        QTest::mouseClick(c.okButton, Qt::LeftButton);
        break;
    case Event::ExpiryTick:
        // One millisecond past the due moment, because a tick at exactly that moment does not
        // expire the countdown. This replaces whatever time the test had set before.
        f.now = f.countdown().dueTime() + 1.0 / 86'400'000.0;
        f.tick();
        break;
    }
    // Checked after each action, including those reach() performs on the way to a start state, so
    // a broken rule is reported at the step that broke it.
    const QString violation = countdownInvariantViolation(f.countdown(), f.clock(), f.dialog());
    QVERIFY2(violation.isEmpty(), qPrintable(violation));
}

// Brings a fresh dialog into a start state: S = Stopped, E = Edited, R = Running, RE = Running-edited; the digits
// name the ticked boxes (1 the alarm box, 2 the message box). The durations are one hour, except E1zero (no
// duration set).
void reach(GuiFixture& f, Start s)
{
    switch (s) {
    case Start::S0:
        break;
    case Start::S1:
        act(f, Event::TickBox1);
        act(f, Event::Set);
        break; // zero duration: stays stopped
    // As S1, Set with no duration leaves the countdown stopped with Set disabled, while both boxes
    // stay ticked.
    case Start::S12:
        act(f, Event::TickBox1);
        act(f, Event::TickBox2);
        act(f, Event::Set);
        break;
    case Start::E0:
        act(f, Event::HoursUp);
        break;
    case Start::E1:
        act(f, Event::HoursUp);
        act(f, Event::TickBox1);
        break;
    case Start::E12:
        act(f, Event::HoursUp);
        act(f, Event::TickBox1);
        act(f, Event::TickBox2);
        break;
    case Start::E1zero:
        act(f, Event::TickBox1);
        break;
    // The running states build on the edited ones and add only Set, so R1 is one hour up, alarm
    // box ticked, Set.
    case Start::R1:
        reach(f, Start::E1);
        act(f, Event::Set);
        break;
    case Start::R12:
        reach(f, Start::E12);
        act(f, Event::Set);
        break;
    // Arming with one box would leave Set disabled. Starting from both boxes and unticking the
    // message box keeps the countdown armed, since one box remains, and enables Set again.
    case Start::RE1:
        reach(f, Start::R12);
        act(f, Event::UntickBox2);
        break;
    // The counterpart of RE1: the second box is ticked after Set, so the running countdown has a
    // change that was not applied.
    case Start::RE12:
        reach(f, Start::R1);
        act(f, Event::TickBox2);
        break;
    }
}

// Types text key by key as a keyboard would (QTest::keyClicks takes only Latin-1 keys).
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The line edit inserts the event's text, so the key code does not matter. sendEvent
        // delivers at once and takes no ownership, hence the events on the stack, and each
        // character is judged against the text the previous one left.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot named with _data fills a table first, and the
// slot of the same name without it then runs once per row. Each test function builds its own
// GuiFixture, so no countdown, clock or log carries over from one row or test to the next.
class CountdownTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void eventTable_data();
    void eventTable();
    void steppers_data();
    void steppers();
    void setDuration_data();
    void setDuration();
    void setZeroDurationAndNoBox();
    void setRestartsRunningCountdown();
    void setReadsTheDurationNotTheFields();
    void expiry_data();
    void expiry();
    void expiryNeedsNowStrictlyLater();
    void expiryAcrossMidnight();
    void expiryFollowsTheWallClock_data();
    void expiryFollowsTheWallClock();
    void messageWindowShowsTheMessageAtExpiry();
    void countdownRunsOutWhereTheFaceCannotTick_data();
    void countdownRunsOutWhereTheFaceCannotTick();
    void messageFieldLimitsTypedText_data();
    void messageFieldLimitsTypedText();
    void messageFieldLimitsPastedText();
    void messageFieldKeepsProgramText();
};

// A fresh dialog must already satisfy the invariants; the other tests rely on this starting point
// when they begin to click.
void CountdownTest::startState()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    QCOMPARE(stateOf(f), State::Stopped);
    QVERIFY(!c.alarmSoundCheck->isChecked());
    QVERIFY(!c.showMessageCheck->isChecked());
    QCOMPARE(c.messageEdit->text(), QStringLiteral("じっちゃんの名にかけて時間だよ～！"));
    const QString violation = countdownInvariantViolation(f.countdown(), f.clock(), f.dialog());
    QVERIFY2(violation.isEmpty(), qPrintable(violation));
}

// Each row is one transition: a start state, one event, and the state and both boxes expected
// afterwards. The box columns matter as much as the state, because steppers and Set leave the
// ticks alone while expiry clears them, and OK clears them only when no countdown is running.
void CountdownTest::eventTable_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Event>("event");
    QTest::addColumn<State>("expected");
    QTest::addColumn<bool>("box1");
    QTest::addColumn<bool>("box2");

    // The name becomes the row's tag in the test output. The two flags are the boxes after the
    // event, not before it; what they are before it follows from the start state.
    struct Row {
        const char* name;
        Start start;
        Event event;
        State expected;
        bool box1;
        bool box2;
    };
    const Row rows[] = {
        // a stepper: any state to Edited; a running countdown ends; the boxes stay
        {"stepper from Stopped", Start::S0, Event::HoursDown, State::Edited, false, false},
        {"stepper from Stopped, box ticked", Start::S1, Event::MinutesUp, State::Edited, true, false},
        {"stepper from Edited", Start::E1, Event::MinutesDown, State::Edited, true, false},
        {"stepper from Running", Start::R1, Event::HoursUp, State::Edited, true, false},
        {"stepper from Running-edited", Start::RE12, Event::HoursDown, State::Edited, true, true},
        // tick a box
        {"tick from Stopped", Start::S0, Event::TickBox2, State::Edited, false, true},
        {"tick from Stopped, other ticked", Start::S1, Event::TickBox2, State::Edited, true, true},
        {"tick from Edited", Start::E0, Event::TickBox1, State::Edited, true, false},
        {"tick from Edited, other ticked", Start::E1, Event::TickBox2, State::Edited, true, true},
        {"tick from Running", Start::R1, Event::TickBox2, State::RunningEdited, true, true},
        {"tick from Running-edited", Start::RE1, Event::TickBox2, State::RunningEdited, true, true},
        // untick one of two
        {"untick one of two from Stopped", Start::S12, Event::UntickBox1, State::Edited, false, true},
        {"untick one of two from Edited", Start::E12, Event::UntickBox2, State::Edited, true, false},
        {"untick one of two from Running", Start::R12, Event::UntickBox1, State::RunningEdited, false, true},
        {"untick one of two from Running-edited", Start::RE12, Event::UntickBox2, State::RunningEdited, true, false},
        // untick the only ticked box
        {"untick only from Stopped", Start::S1, Event::UntickBox1, State::Stopped, false, false},
        {"untick only from Edited", Start::E1, Event::UntickBox1, State::Stopped, false, false},
        {"untick only from Running", Start::R1, Event::UntickBox1, State::Stopped, false, false},
        {"untick only from Running-edited", Start::RE1, Event::UntickBox1, State::Stopped, false, false},
        // Set
        {"Set, duration, from Edited", Start::E12, Event::Set, State::Running, true, true},
        {"Set, duration, from Running-edited", Start::RE1, Event::Set, State::Running, true, false},
        {"Set, zero duration, from Edited", Start::E1zero, Event::Set, State::Stopped, true, false},
        {"Set, no box, from Edited", Start::E0, Event::Set, State::Stopped, false, false},
        // OK
        {"OK, box ticked, from Stopped", Start::S12, Event::Ok, State::Stopped, false, false},
        {"OK, box ticked, from Edited", Start::E1, Event::Ok, State::Stopped, false, false},
        {"OK, no box, from Stopped", Start::S0, Event::Ok, State::Stopped, false, false},
        {"OK, no box, from Edited", Start::E0, Event::Ok, State::Edited, false, false},
        {"OK from Running", Start::R1, Event::Ok, State::Running, true, false},
        {"OK from Running-edited", Start::RE12, Event::Ok, State::RunningEdited, true, true},
        // the clock's tick after the due moment
        {"expiry from Running", Start::R12, Event::ExpiryTick, State::Stopped, false, false},
        {"expiry from Running-edited", Start::RE1, Event::ExpiryTick, State::Stopped, false, false},
    };
    // Values must be streamed in the order and with the types of the addColumn calls above.
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.start << r.event << r.expected << r.box1 << r.box2;
}

// Brings a fresh dialog into the row's start state, applies the single event through act(), then
// compares state, boxes, due moment and log.
void CountdownTest::eventTable()
{
    QFETCH(Start, start);
    QFETCH(Event, event);
    QFETCH(State, expected);
    QFETCH(bool, box1);
    QFETCH(bool, box2);

    GuiFixture f;
    const DialogControls c = f.controls(); // the dialog opened, as the settings button opens it
    reach(f, start);
    // A failed check inside reach() ends only that helper. Without this the event would run from a
    // wrong start state and bury the real cause under later failures.
    if (QTest::currentTestFailed())
        return;
    // Read after reach(), whose own Set may have stored a due moment, and before the event, so
    // that the comparison below sees only what the event changed.
    const double dueBefore = f.countdown().dueTime();
    f.now += 0.25; // later than the start state's Set, not yet due
    act(f, event);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(stateName(stateOf(f)), stateName(expected));
    QCOMPARE(c.alarmSoundCheck->isChecked(), box1);
    QCOMPARE(c.showMessageCheck->isChecked(), box2);
    // The clock has moved on since the start state was built, so keeping the old due moment on a
    // new Set would fail here. A stepper or an untick may stop the countdown but must leave the
    // stored moment as it was. Set rows that end in Stopped match neither branch;
    // setZeroDurationAndNoBox() covers their due moments.
    if (expected == State::Running && event == Event::Set)
        QCOMPARE(f.countdown().dueTime(), f.now + 1.0 / 24); // due one hour from this Set
    else if (event != Event::Set)
        QCOMPARE(f.countdown().dueTime(), dueBefore);
    // Only expiry makes a sound or shows the message.
    const bool expiry = event == Event::ExpiryTick;
    // Both expiry rows have the alarm box ticked, so the log must hold the two beeps, with the
    // message after them where the message box is ticked too.
    QCOMPARE(f.log.contains(QStringLiteral("beep plain")), expiry && f.log.size() >= 2);
    if (!expiry)
        QVERIFY2(f.log.isEmpty(), qPrintable(f.log.join(u',')));
    QVERIFY(f.errors.isEmpty());
}

// Hours run through 0 to 9 and minutes through 0 to 55 in steps of five, each wrapping on its own.
// The texts are checked apart from the numbers because minutes are padded to two digits and hours
// are not: 5 minutes shows as "05", 9 hours as "9".
void CountdownTest::steppers_data()
{
    QTest::addColumn<int>("button"); // 1 hours down, 2 hours up, 3 minutes down, 4 minutes up
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("hoursText");
    QTest::addColumn<QString>("minutesText");

    QTest::newRow("hours down from 0 wraps to 9") << 1 << 1 << 9 << 0 << "9"
                                                  << "00";
    QTest::newRow("hours down twice") << 1 << 2 << 8 << 0 << "8"
                                      << "00";
    QTest::newRow("hours up") << 2 << 1 << 1 << 0 << "1"
                              << "00";
    // Ten clicks lead through 1 to 9 and, with the tenth, back to 0.
    QTest::newRow("hours up from 9 wraps to 0") << 2 << 10 << 0 << 0 << "0"
                                                << "00";
    // Going down from 0 borrows nothing from the hours, which stay at 0.
    QTest::newRow("minutes down from 0 wraps to 55") << 3 << 1 << 0 << 55 << "0"
                                                     << "55";
    QTest::newRow("minutes up to 5") << 4 << 1 << 0 << 5 << "0"
                                     << "05";
    QTest::newRow("minutes up to 10") << 4 << 2 << 0 << 10 << "0"
                                      << "10";
    // Twelve steps of five make 60, which wraps to 0 without carrying into the hours.
    QTest::newRow("minutes up from 55 wraps to 0") << 4 << 12 << 0 << 0 << "0"
                                                   << "00";
    QTest::newRow("minutes down to 50") << 3 << 2 << 0 << 50 << "0"
                                        << "50";
}

void CountdownTest::steppers()
{
    QFETCH(int, button);
    QFETCH(int, clicks);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(QString, hoursText);
    QFETCH(QString, minutesText);

    GuiFixture f;
    const DialogControls c = f.controls();
    // The order must match the numbering of the button column, which starts at 1, hence the index
    // button - 1.
    ui::ArrowButton* buttons[] = {c.hoursDownButton, c.hoursUpButton, c.minutesDownButton, c.minutesUpButton};
    for (int i = 0; i < clicks; ++i) {
        QTest::mouseClick(buttons[button - 1], Qt::LeftButton);
        // Checked after each click, so that a wrap in the middle of a series is covered as well as
        // the end result.
        const QString violation = countdownInvariantViolation(f.countdown(), f.clock(), f.dialog());
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
    }
    QCOMPARE(f.countdown().hours(), hours);
    QCOMPARE(f.countdown().minutes(), minutes);
    QCOMPARE(c.hoursEdit->text(), hoursText);
    QCOMPARE(c.minutesEdit->text(), minutesText);
    QVERIFY(c.setButton->isEnabled()); // a stepper enables Set, box ticked or not
}

// The first two columns count clicks, not units: one hours click and six minutes clicks give 60 +
// 30 = 90 minutes, or 5,400,000 ms. The products start from a qint64 so that the streamed type
// matches the column's.
void CountdownTest::setDuration_data()
{
    QTest::addColumn<int>("hoursUp");
    QTest::addColumn<int>("minutesUp");
    QTest::addColumn<qint64>("durationMs");

    QTest::newRow("1:30") << 1 << 6 << qint64(90) * 60'000;
    QTest::newRow("0:05") << 0 << 1 << qint64(5) * 60'000;
    // The longest duration the steppers can reach: 9 * 60 + 55 = 595 minutes.
    QTest::newRow("9:55") << 9 << 11 << qint64(595) * 60'000;
    QTest::newRow("1:00") << 1 << 0 << qint64(60) * 60'000;
}

void CountdownTest::setDuration()
{
    QFETCH(int, hoursUp);
    QFETCH(int, minutesUp);
    QFETCH(qint64, durationMs);

    GuiFixture f;
    const DialogControls c = f.controls();
    for (int i = 0; i < hoursUp; ++i)
        QTest::mouseClick(c.hoursUpButton, Qt::LeftButton);
    for (int i = 0; i < minutesUp; ++i)
        QTest::mouseClick(c.minutesUpButton, Qt::LeftButton);
    // Set starts the countdown only with at least one box ticked; either would do here.
    clickBox(c.showMessageCheck);
    // Moved between the steppers and Set, so the test fails if the due moment is counted from
    // anything earlier than the Set click.
    f.now = 45123.25;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QVERIFY(f.errors.isEmpty());
    // Times are in days, so milliseconds are divided by 86,400,000: 1:30 is 0.0625, giving
    // 45123.3125. QCOMPARE compares doubles with a relative tolerance, about four milliseconds at
    // this size.
    QCOMPARE(f.countdown().dueTime(), 45123.25 + double(durationMs) / 86'400'000.0);
    QCOMPARE(stateOf(f), State::Running);
    QCOMPARE(f.settingsButton().text(), QStringLiteral("■"));
}

// Covers the two ways Set leaves the countdown stopped and how they differ. With a box but no
// duration the due moment is stored; with a duration but no box it is left untouched.
void CountdownTest::setZeroDurationAndNoBox()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    const model::Countdown& countdown = f.countdown();
    // Zero duration with a box ticked: stored, but does not run.
    clickBox(c.alarmSoundCheck);
    f.now = 45100.125;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QCOMPARE(stateOf(f), State::Stopped);
    // Zero duration added to the moment of Set is that moment itself.
    QCOMPARE(countdown.dueTime(), 45100.125);
    QCOMPARE(c.statusLabel->text(), QStringLiteral("停止中"));

    // No box ticked (after a stepper): stays stopped, duration and due moment kept.
    clickBox(c.alarmSoundCheck);
    // Unticking the only ticked box leaves Set disabled, so the stepper is needed to make it
    // clickable again.
    QTest::mouseClick(c.hoursUpButton, Qt::LeftButton);
    QCOMPARE(stateOf(f), State::Edited);
    f.now = 45200.0;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QCOMPARE(stateOf(f), State::Stopped);
    // Still the moment stored by the first Set, although the clock has moved on and there is now a
    // duration of one hour.
    QCOMPARE(countdown.dueTime(), 45100.125);
}

// A second Set counts the full duration again from its own moment. The first due moment is minute
// 5; Set at minute 4 moves it to minute 9, and the tick at minute 6 lies between the two, so it
// would expire if the old moment were still in force.
void CountdownTest::setRestartsRunningCountdown()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    QTest::mouseClick(c.minutesUpButton, Qt::LeftButton); // 0:05
    clickBox(c.alarmSoundCheck);
    f.now = 45000.0;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QCOMPARE(stateOf(f), State::Running);
    f.now = 45000.0 + 4.0 / 1440;
    clickBox(c.showMessageCheck); // adds the message; Set is enabled again
    QCOMPARE(stateOf(f), State::RunningEdited);
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QCOMPARE(stateOf(f), State::Running);
    QCOMPARE(f.countdown().dueTime(), 45000.0 + 4.0 / 1440 + 5.0 / 1440);
    f.now = 45000.0 + 6.0 / 1440; // past the first due moment, not the new one
    f.tick();
    QCOMPARE(stateOf(f), State::Running);
    QVERIFY(f.log.isEmpty());
}

void CountdownTest::setReadsTheDurationNotTheFields()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    QTest::mouseClick(c.hoursUpButton, Qt::LeftButton);
    clickBox(c.alarmSoundCheck);
    f.now = 45000.0;
    QTest::mouseClick(c.setButton, Qt::LeftButton); // running, due 45000 + 1/24
    clickBox(c.showMessageCheck);                   // Running-edited
    QCOMPARE(stateOf(f), State::RunningEdited);

    // The fields only show the duration the steppers set: a text that is no duration changes nothing of it.
    c.minutesEdit->setText(QStringLiteral("75"));
    f.now = 45001.0;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(stateOf(f), State::Running);
    QCOMPARE(f.countdown().dueTime(), 45001.0 + 1.0 / 24);
    // The field shows the stored minutes again after Set, so the stray text is gone as well as
    // ignored.
    QCOMPARE(c.minutesEdit->text(), QStringLiteral("00"));
}

void CountdownTest::expiry_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QStringList>("expectedLog");

    // Each beep notes, at that moment: Set enabled, the status text, the indicator.
    QTest::newRow("alarm only") << true << false
                                << QStringList{"beep plain set=0 停止中 ''", "beep warning set=0 停止中 ''"};
    // Without the alarm there is no beep, so the log has the message alone.
    QTest::newRow("message only") << false << true << QStringList{"message 三分間待ってやる"};
    // Both run out in the same tick: the dialog already shows it stopped when the beeps sound (they are queued and
    // heard after the tick), and the message follows them.
    QTest::newRow("both") << true << true
                          << QStringList{"beep plain set=0 停止中 ''", "beep warning set=0 停止中 ''",
                                         "message 三分間待ってやる"};
}

void CountdownTest::expiry()
{
    QFETCH(bool, alarm);
    QFETCH(bool, message);
    QFETCH(QStringList, expectedLog);

    GuiFixture f;
    const DialogControls c = f.controls();
    QPushButton* indicator = &f.settingsButton();
    // Captures the controls by reference, so it may be called only while this test's locals exist.
    // The two texts go in with one arg() call, so a percent sign in the first could not be taken
    // for a placeholder of the second.
    f.beepSnapshot = [&c, indicator] {
        return QStringLiteral("set=%1 %2 '%3'")
            .arg(int(c.setButton->isEnabled()))
            .arg(c.statusLabel->text(), indicator->text());
    };
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(c.minutesUpButton, Qt::LeftButton); // 0:15
    if (alarm)
        clickBox(c.alarmSoundCheck);
    if (message)
        clickBox(c.showMessageCheck);
    f.now = 45000.5;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QCOMPARE(stateOf(f), State::Running);
    if (message) {
        c.messageEdit->setText(QStringLiteral("三分間待ってやる")); // edited while the countdown runs: this counts
    }
    // One minute before the due moment nothing may happen yet.
    f.now = 45000.5 + 14.0 / 1440;
    f.tick();
    QVERIFY(f.log.isEmpty());

    // Half a second past the due moment, as an ordinary tick would find it.
    f.now = 45000.5 + 15.0 / 1440 + 0.5 / 86400;
    f.tick();
    QCOMPARE(f.log, expectedLog);
    QCOMPARE(stateOf(f), State::Stopped);
    QVERIFY(!c.alarmSoundCheck->isChecked());
    QVERIFY(!c.showMessageCheck->isChecked());
    // The label and the message field follow their boxes: expiry unticks both, so both are
    // disabled.
    QVERIFY(!c.alarmSoundLabel->isEnabled());
    QVERIFY(!c.messageEdit->isEnabled());
    // Expiry clears the boxes but keeps the duration, so the same countdown can be started again
    // by ticking a box and pressing Set.
    QCOMPARE(f.countdown().minutes(), 15);
    QCOMPARE(c.minutesEdit->text(), QStringLiteral("15"));
    QCOMPARE(f.messageWindow().isVisible(), message);
    if (message)
        QCOMPARE(f.messageWindow().text(), QStringLiteral("三分間待ってやる"));
    const QString violation = countdownInvariantViolation(f.countdown(), f.clock(), f.dialog());
    QVERIFY2(violation.isEmpty(), qPrintable(violation));

    // Expired once: later ticks do nothing more.
    f.now += 1.0;
    f.tick();
    QCOMPARE(f.log, expectedLog);
}

void CountdownTest::expiryNeedsNowStrictlyLater()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    QTest::mouseClick(c.minutesUpButton, Qt::LeftButton);
    clickBox(c.alarmSoundCheck);
    clickBox(c.showMessageCheck);
    f.now = 45000.5;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    f.now = f.countdown().dueTime(); // equal: not yet
    f.tick();
    QVERIFY(f.log.isEmpty());
    QCOMPARE(stateOf(f), State::Running);
    // The next double above the due moment, less than a microsecond later at this size. It shows
    // that the comparison is strict and adds no margin.
    f.now = std::nextafter(f.countdown().dueTime(), 1e9);
    f.tick();
    // Two beeps and one message.
    QCOMPARE(f.log.size(), 3);
    QCOMPARE(stateOf(f), State::Stopped);
}

// A ten-minute countdown set at 23:55 is due at 00:05 of the next day. The ticks just before
// midnight, at midnight and one second before the due moment must leave it running, which would
// fail if only the time of day were compared.
void CountdownTest::expiryAcrossMidnight()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(c.minutesUpButton, Qt::LeftButton); // 0:10
    clickBox(c.alarmSoundCheck);
    f.setNowMs(45000, 23 * 3'600'000 + 55 * 60'000); // 23:55
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    f.setNowMs(45000, 23 * 3'600'000 + 59 * 60'000 + 59'999); // before midnight
    f.tick();
    f.setNowMs(45001, 0); // midnight
    f.tick();
    f.setNowMs(45001, 4 * 60'000 + 59'000); // 00:04:59 of the next day
    f.tick();
    QVERIFY(f.log.isEmpty());
    QCOMPARE(stateOf(f), State::Running);
    f.setNowMs(45001, 5 * 60'000 + 1); // 00:05:00.001
    f.tick();
    QCOMPARE(f.log.size(), 2);
    QCOMPARE(stateOf(f), State::Stopped);
}

// The countdown runs for one hour and the tick comes a minute after Set, plus the jump. Two hours
// back puts the clock at 10:01, far before the due 13:00; two hours forward puts it at 14:01,
// already past it.
void CountdownTest::expiryFollowsTheWallClock_data()
{
    QTest::addColumn<double>("jump"); // days the clock is set by while the hour's countdown runs
    QTest::addColumn<bool>("expiresAtOnce");

    QTest::newRow("set back two hours") << -2.0 / 24 << false;
    QTest::newRow("set back a day") << -1.0 << false;
    QTest::newRow("set forward two hours") << 2.0 / 24 << true;
}

void CountdownTest::expiryFollowsTheWallClock()
{
    QFETCH(double, jump);
    QFETCH(bool, expiresAtOnce);

    GuiFixture f;
    const DialogControls c = f.controls();
    QTest::mouseClick(c.hoursUpButton, Qt::LeftButton); // one hour
    clickBox(c.alarmSoundCheck);
    f.now = 45000.5;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    const double due = f.countdown().dueTime();
    f.now = 45000.5 + 1.0 / 1440 + jump;
    f.tick();
    // The log is empty exactly when the jump did not pass the due moment.
    QCOMPARE(f.log.isEmpty(), !expiresAtOnce);
    if (expiresAtOnce)
        return;
    // The due moment is a wall-clock moment: it comes when the clock reaches it, however it got there.
    f.now = due;
    f.tick();
    QVERIFY(f.log.isEmpty());
    f.now = due + 1.0 / 86'400'000;
    f.tick();
    QCOMPARE(f.log.size(), 2);
}

void CountdownTest::messageWindowShowsTheMessageAtExpiry()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    ui::MessageWindow& m = f.messageWindow();
    // One complete run from stepper to expiry. The stepper supplies the duration, which grows by
    // five minutes with each call because expiry keeps it. The box click ticks the box only
    // because the previous expiry unticked it; otherwise it would clear it.
    auto runMessage = [&](const QString& text) {
        QTest::mouseClick(c.minutesUpButton, Qt::LeftButton);
        clickBox(c.showMessageCheck);
        c.messageEdit->setText(text);
        QTest::mouseClick(c.setButton, Qt::LeftButton);
        // One second past the due moment; the divisor here is seconds per day, not milliseconds.
        f.now = f.countdown().dueTime() + 1.0 / 86'400;
        f.tick();
    };
    runMessage(QStringLiteral("一回目"));
    QVERIFY(m.isVisible());
    QCOMPARE(m.text(), QStringLiteral("一回目"));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The window is centred by its frame, title bar and borders included, and not by its contents.
    QCOMPARE(m.frameGeometry().topLeft(), QPoint((screen.width() - m.frameGeometry().width()) / 2,
                                                 (screen.height() - m.frameGeometry().height()) / 2));

    // A second expiry while it is shown only replaces the text.
    m.move(20, 30);
    runMessage(QString());
    // Still a single entry: the log records the window being shown, and this expiry found it open
    // and only changed its text.
    QCOMPARE(f.log, (QStringList{"message 一回目"}));
    QCOMPARE(m.text(), QString()); // an empty message is shown as it is
    QCOMPARE(m.pos(), QPoint(20, 30));

    // Closed, the next expiry shows it again where it was left.
    m.close();
    QVERIFY(!m.isVisible());
    runMessage(QStringLiteral("三回目"));
    QCOMPARE(f.log, (QStringList{"message 一回目", "message 三回目"}));
    QCOMPARE(m.pos(), QPoint(20, 30));
}

// The limit is 44 bytes counted as Shift-JIS, not as characters: a full-width character takes two
// and an ASCII or half-width katakana character takes one. So 22 full-width or 44 ASCII characters
// fill the field.
void CountdownTest::messageFieldLimitsTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    const QString a22 = QString(22, QChar(u'あ'));
    QTest::newRow("22 full-width fit") << a22 << a22;
    QTest::newRow("23rd full-width refused") << a22 + u'い' << a22;
    QTest::newRow("44 ASCII fit") << QString(44, u'x') << QString(44, u'x');
    QTest::newRow("45th ASCII refused") << QString(45, u'x') << QString(44, u'x');
    QTest::newRow("half-width katakana take one byte") << QString(44, QChar(u'ｱ')) + u'ｲ' << QString(44, QChar(u'ｱ'));
    // One byte left: a full-width character does not fit, an ASCII one still does.
    QTest::newRow("last byte") << QString(43, u'x') + u'あ' + u'y' << QString(43, u'x') + u'y';
}

void CountdownTest::messageFieldLimitsTypedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    GuiFixture f;
    const DialogControls c = f.controls();
    // The message field is enabled only while its box is ticked.
    clickBox(c.showMessageCheck);
    QVERIFY(c.messageEdit->isEnabled());
    // The default message already takes 34 of the 44 bytes and would leave too little room for the
    // rows.
    c.messageEdit->clear();
    typeText(c.messageEdit, typed);
    QCOMPARE(c.messageEdit->text(), expected);
}

// A paste is cut to what fits, where typing refuses single characters.
void CountdownTest::messageFieldLimitsPastedText()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    clickBox(c.showMessageCheck);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The default message takes 34 bytes: 10 are left, five full-width characters.
    QCOMPARE(model::shiftJisLength(u"じっちゃんの名にかけて時間だよ～！"), std::size_t(34));
    clipboard->setText(QStringLiteral("一二三四五六七八九十"));
    // Some platforms have no working clipboard, so the text is read back first and the test is
    // skipped rather than failed there.
    if (clipboard->text() != QStringLiteral("一二三四五六七八九十"))
        QSKIP("no clipboard on this platform");
    c.messageEdit->setCursorPosition(6); // after "じっちゃんの"
    c.messageEdit->paste();
    QCOMPARE(c.messageEdit->text(), QStringLiteral("じっちゃんの一二三四五名にかけて時間だよ～！"));
    // The cursor ends behind the inserted part: 6 + 5 characters.
    QCOMPARE(c.messageEdit->cursorPosition(), 11);
    // Replacing a selection frees its bytes first.
    c.messageEdit->setSelection(0, 6);
    // The field is full at 44 bytes. The six selected characters free 12, so six of the ten pasted
    // characters fit where five did before.
    c.messageEdit->paste();
    QCOMPARE(c.messageEdit->text(), QStringLiteral("一二三四五六一二三四五名にかけて時間だよ～！"));
}

// The byte limit applies to what the user enters, not to setText(). A text already above the limit
// must stay intact, accept nothing more and still allow deleting.
void CountdownTest::messageFieldKeepsProgramText()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    clickBox(c.showMessageCheck);
    const QString longText(30, QChar(u'長'));
    c.messageEdit->setText(longText);
    QCOMPARE(c.messageEdit->text(), longText); // 60 bytes: the program's text is not cut
    c.messageEdit->end(false);
    typeText(c.messageEdit, QStringLiteral("x"));
    QCOMPARE(c.messageEdit->text(), longText); // nothing more fits
    QTest::keyClick(c.messageEdit, Qt::Key_Backspace);
    // The result, 58 bytes, is still above the limit, so a deletion must be accepted even when it
    // does not bring the text within it.
    QCOMPARE(c.messageEdit->text(), QString(29, QChar(u'長'))); // deleting still works
}

// A picture that could not be read, or a tick whose drawing failed: the face stands, and the countdown still runs
// out, with its alarm and its message.
void CountdownTest::countdownRunsOutWhereTheFaceCannotTick_data()
{
    QTest::addColumn<QString>("missing");  // a picture file taken away before the start, or none
    QTest::addColumn<bool>("failingTick"); // the wall clock gives a moment no tick can draw
    QTest::newRow("flag.bmp missing") << QStringLiteral("flag.bmp") << false;
    QTest::newRow("bd.bmp missing") << QStringLiteral("bd.bmp") << false;
    QTest::newRow("a tick fails") << QString() << true;
}

void CountdownTest::countdownRunsOutWhereTheFaceCannotTick()
{
    QFETCH(QString, missing);
    QFETCH(bool, failingTick);
    // The callback gets the picture folder before the clock window reads it, so the file is
    // already gone at the start. The QVERIFY inside returns from the callback only.
    GuiFixture f([&](const QDir& dir) {
        if (!missing.isEmpty())
            QVERIFY(QFile::remove(dir.filePath(missing)));
    });
    const int startErrors = f.errors.size();
    // A missing picture is reported once at the start, and the timer must run regardless, because
    // the countdown depends on its ticks.
    QCOMPARE(startErrors, missing.isEmpty() ? 0 : 1);
    QVERIFY(f.timerStarted);
    if (failingTick) {
        // A moment far beyond any calendar: the zone time overflows. Reported once, however many ticks follow.
        f.now = 1e300;
        for (int i = 0; i < 5; ++i)
            f.tick();
        QCOMPARE(f.errors.size(), 1);
    }

    const DialogControls c = f.controls();
    QTest::mouseClick(c.minutesUpButton, Qt::LeftButton); // 0:05
    clickBox(c.alarmSoundCheck);
    clickBox(c.showMessageCheck);
    f.now = 45000.5;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QCOMPARE(stateOf(f), State::Running);
    QCOMPARE(c.statusLabel->text(), QStringLiteral("動作中"));
    QCOMPARE(f.settingsButton().text(), QStringLiteral("■"));

    const double fiveMinutes = 5.0 / 1440.0;
    // A deep copy, so that later drawing into the window's image cannot change the picture it is
    // compared with.
    const QImage face = f.clock().faceImage().copy();
    f.now = 45000.5 + fiveMinutes / 2;
    f.tick();
    QVERIFY(f.log.isEmpty());
    f.now = 45000.5 + fiveMinutes + 1.0 / 86'400'000.0;
    f.tick();
    // The message is the default one, read from the field, since this test never edits it.
    QCOMPARE(f.log, (QStringList{QStringLiteral("beep plain"), QStringLiteral("beep warning"),
                                 QStringLiteral("message ") + c.messageEdit->text()}));
    QCOMPARE(stateOf(f), State::Stopped);
    QCOMPARE(f.settingsButton().text(), QString());
    // The face never ticked again: a failed face stays as it stood.
    QCOMPARE(f.clock().faceImage(), face);
    // No further reports: neither the later ticks nor the expiry may add an error to the one
    // already made.
    QCOMPARE(f.errors.size(), failingTick ? 1 : startErrors);
}

// Supplies main() with an application object and runs the test class. The include after it is
// needed because a class with Q_OBJECT defined in a .cpp file gets its generated code from there.
QTEST_MAIN(CountdownTest)
#include "CountdownTest.moc"
