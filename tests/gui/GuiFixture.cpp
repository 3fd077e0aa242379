#include "GuiFixture.h"

#include "model/DateTime.h"
#include "platform/AlarmSound.h"
#include "platform/ErrorReport.h"
#include "platform/Fonts.h"
#include "platform/WallClock.h"
#include "ui/widgets/PlainLabel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ShowWatcher : public QObject {
public:
    ShowWatcher(MessageWindow* window, QStringList* log) : window_(window), log_(log)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            log_->append(QStringLiteral("message ") + window_->text());
        return false;
    }

private:
    MessageWindow* window_;
    QStringList* log_;
};

} // namespace

GuiFixture::GuiFixture(const std::function<void(const QDir&)>& prepare)
{
    platform::installFontSubstitutes();
    fixture::writeAllSheets(dir_.path());
    if (prepare)
        prepare(QDir(dir_.path()));
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path()); // the clock reads its sheets from the working directory
    platform::setClock([this] { return now; });
    platform::setAlarmSoundPlayer([this](platform::AlarmSound sound) {
        QString entry = sound == platform::AlarmSound::Plain ? QStringLiteral("beep plain")
                                                             : QStringLiteral("beep warning");
        if (beepSnapshot)
            entry += QLatin1Char(' ') + beepSnapshot();
        log.append(entry);
    });
    platform::setErrorReporter([this](const QString& message) { errors.append(message); });
    clock_ = std::make_unique<ClockWindow>();
    auto* timer = clock_->findChild<QTimer*>(QStringLiteral("tickTimer"));
    timerStarted = timer->isActive();
    timerInterval = timer->interval();
    timer->stop();
}

GuiFixture::~GuiFixture()
{
    showWatcher_.reset();
    clock_.reset();
    platform::setErrorReporter({});
    platform::setAlarmSoundPlayer({});
    platform::setClock({});
    QDir::setCurrent(previousDir_);
}

void GuiFixture::setNow(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    now = model::encodeDateTime(year, month, day, hour, minute, second, millisecond);
}

SettingsDialog& GuiFixture::dialog()
{
    if (!clock_->settingsDialog()) {
        control<QPushButton>(*clock_, "settingsButton")->click();
        showWatcher_ = std::make_unique<ShowWatcher>(clock_->messageWindow(), &log);
    }
    return *clock_->settingsDialog();
}

MessageWindow& GuiFixture::messageWindow()
{
    dialog();
    return *clock_->messageWindow();
}

QString countdownInvariantViolation(ClockWindow& clock, const SettingsDialog& dialog)
{
    const model::Countdown& countdown = clock.countdown();
    const auto* statusLabel = control<PlainLabel>(dialog, "statusLabel");
    const QString status = statusLabel->text();
    const QColor statusColour = statusLabel->fontColor();
    const QString indicator = control<QPushButton>(clock, "settingsButton")->text();
    const auto* alarmSound = control<QCheckBox>(dialog, "alarmSoundCheck");
    const auto* showMessage = control<QCheckBox>(dialog, "showMessageCheck");
    if (countdown.armed()) {
        if (status != QStringLiteral("動作中") || statusColour != QColor(255, 0, 0) || indicator != QStringLiteral("■"))
            return QStringLiteral("running, but status %1 %2 and indicator '%3'")
                .arg(status, statusColour.name(), indicator);
        if (!alarmSound->isChecked() && !showMessage->isChecked())
            return QStringLiteral("running with no box ticked");
    } else if (status != QStringLiteral("停止中") || statusColour != QColor(128, 128, 128) || !indicator.isEmpty()) {
        return QStringLiteral("stopped, but status %1 %2 and indicator '%3'").arg(status, statusColour.name(), indicator);
    }
    if (countdown.alarmWanted() != alarmSound->isChecked() || countdown.messageWanted() != showMessage->isChecked())
        return QStringLiteral("the countdown wants alarm %1 message %2 with the boxes ticked %3 %4")
            .arg(countdown.alarmWanted())
            .arg(countdown.messageWanted())
            .arg(alarmSound->isChecked())
            .arg(showMessage->isChecked());
    const QString hours = control<QLineEdit>(dialog, "hoursEdit")->text();
    const QString minutes = control<QLineEdit>(dialog, "minutesEdit")->text();
    if (hours != QString::number(countdown.hours()))
        return QStringLiteral("hours field '%1' for %2").arg(hours).arg(countdown.hours());
    if (minutes != QStringLiteral("%1").arg(countdown.minutes(), 2, 10, QLatin1Char('0')))
        return QStringLiteral("minutes field '%1' for %2").arg(minutes).arg(countdown.minutes());
    if (control<PlainLabel>(dialog, "alarmSoundLabel")->isEnabled() != alarmSound->isChecked())
        return QStringLiteral("alarm sound label enabled %1 with its box ticked %2")
            .arg(control<PlainLabel>(dialog, "alarmSoundLabel")->isEnabled())
            .arg(alarmSound->isChecked());
    const bool message = showMessage->isChecked();
    const bool showLabel = control<PlainLabel>(dialog, "showMessageLabel")->isEnabled();
    const bool messageLabel = control<PlainLabel>(dialog, "messageLabel")->isEnabled();
    const bool messageEdit = control<QLineEdit>(dialog, "messageEdit")->isEnabled();
    if (showLabel != message || messageLabel != message || messageEdit != message)
        return QStringLiteral("message controls enabled %1 %2 %3 with its box ticked %4")
            .arg(showLabel)
            .arg(messageLabel)
            .arg(messageEdit)
            .arg(message);
    return {};
}
