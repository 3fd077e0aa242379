// What the program remembers, read back into its faces, its mode and its countdown at start, and written when the
// user changes something (and not before).
#include "GuiFixture.h"
#include "platform/Screen.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Builds the program on remembered settings handed to GuiFixture and checks both directions: what
// its faces, mode and countdown look like at start, and what reaches the settings file afterwards.
// Where writing matters, a SettingsStore on a file in the shared temporary directory is passed in
// too, and the file is read again after a user action or a tick. initTestCase must run first,
// since it points the configuration directory at that temporary place. Each test uses a file name
// of its own, so one test's writes cannot pass for another's.
class RememberedSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void facesComeBackAsTheyWere();
    void commandLineModeIsNotRemembered();
    void nothingIsWrittenUntilSomethingChanges();
    void runningCountdownResumes_data();
    void runningCountdownResumes();
    void messageTextIsRemembered();

private:
    // Removed with its contents when the test object is destroyed. The path must stay valid
    // through the whole run, so the directory is a member and not a local of initTestCase.
    QTemporaryDir config_;
};

// Qt Test calls this before the other slots. Anything that looks up XDG_CONFIG_HOME from then on
// lands in the temporary directory, not in the settings of whoever runs the tests.
void RememberedSettingsTest::initTestCase()
{
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

void RememberedSettingsTest::facesComeBackAsTheyWere()
{
    model::Settings remembered;
    remembered.zoneMode = model::ZoneMode::RealPlaces;
    model::FaceSettings inCorner;
    inCorner.zone = 5;
    inCorner.titled = true;
    inCorner.onTop = true;
    inCorner.placement.corner = Qt::BottomRightCorner;
    inCorner.placement.offset = QPoint(0, 0);
    model::FaceSettings dragged;
    dragged.zone = 3;
    dragged.allWorkspaces = true;
    // Without a corner the face goes by its stored position, which is why the second face is
    // expected at exactly (100, 200) below.
    dragged.placement.corner.reset();
    dragged.placement.position = QPoint(100, 200);
    remembered.faces = {inCorner, dragged};

    GuiFixture f({}, model::ZoneMode::RealPlaces, remembered);
    QCOMPARE(f.program().state().zoneMode(), model::ZoneMode::RealPlaces);
    QCOMPARE(f.program().faces().faces().size(), std::size_t(2));
    const ui::ClockFace& first = *f.program().faces().faces()[0];
    const ui::ClockFace& second = *f.program().faces().faces()[1];
    QCOMPARE(first.zone(), 5);
    QVERIFY(first.isTitled());
    QVERIFY(first.isOnTop());
    QVERIFY(first.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!first.isOnAllWorkspaces());
    QCOMPARE(first.corner(), std::optional(Qt::BottomRightCorner));
    const QRect screen = platform::screenGeometry();
    // QRect::right() and bottom() give the last pixel inside, so 1 is added to get the edge. On a
    // screen 800 wide starting at 0, right() is 799 and the 186 wide face starts at 614.
    QCOMPARE(first.pos(), QPoint(screen.right() + 1 - 186, screen.bottom() + 1 - 84));
    QCOMPARE(second.zone(), 3);
    QVERIFY(!second.isTitled());
    QVERIFY(second.isOnAllWorkspaces());
    QCOMPARE(second.corner(), std::nullopt);
    QCOMPARE(second.pos(), QPoint(100, 200));
    // What they would write back is what was read.
    QCOMPARE(f.program().faces().faces()[1]->faceSettings().placement.position, QPoint(100, 200));
    QCOMPARE(f.program().faces().faces()[0]->faceSettings().zone, 5);
}

void RememberedSettingsTest::commandLineModeIsNotRemembered()
{
    const QString path = config_.filePath(QStringLiteral("mode.conf"));
    platform::SettingsStore store(path);
    // Remembered: fixed offsets. This run: real places, as --real-zones asks.
    GuiFixture f({}, model::ZoneMode::RealPlaces, model::Settings{}, &store);
    QCOMPARE(f.program().state().zoneMode(), model::ZoneMode::RealPlaces);
    // The zone marks are 16 pixels apart and zones count from 1, so zone n is hit at x = 5 + 16 *
    // (n - 1); here x is 101.
    f.clock().selectZoneAt(Qt::LeftButton, 5 + 16 * 6, 62); // zone 7: something changed, and is written
    // A new store on the same path reads the file itself, so the result cannot come from anything
    // the first store holds in memory.
    QCOMPARE(platform::SettingsStore(path).load().settings.faces.at(0).zone, 7);
    QCOMPARE(platform::SettingsStore(path).load().settings.zoneMode, model::ZoneMode::FixedOffsets);
    // The user's own choice through the menu is remembered.
    f.program().places().setZoneMode(model::ZoneMode::FixedOffsets);
    // This run is already in RealPlaces, so the mode goes to FixedOffsets first; that makes this
    // call a real change of mode.
    f.program().places().setZoneMode(model::ZoneMode::RealPlaces);
    QCOMPARE(platform::SettingsStore(path).load().settings.zoneMode, model::ZoneMode::RealPlaces);
}

void RememberedSettingsTest::nothingIsWrittenUntilSomethingChanges()
{
    const QString path = config_.filePath(QStringLiteral("untouched.conf"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Face0]\nZone=12\n"); // out of range: the default is used, the file is left as it is
    }
    platform::SettingsStore store(path);
    const platform::SettingsStore::Loaded loaded = store.load();
    QVERIFY(!loaded.problems.isEmpty());
    GuiFixture f({}, model::ZoneMode::FixedOffsets, loaded.settings, &store);
    // The rejected 12 gave way to the default zone, 1, and replacing it did not count as a change
    // to be written.
    QCOMPARE(f.clock().zone(), 1);
    f.tick();
    f.clock().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.clock()));
    f.tick();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Face0]\nZone=12\n"));
    // Closed so that the same QFile can be opened again after the move and read from its
    // beginning.
    file.close();
    f.clock().moveToCorner(Qt::TopRightCorner);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Moving the clock is a change, so the settings are written now and the out of range value
    // goes from the file.
    QVERIFY(!file.readAll().contains("Zone=12"));
}

