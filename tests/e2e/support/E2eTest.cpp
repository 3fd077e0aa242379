/*
 * Builds and tears down the surroundings of a test: an X session, a skin folder, an optional
 * settings folder and at most one clock process, each held by its own pointer. startSession() has
 * to succeed before a clock is launched, because launching dereferences the session. The options
 * of a start are a snapshot of the folders held at that moment, so a settings folder must be made
 * before the options are.
 */
#include "E2eTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace e2e {

bool E2eTest::startSession(QString* why, QSize screenSize, XSession::Listening listening)
{
    session_ = XSession::start(screenSize, why, listening);
    if (!session_)
        return false;
    skin_ = std::make_unique<SkinDir>();
    if (!skin_->isValid()) {
        *why = QStringLiteral("cannot make the skin folder");
        return false;
    }
    return true;
}

void E2eTest::endSession()
{
    // The program goes first, since it runs on the session's display and in folders that the next
    // resets delete. Resetting an empty pointer does nothing, so this also works after a
    // startSession() that failed halfway.
    clock_.reset();
    settings_.reset();
    skin_.reset();
    session_.reset();
}

bool E2eTest::newSettingsFolder()
{
    // The assignment destroys the previous QTemporaryDir and with it the folder's files; options
    // made earlier still name the old path.
    settings_ = std::make_unique<QTemporaryDir>();
    return settings_->isValid();
}

void E2eTest::dropSettingsFolder()
{
    settings_.reset();
}

QString E2eTest::settingsPath(const QString& name) const
{
    return settings_ ? settings_->filePath(name) : QString();
}

QString E2eTest::settingsFile() const
{
    return settingsPath(QStringLiteral("sekaidokei/sekaidokei.conf"));
}

bool E2eTest::writeSettings(const QByteArray& text) const
{
    if (!settings_ || !QDir().mkpath(QFileInfo(settingsFile()).path()))
        return false;
    QFile file(settingsFile());
    // Truncating leaves no tail of a longer earlier text; a write that fails returns -1 and so
    // never equals the size.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

QString E2eTest::remembered(const QString& key) const
{
    if (!settings_)
        return {};
    // Made anew at each look: QSettings would otherwise keep what it read first.
    const QSettings file(settingsFile(), QSettings::IniFormat);
    const QVariant value = file.value(key);
    // QSettings writes a text with a comma in quotes ("300,200") and reads it back as that text, but reads a comma
    // outside quotes (a file written by hand, or by another writer) as a list: joined again, either gives the text.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
}

QString E2eTest::waitForRemembered(const QString& key, const QString& text) const
{
    QString held;
    if (waitUntil(
            [&] {
                // Kept outside the lambda so that the message can quote the last reading. A
                // missing key reads as "", so waiting for "" also succeeds when the key is absent.
                held = remembered(key);
                return held == text;
            },
            kPatienceMs))
        return {};
    return QStringLiteral("the settings file holds %1=%2, want %3").arg(key, held, text);
}

ClockProcess::Options E2eTest::clockOptions() const
{
    ClockProcess::Options options;
    if (skin_)
        options.workingDirectory = skin_->path();
    if (settings_)
        options.configHome = settings_->path();
    options.clock = FakeClock::frozenAt(kSundayMorning);
    return options;
}

ClockProcess::Options E2eTest::movableClockOptions(const QString& moment, const QString& zone) const
{
    ClockProcess::Options options = clockOptions();
    options.timeZone = zone;
    options.clock = FakeClock::frozenAt(moment);
    options.movableClock = true;
    return options;
}

bool E2eTest::launchClock(const ClockProcess::Options& options, QString* why)
{
    // Destroys the old process before the new one is constructed.
    clock_.reset();
    clock_ = std::make_unique<ClockProcess>(*session_, options);
    if (clock_->start())
        return true;
    *why = clock_->report();
    return false;
}

qulonglong E2eTest::startClock(const ClockProcess::Options& options, QString* why)
{
    if (!launchClock(options, why))
        return 0;
    const qulonglong window = clock_->waitForClockWindow();
    if (!window)
        *why = QStringLiteral("no clock window; ") + clock_->report();
    return window;
}

bool E2eTest::endClock()
{
    clock_.reset();
    return waitUntil([&] { return session_->stackingOrder().isEmpty(); }, kPatienceMs);
}

bool E2eTest::quitFromMenu(QString* why)
{
    const WindowGeometry clock = waitForClock(*session_, kPatienceMs);
    // With the face at its start spot (0, -1), the press lands at (30, 39) on the screen.
    if (openClockMenu(*session_, clock.client.topLeft() + kPlainFacePoint, kPatienceMs, why).isEmpty() ||
        !chooseMenuItem(*session_, QStringLiteral("q"), kPatienceMs, why))
        return false;
    const std::optional<int> status = clock_->waitForExit(kPatienceMs);
    // An empty optional also differs from 0, so a program still running at the deadline fails here
    // too.
    if (status != 0) {
        *why = QStringLiteral("after 時計終了, ") + clock_->report();
        return false;
    }
    return true;
}

} // namespace e2e
