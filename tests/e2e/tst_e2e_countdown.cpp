// The countdown on the real program under openbox: set through the dialog's controls, seen as "■" on the clock's
// button, expired by moving the faked wall clock past the due moment, and then the message window on top of the
// others with the message, the alarm played, or both; a stepper that stops a countdown; what OK and the close box
// leave of the boxes.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30 and moved by the test: zone 1 shows Sunday 2024-01-07 00:05.
// Five minutes set at 09:05:30 are due at 09:10:30.
//
// Across the spring change of summer time, TZ=Europe/Berlin: on 2027-03-28 the wall clock goes from 01:59:59 CET
// (UTC+1) to 03:00:00 CEST (UTC+2). One hour set at 01:58:40 CET (00:58:40 UTC) is due at 01:58:40 UTC, which the
// wall clock reads as 03:58:40 CEST; at 03:00:02 CEST (01:00:02 UTC) only 82 s have passed. The faked clock's
// settings are local times in the program's zone; 02:00 to 02:59 do not exist that night. Zone 1 shows local time
// less 9 hours.
//
// The alarm is heard through a sound file: the program gets a HOME whose .asoundrc makes ALSA's default device
// write into a file, no sound server to reach (PULSE_SERVER unset, an empty runtime folder), and canberra told to
// play through ALSA. The file appears when the program first plays a sound.
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QTest>

using namespace e2e;

namespace {

const QString kBeforeDue = QStringLiteral("2024-01-07 09:10:29"); // zone 1 shows 00:10
const QString kAfterDue = QStringLiteral("2024-01-07 09:10:31");
const QString kAfterTenMinutes = QStringLiteral("2024-01-07 09:15:31"); // zone 1 shows 00:15

const QString kSpringZone = QStringLiteral("Europe/Berlin");
const QString kSpringStart = QStringLiteral("2027-03-28 01:58:40");       // CET; zone 1 shows 16:58
const QString kSpringAfterChange = QStringLiteral("2027-03-28 03:00:02"); // CEST; zone 1 shows 18:00
const QString kSpringBeforeDue = QStringLiteral("2027-03-28 03:58:38");   // zone 1 shows 18:58
const QString kSpringAfterDue = QStringLiteral("2027-03-28 03:58:45");

const QString kMessageTitle = QStringLiteral("簡易タイマーからのメッセージ");

constexpr QRect kTimeDigits(78, 30, 69, 24); // the four large digits

// A tick box: ticked when its square holds ink (the tick mark), unticked when it holds none.
int inkInBox(const QImage& screen, QRect box)
{
    return layout::countPixels(screen, box.adjusted(3, 3, -3, -3), layout::isInk);
}

} // namespace

class CountdownTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void expiryPerformsTickedActions_data();
    void expiryPerformsTickedActions();
    void stepperStopsCountdownSilently();
    void boxesAfterHidingTheDialog_data();
    void boxesAfterHidingTheDialog();
    void hourSpansTheSpringChange();

private:
    // Clicks the clock's tiny button and waits until the dialog stands still; its client top-left is dialogAt_.
    bool openDialog();
    bool clickControl(QRect control) const;
    QString waitForIndicator(bool shown) const;
    QString waitForBoxes(bool alarmTicked, bool messageTicked) const;
    // Moves the faked clock, waits for the face to show the new time (zone 1's "hhnn"), then for one more tick.
    QString moveClockTo(const QString& moment, const QString& time4);
    // The message window: shown, above the others, lime, with the message in its field.
    void checkMessageWindow();
    bool soundPlayed() const;

    std::unique_ptr<SoundCapture> sound_;
    qulonglong dialog_ = 0;
    QPoint dialogAt_;
    QString openFailure_; // why the last openDialog() failed
};

void CountdownTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void CountdownTest::cleanupTestCase()
{
    clock_.reset();
    sound_.reset();
    endSession();
}

void CountdownTest::init()
{
    sound_ = std::make_unique<SoundCapture>();
    QVERIFY(sound_->isValid());

    const bool spring = QTest::currentTestFunction() == QLatin1String("hourSpansTheSpringChange");
    ClockProcess::Options options = spring ? movableClockOptions(kSpringStart, kSpringZone) : movableClockOptions();
    sound_->applyTo(options);
    QString why;
    QVERIFY2(startClock(options, &why), qPrintable(why));
    QVERIFY2(openDialog(), qPrintable(openFailure_));
}

void CountdownTest::cleanup()
{
    clock_.reset();
    sound_.reset();
    dialog_ = 0;
}

bool CountdownTest::openDialog()
{
    WindowGeometry g;
    dialog_ = e2e::openDialog(*session_, kPatienceMs, &g, &openFailure_);
    dialogAt_ = g.client.topLeft();
    return dialog_ != 0;
}

bool CountdownTest::clickControl(QRect control) const
{
    return session_->click(dialogAt_ + layout::centre(control));
}

QString CountdownTest::waitForIndicator(bool shown) const
{
    return e2e::waitForIndicator(*session_, kStartSpot, shown, kPatienceMs);
}