// Rows with positive minutes fall due during the test; negative ones were due before the program
// started and must be told at the first tick.
void RememberedSettingsTest::runningCountdownResumes_data()
{
    QTest::addColumn<double>("dueInMinutes"); // from the start's moment
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("message");
    QTest::newRow("still running, both") << 3.0 << true << true;
    QTest::newRow("still running, message only") << 3.0 << false << true;
    QTest::newRow("fell due while not running, alarm only") << -60.0 << true << false;
    QTest::newRow("fell due while not running, both") << -1.0 << true << true;
}

void RememberedSettingsTest::runningCountdownResumes()
{
    QFETCH(double, dueInMinutes);
    QFETCH(bool, alarm);
    QFETCH(bool, message);
    // Moments are counted in days, so minutes are divided by 1440. Three minutes after this start
    // is about 45000.50208.
    const double start = 45000.5;
    model::Settings remembered;
    remembered.messageText = QStringLiteral("お茶");
    remembered.countdown = model::RunningCountdown{start + dueInMinutes / 1440.0, alarm, message};
    // The row's name is part of the file name, so the check that no file exists yet is not upset
    // by an earlier row.
    const QString path = config_.filePath(QStringLiteral("countdown-%1.conf").arg(QTest::currentDataTag()));
    platform::SettingsStore store(path);
    GuiFixture f({}, model::ZoneMode::FixedOffsets, remembered, &store);
    f.now = start;
    // Resumed as it was: nothing is written before something changes.
    QVERIFY(!QFile::exists(path));
    // Running at start: the mark on the button, and the dialog says so with the boxes as chosen.
    QCOMPARE(f.settingsButton().text(), QStringLiteral("■"));
    QVERIFY(f.countdown().armed());
    // The dialog is dereferenced without the settings button having been pressed: resuming a
    // countdown must already have made it.
    const DialogControls c(*f.program().countdown().settingsDialog());
    QCOMPARE(c.statusLabel->text(), QStringLiteral("動作中"));
    QCOMPARE(c.alarmSoundCheck->isChecked(), alarm);
    QCOMPARE(c.showMessageCheck->isChecked(), message);
    QVERIFY(!c.setButton->isEnabled());
    QVERIFY(!f.program().countdown().settingsDialog()->isVisible()); // resumed, not opened
    QVERIFY(countdownInvariantViolation(f.countdown(), f.clock(), *f.program().countdown().settingsDialog()).isEmpty());

    // Has to come before the tick, or a message for an overdue countdown would be missing from the
    // log.
    f.messageWindow(); // records the message window's showing
    f.tick();
    QStringList expected;
    if (dueInMinutes < 0) {
        if (alarm)
            expected << QStringLiteral("beep plain") << QStringLiteral("beep warning");
        if (message)
            expected << QStringLiteral("message お茶");
    }
    QCOMPARE(f.log, expected);
    if (dueInMinutes > 0) {
        // A hundredth of a minute, 0.6 seconds, past the due moment, so rounding in the day
        // fraction cannot leave the clock just short of it.
        f.now = start + (dueInMinutes + 0.01) / 1440.0;
        f.tick();
        // The log was empty until now. The alarm adds two beeps and the message one entry: 3 with
        // both, 1 with the message alone.
        QCOMPARE(f.log.size(), (alarm ? 2 : 0) + (message ? 1 : 0));
    }
    QCOMPARE(f.settingsButton().text(), QString());
    // Run out: nothing left to resume.
    QVERIFY(!store.load().settings.countdown.has_value());
}

void RememberedSettingsTest::messageTextIsRemembered()
{
    const QString path = config_.filePath(QStringLiteral("message.conf"));
    platform::SettingsStore store(path);
    model::Settings remembered;
    remembered.messageText = QStringLiteral("会議の時間");
    GuiFixture f({}, model::ZoneMode::FixedOffsets, remembered, &store);
    const DialogControls c = f.controls();
    QCOMPARE(c.messageEdit->text(), QStringLiteral("会議の時間"));
    c.messageEdit->setText(QStringLiteral("散歩"));
    // Setting the text in the edit is enough for it to be written; the test presses no button and
    // closes nothing.
    QCOMPARE(platform::SettingsStore(path).load().settings.messageText, std::optional(QStringLiteral("散歩")));
}

QTEST_MAIN(RememberedSettingsTest)
#include "RememberedSettingsTest.moc"
