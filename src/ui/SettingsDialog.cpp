#include "ui/SettingsDialog.h"

#include "model/TimeText.h"
#include "platform/ErrorReport.h"
#include "platform/TimeSeparator.h"
#include "platform/WallClock.h"
#include "ui/widgets/DesignProperties.h"
#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/WindowShowing.h"
#include "ui_SettingsDialog.h"

namespace {

// A fixed frame with a title bar and a close box; no minimise or maximise box. An ordinary window, not a dialog
// type, which X11 would tie to the program's other windows and keep above the clock: either may be in front.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

const QColor kStatusGray(128, 128, 128);
const QColor kStatusRed(255, 0, 0);

// Runs a handler on every click, reporting whatever it throws.
template <typename Button, typename Handler>
void onClick(Button* button, QObject* context, Handler handler)
{
    QObject::connect(button, &Button::clicked, context, [handler] { platform::guarded(handler); });
}

QString minutesText(int minutes)
{
    return QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0'));
}

} // namespace

SettingsDialog::SettingsDialog(model::Countdown& countdown, const QWidget* home)
    : QWidget(nullptr, kDialogFlags), ui_(std::make_unique<Ui::SettingsDialog>()), countdown_(countdown)
{
    ui_->setupUi(this);
    widgets::applyDesignProperties(this);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, widgets::buttonFace(this));
    setPalette(surface);
    setFixedSize(448, 279);
    keepOnScreen_ = new widgets::KeepOnScreen(this, home);

    onClick(ui_->quitButton, this, [this] { quit(); });
    onClick(ui_->okButton, this, [this] { acceptSettings(); });
    onClick(ui_->topLeftButton, this, [this] { placeClock(Qt::TopLeftCorner); });
    onClick(ui_->topRightButton, this, [this] { placeClock(Qt::TopRightCorner); });
    onClick(ui_->bottomLeftButton, this, [this] { placeClock(Qt::BottomLeftCorner); });
    onClick(ui_->bottomRightButton, this, [this] { placeClock(Qt::BottomRightCorner); });
    onClick(ui_->hoursDownButton, this, [this] { stepHours(-1); });
    onClick(ui_->hoursUpButton, this, [this] { stepHours(+1); });
    onClick(ui_->minutesDownButton, this, [this] { stepMinutes(-1); });
    onClick(ui_->minutesUpButton, this, [this] { stepMinutes(+1); });
    onClick(ui_->setButton, this, [this] { startCountdown(); });
    // A box's handling runs on every change of its state, by the user or by the program, and not when the state is
    // written unchanged.
    connect(ui_->alarmSoundCheck, &QCheckBox::toggled, this,
            [this](bool ticked) { platform::guarded([&] { alarmSoundToggled(ticked); }); });
    connect(ui_->showMessageCheck, &QCheckBox::toggled, this,
            [this](bool ticked) { platform::guarded([&] { showMessageToggled(ticked); }); });

    connect(ui_->messageEdit, &QLineEdit::textChanged, this, &SettingsDialog::messageTextChanged);

    // The first activation focuses OK, the first tab stop; later ones give the focus back to where it was.
    ui_->okButton->setFocus();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showDialog()
{
    widgets::showWindow(this);
}

QString SettingsDialog::messageText() const
{
    return ui_->messageEdit->text();
}

void SettingsDialog::setMessageText(const QString& text)
{
    ui_->messageEdit->setText(text);
}

void SettingsDialog::showResumedCountdown()
{
    const bool alarm = countdown_.alarmWanted();
    const bool message = countdown_.messageWanted();
    // Ticking a box is handled as a click: the countdown's wishes are written back unchanged, and Set is enabled.
    ui_->alarmSoundCheck->setChecked(alarm);
    ui_->showMessageCheck->setChecked(message);
    ui_->setButton->setEnabled(false);
    showRunning();
}

void SettingsDialog::untickAlarmSound()
{
    ui_->alarmSoundCheck->setChecked(false);
}