QString CountdownTest::waitForBoxes(bool alarmTicked, bool messageTicked) const
{
    const QRect alarmBox = layout::kAlarmBox.translated(dialogAt_);
    const QRect messageBox = layout::kMessageBox.translated(dialogAt_);
    return session_->waitForScreen(
        [&](const QImage& screen) {
            const int alarmInk = inkInBox(screen, alarmBox);
            const int messageInk = inkInBox(screen, messageBox);
            if ((alarmInk > 4) == alarmTicked && (alarmInk == 0) == !alarmTicked && (messageInk > 4) == messageTicked &&
                (messageInk == 0) == !messageTicked)
                return QString();
            return QStringLiteral("alarm box %1 dark pixels (want %2), message box %3 (want %4)")
                .arg(alarmInk)
                .arg(alarmTicked ? QStringLiteral("ticked") : QStringLiteral("unticked"))
                .arg(messageInk)
                .arg(messageTicked ? QStringLiteral("ticked") : QStringLiteral("unticked"));
        },
        kPatienceMs);
}

QString CountdownTest::moveClockTo(const QString& moment, const QString& time4)
{
    if (!clock_->moveTo(FakeClock::frozenAt(moment)))
        return QStringLiteral("cannot move the clock");
    const ExpectedFace face = ExpectedFace().tick(QStringLiteral("20240107"), time4, 1, Colon::Either);
    const QString shown =
        session_->waitForScreen([&](const QImage& screen) { return face.compare(screen, kStartSpot, kTimeDigits); });
    if (!shown.isEmpty())
        return QStringLiteral("the face did not come to %1: %2").arg(time4, shown);
    // The tick that drew the new time checks the countdown after presenting the face: let it end.
    return waitForNextTick(*session_, kStartSpot, kPatienceMs);
}

bool CountdownTest::soundPlayed() const
{
    return sound_->played();
}

void CountdownTest::checkMessageWindow()
{
    const qulonglong window = session_->waitForWindow(layout::messagePattern(), kPatienceMs);
    QVERIFY2(window, qPrintable(QStringLiteral("no message window; ") + clock_->report()));
    QCOMPARE(session_->windowName(window), kMessageTitle);
    WindowGeometry g;
    QVERIFY(waitUntil(
        [&] {
            g = session_->geometry(window);
            return g.viewable && g.frameTop > 0;
        },
        kPatienceMs));
    QCOMPARE(g.client.size(), layout::kMessageClient);
    QVERIFY2(session_->netWmState(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE")),
             qPrintable(session_->netWmState(window).join(u' ')));

    // Lime all round the field, and the message in it.
    auto check = [&](const QImage& screen) { return messageWindowShowsMessage(screen, g); };
    QString mismatch = session_->waitForScreen(check, kPatienceMs);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Stays on top: the dialog, which it overlaps, is activated and raised by a click on its title bar, and the
    // message window is still seen whole.
    const WindowGeometry dialog = session_->geometry(dialog_);
    QVERIFY2(dialog.outer().intersects(g.outer()),
             qPrintable(dialog.toString() + QStringLiteral(" / ") + g.toString()));
    const QPoint titleBar(dialog.outer().left() + 40, dialog.outer().top() + dialog.frameTop / 2);
    QVERIFY2(!g.outer().contains(titleBar), qPrintable(pointText(titleBar)));
    QVERIFY(session_->click(titleBar));
    QVERIFY2(waitUntil([&] { return session_->activeWindow() == dialog_; }, kPatienceMs),
             "a click on the dialog's title bar did not activate it");
    QVERIFY(waitUntil(
        [&] {
            const QList<qulonglong> order = session_->stackingOrder();
            return order.indexOf(dialog_) >= 0 && order.indexOf(window) > order.indexOf(dialog_);
        },
        kPatienceMs));
    mismatch = session_->waitForScreen(check, kPatienceMs);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("with the dialog raised: ") + mismatch));
}

void CountdownTest::expiryPerformsTickedActions_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("message");
    QTest::newRow("alarm") << true << false;
    QTest::newRow("message") << false << true;
    QTest::newRow("alarm and message") << true << true;
}

void CountdownTest::expiryPerformsTickedActions()
{
    QFETCH(bool, alarm);
    QFETCH(bool, message);

    // Minutes 00 -> 05, the boxes, Set.
    QVERIFY(clickControl(layout::kMinutesUp));
    if (alarm)
        QVERIFY(clickControl(layout::kAlarmBox));
    if (message)
        QVERIFY(clickControl(layout::kMessageBox));
    QString mismatch = waitForBoxes(alarm, message);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = waitForIndicator(false);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("before Set: ") + mismatch));
    QVERIFY(clickControl(layout::kSetButton));
    mismatch = waitForIndicator(true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after Set: ") + mismatch));

    // A second before the due moment nothing has happened.
    mismatch = moveClockTo(kBeforeDue, QStringLiteral("0010"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(), "the message came before the due moment");
    QVERIFY2(!soundPlayed(), "the alarm sounded before the due moment");
    mismatch = waitForIndicator(true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("before the due moment: ") + mismatch));

    // A second after it: the indicator goes, and each ticked action happens.
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(kAfterDue)));
    mismatch = waitForIndicator(false);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after the due moment: ") + mismatch));
    if (alarm)
        QVERIFY2(waitUntil([&] { return soundPlayed(); }, kPatienceMs),
                 qPrintable(QStringLiteral("no sound reached the sound file; ") + clock_->report()));
    if (message)
        checkMessageWindow();
    if (QTest::currentTestFailed())
        return;

    // The expiry ran in one tick: after the next one, an action not chosen has surely not happened.
    mismatch = waitForNextTick(*session_, kStartSpot, kPatienceMs);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (!message)
        QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(), "a message although its box was unticked");
    if (!alarm)
        QVERIFY2(!soundPlayed(), "a sound although the alarm box was unticked");
    // Both boxes end unticked.
    mismatch = waitForBoxes(false, false);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after expiry: ") + mismatch));
}

