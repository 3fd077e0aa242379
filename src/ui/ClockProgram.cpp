#include "ui/ClockProgram.h"

#include "model/FaceSet.h"
#include "platform/AlarmSound.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"
#include "ui/ClockWindow.h"
#include "ui/MessageWindow.h"
#include "ui/SettingsDialog.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

constexpr int kTickMs = 450;
// A dragged face is remembered once it has stood still this long, not at every step of the drag.
constexpr int kRestMs = 400;

} // namespace

ClockProgram::ClockProgram(const model::Settings& remembered, std::optional<model::ZoneMode> runMode,
                           platform::SettingsStore* store)
    : zoneMode_(runMode.value_or(remembered.zoneMode)), settings_(remembered), store_(store)
{
    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName(QStringLiteral("tickTimer"));
    tickTimer_->setInterval(kTickMs);
    tickTimer_->setTimerType(Qt::PreciseTimer);
    connect(tickTimer_, &QTimer::timeout, this, &ClockProgram::tick);

    restTimer_ = new QTimer(this);
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(kRestMs);
    connect(restTimer_, &QTimer::timeout, this, &ClockProgram::remember);
    // A drag that has not come to rest when the program ends is remembered all the same.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (restTimer_->isActive())
            remember();
    });

    // A picture that cannot be read stops the reading there: the faces then show what was read and never tick.
    platform::guarded([this] {
        pictures_.load();
        picturesLoaded_ = true;
    });
    facesTicking_ = picturesLoaded_;
    // A countdown that ran when the program last ended runs on (the faces show ■ as they are made); one that fell
    // due meanwhile runs out at the first tick.
    if (settings_.countdown)
        countdown_.resume(settings_.countdown->dueTime, settings_.countdown->alarm, settings_.countdown->message);
    if (settings_.faces.empty())
        settings_.faces.emplace_back();
    for (const model::FaceSettings& face : settings_.faces)
        makeFace(face);
    if (settings_.countdown) {
        makeDialog();
        // Shown as it was, not changed: nothing is written at start.
        const QSignalBlocker quiet(settingsDialog_.get());
        settingsDialog_->showResumedCountdown();
    }
    // The countdown is checked by the tick also where the faces cannot tick.
    tickTimer_->start();
}

ClockProgram::~ClockProgram()
{
    // The message window and the dialog go before the faces, and all before the countdown they were given.
    messageWindow_.reset();
    settingsDialog_.reset();
    for (ClockWindow* face : faces_)
        delete face;
}

ClockWindow* ClockProgram::makeFace(const model::FaceSettings& settings)
{
    auto* face = new ClockWindow(*this, settings);
    faces_.push_back(face);
    connect(face, &ClockWindow::dragged, restTimer_, qOverload<>(&QTimer::start));
    if (faces_.size() == 1)
        connect(face, &ClockWindow::firstPainted, this, &ClockProgram::firstPainted);
    if (countdown_.armed())
        face->showCountdownRunning(true);
    return face;
}

void ClockProgram::show()
{
    for (ClockWindow* face : faces_)
        face->show();
}

ClockWindow* ClockProgram::addFace(ClockWindow* from)
{
    if (!model::canAddFace(faces_.size()))
        return nullptr;
    std::vector<int> shown;
    for (const ClockWindow* face : faces_)
        shown.push_back(face->zone());
    model::FaceSettings settings;
    settings.zone = model::nextFreeZone(from->zone(), shown);
    const QRect fromOuter = from->frameGeometry();
    const QSize size(from->width(), from->height()); // borderless: the window is its face
    settings.placement.corner.reset();
    settings.placement.position = model::placeBeside(fromOuter, size, platform::screenGeometry(from));
    ClockWindow* face = makeFace(settings);
    face->show();
    remember();
    return face;
}

void ClockProgram::closeFace(ClockWindow* face)
{
    if (faces_.size() < 2)
        return;
    std::erase(faces_, face);
    if (dialogFace_ == face) {
        dialogFace_ = faces_.front();
        // Both windows are placed by that face; neither may keep the one that goes.
        if (settingsDialog_)
            settingsDialog_->setHome(dialogFace_);
        if (messageWindow_)
            messageWindow_->setHome(dialogFace_);
    }
    face->hide();
    face->deleteLater();
    remember();
}

