#include "ui/CountdownController.h"

#include "platform/ErrorReport.h"
#include "ui/AlarmBell.h"
#include "ui/ClockFace.h"
#include "ui/ClockState.h"
#include "ui/CountdownTimer.h"
#include "ui/FacesController.h"
#include "ui/MessageWindow.h"
#include "ui/SettingsDialog.h"

#include <QAction>

namespace ui {

CountdownController::CountdownController(const model::Settings& remembered, ClockState& state,
                                         const FacesController& faces, QObject* parent)
    : QObject(parent),
      faces_(faces),
      settings_(new QAction(tr("使用法及び時計配置...(&S)"), this)),
      timer_(new CountdownTimer(this)),
      resumed_(remembered.countdown.has_value()),
      messageText_(remembered.messageText)
{
    settings_->setObjectName(QStringLiteral("settingsAction"));
    connect(settings_, &QAction::triggered, this, [this] { openSettings(faces_.faceOf(settings_)); });
    if (const std::optional<model::RunningCountdown>& countdown = remembered.countdown)
        timer_->resume(countdown->dueTime, countdown->alarm, countdown->message);
    state.setCountdownRunning(timer_->isRunning());
    connect(timer_, &CountdownTimer::changed, this, &CountdownController::changed);
    connect(timer_, &CountdownTimer::runningChanged, &state, &ClockState::setCountdownRunning);
    connect(timer_, &CountdownTimer::ranOut, this, &CountdownController::ranOut);
    connect(&faces, &FacesController::faceClosing, this, &CountdownController::faceClosing);
}

CountdownController::~CountdownController() = default;

void CountdownController::facesOpened()
{
    if (resumed_)
        makeDialog();
}

void CountdownController::check()
{
    timer_->check();
}

void CountdownController::makeDialog()
{
    if (dialog_)
        return;
    // Made on first use: a clock that is only looked at never holds its widgets and fonts.
    makeMessageWindow();
    dialog_ = std::make_unique<SettingsDialog>(*timer_, dialogFace_);
    // The dialog's own message stands until the user has written one.
    if (messageText_)
        dialog_->setMessageText(*messageText_);
    connect(dialog_.get(), &SettingsDialog::cornerRequested, this, [this](Qt::Corner corner) {
        if (dialogFace_)
            dialogFace_->moveToCorner(corner);
    });
    connect(dialog_.get(), &SettingsDialog::quitRequested, this, &CountdownController::quitRequested);
    connect(dialog_.get(), &SettingsDialog::messageTextChanged, this, [this](const QString& text) {
        if (text == messageText_)
            return;
        messageText_ = text;
        emit changed();
    });
}

void CountdownController::makeMessageWindow()
{
    if (messageWindow_)
        return;
    const std::vector<ClockFace*> faces = faces_.faces();
    messageWindow_ = std::make_unique<MessageWindow>(dialogFace_     ? dialogFace_.data()
                                                     : faces.empty() ? nullptr
                                                                     : faces.front());
}

void CountdownController::openSettings(ClockFace* face)
{
    if (!face)
        return;
    platform::guarded([&] {
        dialogFace_ = face;
        makeDialog();
        dialog_->setHome(face);
        messageWindow_->setHome(face);
        dialog_->showDialog();
    });
}

void CountdownController::faceClosing(ClockFace* face)
{
    if (dialogFace_ != face)
        return;
    // Both windows are placed by that face; neither may keep the one that goes.
    dialogFace_ = faces_.faces().front();
    if (dialog_)
        dialog_->setHome(dialogFace_);
    if (messageWindow_)
        messageWindow_->setHome(dialogFace_);
}

QString CountdownController::messageText() const
{
    // The text in the dialog's field at this moment, so that edits made while the countdown ran count.
    return dialog_ ? dialog_->messageText() : messageText_.value_or(SettingsDialog::defaultMessageText());
}

void CountdownController::ranOut(bool alarm, bool message)
{
    // Both are decided at the same moment: a countdown that runs out with both wanted sounds the alarm first and
    // then shows the message.
    if (alarm) {
        soundAlarm(platform::AlarmSound::Plain);
        soundAlarm(platform::AlarmSound::Warning);
    }
    if (message) {
        makeMessageWindow();
        messageWindow_->showMessage(messageText());
    }
}

void CountdownController::saveTo(model::Settings& settings) const
{
    const model::Countdown& countdown = timer_->state();
    if (countdown.armed())
        settings.countdown =
            model::RunningCountdown{countdown.dueTime(), countdown.alarmWanted(), countdown.messageWanted()};
    else
        settings.countdown.reset();
    settings.messageText = messageText_;
}

} // namespace ui