void CountdownTest::stepperStopsCountdownSilently()
{
    QVERIFY(clickControl(layout::kMinutesUp));
    QVERIFY(clickControl(layout::kAlarmBox));
    QVERIFY(clickControl(layout::kMessageBox));
    QVERIFY(clickControl(layout::kSetButton));
    QString mismatch = waitForIndicator(true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Minutes 05 -> 10 during the countdown: it stops at once.
    QVERIFY(clickControl(layout::kMinutesUp));
    mismatch = waitForIndicator(false);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after the stepper: ") + mismatch));

    // Past the due moment of the five minutes, and of ten: no message, no sound, and the boxes stay ticked.
    mismatch = moveClockTo(kAfterTenMinutes, QStringLiteral("0015"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(), "a message from a stopped countdown");
    QVERIFY2(!soundPlayed(), "a sound from a stopped countdown");
    mismatch = waitForBoxes(true, true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = waitForIndicator(false);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void CountdownTest::boxesAfterHidingTheDialog_data()
{
    QTest::addColumn<bool>("started"); // Set pressed before hiding
    QTest::addColumn<bool>("byOk");    // hidden by OK, else by the close box
    QTest::addColumn<bool>("stayTicked");

    // OK abandons a setup that was never started; the close box only hides; OK leaves a running countdown alone.
    QTest::newRow("OK while stopped") << false << true << false;
    QTest::newRow("close box while stopped") << false << false << true;
    QTest::newRow("OK while running") << true << true << true;
}

void CountdownTest::boxesAfterHidingTheDialog()
{
    QFETCH(bool, started);
    QFETCH(bool, byOk);
    QFETCH(bool, stayTicked);

    QVERIFY(clickControl(layout::kMinutesUp));
    QVERIFY(clickControl(layout::kAlarmBox));
    QVERIFY(clickControl(layout::kMessageBox));
    QString mismatch = waitForBoxes(true, true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (started) {
        QVERIFY(clickControl(layout::kSetButton));
        mismatch = waitForIndicator(true);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    if (byOk) {
        QVERIFY(clickControl(layout::kOkButton));
    } else {
        // openbox's default layout ends the title bar with the close box, about 13 pixels wide.
        const WindowGeometry g = session_->geometry(dialog_);
        QVERIFY(session_->click(QPoint(g.outer().right() - g.frameRight - 8, g.outer().top() + g.frameTop / 2)));
    }
    QVERIFY2(waitUntil([&] { return session_->findWindows(layout::dialogPattern()).isEmpty(); }, kPatienceMs),
             "the dialog was not hidden");

    const QPoint before = dialogAt_;
    QVERIFY2(openDialog(), qPrintable(openFailure_));
    QCOMPARE(dialogAt_, before);
    mismatch = waitForBoxes(stayTicked, stayTicked);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = waitForIndicator(started);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void CountdownTest::hourSpansTheSpringChange()
{
    // Hours 0 -> 1, the message box, Set.
    QVERIFY(clickControl(layout::kHoursUp));
    QVERIFY(clickControl(layout::kMessageBox));
    QString mismatch = waitForBoxes(false, true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(clickControl(layout::kSetButton));
    mismatch = waitForIndicator(true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after Set: ") + mismatch));

    // Just after the change the wall clock reads more than an hour after the start, yet 82 s have passed.
    mismatch = moveClockTo(kSpringAfterChange, QStringLiteral("1800"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(),
             "the message came when the wall clock jumped, 82 s after a one-hour countdown was set");
    mismatch = waitForIndicator(true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after the change: ") + mismatch));

    // Two seconds before the hour has passed, still nothing.
    mismatch = moveClockTo(kSpringBeforeDue, QStringLiteral("1858"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(session_->findWindows(layout::messagePattern()).isEmpty(), "the message came before the hour had passed");
    mismatch = waitForIndicator(true);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("before the due moment: ") + mismatch));

    // Five seconds after it: the indicator goes and the message comes.
    QVERIFY(clock_->moveTo(FakeClock::frozenAt(kSpringAfterDue)));
    mismatch = waitForIndicator(false);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("after the due moment: ") + mismatch));
    checkMessageWindow();
}

QTEST_GUILESS_MAIN(CountdownTest)
#include "tst_e2e_countdown.moc"