void ClockProgram::setZoneMode(model::ZoneMode mode)
{
    if (mode == zoneMode_ && mode == settings_.zoneMode)
        return;
    zoneMode_ = mode;
    settings_.zoneMode = mode; // the user's choice, also over a run started with the command line's
    for (ClockWindow* face : faces_)
        face->zoneModeChanged();
    remember();
}

void ClockProgram::makeDialog()
{
    if (settingsDialog_)
        return;
    // Made on first use: a clock that is only looked at never holds their widgets and fonts.
    dialogFace_ = faces_.front();
    settingsDialog_ = std::make_unique<SettingsDialog>(countdown_, dialogFace_);
    messageWindow_ = std::make_unique<MessageWindow>(dialogFace_);
    // The dialog's own message stands until the user has written one.
    if (settings_.messageText)
        settingsDialog_->setMessageText(*settings_.messageText);
    connect(settingsDialog_.get(), &SettingsDialog::cornerRequested, this, [this](Qt::Corner corner) {
        dialogFace_->moveToCorner(corner);
    });
    connect(settingsDialog_.get(), &SettingsDialog::quitRequested, this, &ClockProgram::quit);
    connect(settingsDialog_.get(), &SettingsDialog::countdownShown, this, &ClockProgram::countdownShown);
    connect(settingsDialog_.get(), &SettingsDialog::messageTextChanged, this, [this](const QString& text) {
        if (text == settings_.messageText)
            return;
        settings_.messageText = text;
        remember();
    });
}

void ClockProgram::openSettings(ClockWindow* face)
{
    platform::guarded([&] {
        makeDialog();
        dialogFace_ = face;
        settingsDialog_->setHome(face);
        messageWindow_->setHome(face);
        settingsDialog_->showDialog();
    });
}

void ClockProgram::quit()
{
    quitting_ = true;
    QCoreApplication::quit();
}

void ClockProgram::tick()
{
    if (facesTicking_) {
        try {
            for (ClockWindow* face : faces_)
                face->tickFace();
        } catch (...) {
            // An error of the faces would come back at every tick, a box over a box: it is reported once, and the
            // faces then stand as faces that could not load do. The countdown goes on.
            facesTicking_ = false;
            platform::reportCurrentException();
        }
    }
    platform::guarded([this] { checkCountdown(); });
}

void ClockProgram::checkCountdown()
{
    // Both are decided at the same moment: a countdown that runs out with both wanted sounds the alarm first and
    // then shows the message.
    const model::Countdown::Due due = countdown_.dueAt(platform::utcNow());
    if (!settingsDialog_)
        return; // nothing can have armed it
    if (due.alarm) {
        settingsDialog_->untickAlarmSound();
        countdown_.disarm();
        showCountdownRunning(false);
        platform::playAlarmSound(platform::AlarmSound::Plain);
        platform::playAlarmSound(platform::AlarmSound::Warning);
    }
    if (due.message) {
        settingsDialog_->untickShowMessage();
        countdown_.disarm();
        showCountdownRunning(false);
        messageWindow_->showMessage(settingsDialog_->messageText());
    }
    if (due.alarm || due.message)
        remember();
}

void ClockProgram::countdownShown(bool running)
{
    showCountdownRunning(running);
    remember();
}

void ClockProgram::showCountdownRunning(bool running)
{
    for (ClockWindow* face : faces_)
        face->showCountdownRunning(running);
}

void ClockProgram::remember()
{
    restTimer_->stop();
    settings_.faces.clear();
    for (const ClockWindow* face : faces_)
        settings_.faces.push_back(face->faceSettings());
    if (countdown_.armed())
        settings_.countdown = model::RunningCountdown{countdown_.dueTime(), countdown_.alarmWanted(),
                                                      countdown_.messageWanted()};
    else
        settings_.countdown.reset();
    if (store_)
        store_->save(settings_);
}
