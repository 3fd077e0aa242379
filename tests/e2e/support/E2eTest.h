#pragma once
// The base of the end-to-end test cases: the X session a test drives (Xvfb with openbox), the skin folder the
// program starts from, a settings folder kept across the starts of one test, the program started with the test's
// options, and one way of telling what went wrong: a failure that concerns the program says what
// ClockProcess::report() says (whether it runs or how it ended, and what it wrote). Every wait takes kPatienceMs
// (XSession.h) unless the test checks a bound of its own.
//
// A test case derives from E2eTest and starts the session in initTestCase() (one for all its tests) or in init()
// (one for each), and ends it in the cleanup that matches.
#include "ClockProcess.h"
#include "ClockWindows.h"
#include "ExpectedFace.h"
#include "XSession.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace e2e {

// The moment most tests freeze the program's clock at, local time in its zone: a Sunday, which zone 1 (nine hours
// behind) shows as 2024-01-07 00:05. faceOfZoneAtSundayMorning(zone) is each zone's face then.
inline const QString kSundayMorning = QStringLiteral("2024-01-07 09:05:30");

class E2eTest : public QObject {
protected:
    E2eTest() = default;

    // Starts the X session (a screen of that size) and makes the skin folder with the fixture sheets; false and *why
    // when either could not be made.
    bool startSession(QString* why, QSize screenSize = QSize(1024, 768),
                      XSession::Listening listening = XSession::Listening::LocalSocket);
    // Ends the program, the settings folder, the skin folder and the session, in that order.
    void endSession();

    // A new, empty settings folder: the program's XDG_CONFIG_HOME at every start until the next one, so that what
    // one start remembers, the next one reads. false when it could not be made.
    bool newSettingsFolder();
    void dropSettingsFolder();
    // A path in the settings folder, e.g. "autostart/sekaidokei.desktop"; empty without a settings folder.
    QString settingsPath(const QString& name) const;
    // The settings file the program reads and writes in the settings folder; empty without a settings folder.
    QString settingsFile() const;
    // Writes text as the settings file (making its folder), for the next start to read; false when it could not.
    bool writeSettings(const QByteArray& text) const;
    // One key of the settings file as the program wrote it ("" when it holds none): its text, also for a value
    // with a comma that QSettings reads back as a list of the parts.
    QString remembered(const QString& key) const;
    // Waits until the settings file holds the key with that text; empty, or what it held at the deadline.
    QString waitForRemembered(const QString& key, const QString& text) const;

    // The options of a start as a user makes it: in the skin folder, on the settings folder where there is one (else
    // on a fresh folder of the start's own), TZ=UTC, the clock frozen at kSundayMorning.
    ClockProcess::Options clockOptions() const;
    // clockOptions() with the clock standing at moment, local time in zone, until ClockProcess::moveTo() moves it.
    ClockProcess::Options movableClockOptions(const QString& moment = kSundayMorning,
                                              const QString& zone = QStringLiteral("UTC")) const;
    // Starts the program with these options in place of the one before; false and *why when it could not start.
    bool launchClock(const ClockProcess::Options& options, QString* why);
    // launchClock, then waits until the clock window is shown: the window, or 0 and *why.
    qulonglong startClock(const ClockProcess::Options& options, QString* why);
    // Ends the program and waits until no window is left on the screen, so that the next test starts on an empty
    // one; false when a window stayed.
    bool endClock();
    // Ends the program as a user does, with 時計終了 in the menu of the clock's face, and waits for it to exit with
    // status 0; false and *why when it did not.
    bool quitFromMenu(QString* why);

    std::unique_ptr<XSession> session_;
    std::unique_ptr<SkinDir> skin_;
    std::unique_ptr<QTemporaryDir> settings_;
    std::unique_ptr<ClockProcess> clock_;
};

} // namespace e2e