void SettingsDialog::untickShowMessage()
{
    ui_->showMessageCheck->setChecked(false);
}

// ---------------------------------------------------------------------------------------------------------------
// Quit, OK and the corner placement

void SettingsDialog::quit()
{
    emit quitRequested(); // the clock asks the event loop to end, and stays until the program exits
    close();
}

void SettingsDialog::acceptSettings()
{
    // OK abandons a setup that was never started; a running countdown goes on.
    if (!countdown_.armed()) {
        ui_->alarmSoundCheck->setChecked(false);
        ui_->showMessageCheck->setChecked(false);
        showStopped();
    }
    hide();
}

void SettingsDialog::placeClock(Qt::Corner corner)
{
    emit cornerRequested(corner);
    hide();
}

// ---------------------------------------------------------------------------------------------------------------
// Countdown

void SettingsDialog::showStopped()
{
    ui_->statusLabel->setText(tr("停止中"));
    ui_->statusLabel->setFontColor(kStatusGray);
    emit countdownShown(false);
}

void SettingsDialog::showRunning()
{
    ui_->statusLabel->setText(tr("動作中"));
    ui_->statusLabel->setFontColor(kStatusRed);
    emit countdownShown(true);
}

// A step stops a running countdown silently and leaves both boxes as they are; Set may then be pressed.
void SettingsDialog::stepHours(int direction)
{
    countdown_.stepHours(direction);
    ui_->hoursEdit->setText(QString::number(countdown_.hours()));
    ui_->setButton->setEnabled(true);
    countdown_.disarm();
    showStopped();
}

void SettingsDialog::stepMinutes(int direction)
{
    countdown_.stepMinutes(direction);
    ui_->minutesEdit->setText(minutesText(countdown_.minutes()));
    ui_->setButton->setEnabled(true);
    countdown_.disarm();
    showStopped();
}

void SettingsDialog::alarmSoundToggled(bool ticked)
{
    countdown_.setAlarmWanted(ticked);
    ui_->alarmSoundLabel->setEnabled(ticked);
    boxesChanged();
}

void SettingsDialog::showMessageToggled(bool ticked)
{
    countdown_.setMessageWanted(ticked);
    ui_->messageEdit->setEnabled(ticked);
    ui_->showMessageLabel->setEnabled(ticked);
    ui_->messageLabel->setEnabled(ticked);
    boxesChanged();
}

void SettingsDialog::boxesChanged()
{
    // Ticking or unticking never starts a countdown: with a box still ticked Set may be pressed (again).
    if (ui_->alarmSoundCheck->isChecked() || ui_->showMessageCheck->isChecked()) {
        ui_->setButton->setEnabled(true);
        return;
    }
    // The last ticked box was unticked: the countdown stops.
    ui_->setButton->setEnabled(false);
    countdown_.disarm();
    showStopped();
}

void SettingsDialog::startCountdown()
{
    if (ui_->alarmSoundCheck->isChecked() || ui_->showMessageCheck->isChecked()) {
        // The duration is written as a time of day and read back in the locale's own time format: built with the
        // locale's separator, so that it reads back on every locale ("1.30.00" where the separator is ".").
        const char32_t separator = platform::timeSeparator();
        const std::string text = model::durationText(ui_->hoursEdit->text().toStdString(),
                                                     ui_->minutesEdit->text().toStdString(), separator);
        const double duration = model::parseTimeOfDay(text, separator); // a text that is not a time stops Set here
        countdown_.arm(platform::utcNow(), duration);
    } else {
        countdown_.disarm();
    }
    ui_->setButton->setEnabled(false);
    const bool zero = ui_->hoursEdit->text() == QLatin1String("0") && ui_->minutesEdit->text() == QLatin1String("00");
    if (countdown_.armed() && !zero) {
        showRunning();
    } else {
        countdown_.disarm();
        showStopped();
    }
}

void SettingsDialog::setHome(const QWidget* home)
{
    keepOnScreen_->setHome(home);
}
