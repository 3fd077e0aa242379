#include "ui/SettingsDialog.h"

#include "platform/ErrorReport.h"
#include "ui/CountdownTimer.h"
#include "ui/widgets/DesignProperties.h"
#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/WindowShowing.h"
#include "ui_SettingsDialog.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace ui {

namespace {

// A fixed frame with a title bar and a close box; no minimise or maximise box. An ordinary window, not a dialog
// type, which X11 would tie to the program's other windows and keep above the clock: either may be in front.
constexpr Qt::WindowFlags kDialogFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint;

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

SettingsDialog::SettingsDialog(CountdownTimer& countdown, const QWidget* home)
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
    onClick(ui_->hoursDownButton, this, [this] { countdown_.stepHours(-1); });
    onClick(ui_->hoursUpButton, this, [this] { countdown_.stepHours(+1); });
    onClick(ui_->minutesDownButton, this, [this] { countdown_.stepMinutes(-1); });
    onClick(ui_->minutesUpButton, this, [this] { countdown_.stepMinutes(+1); });
    onClick(ui_->setButton, this, [this] { countdown_.set(); });
    // A box ticked or unticked (a click, the space bar, or code) asks the countdown; the box then shows what the
    // countdown made of it, without asking again.
    connect(ui_->alarmSoundCheck, &QCheckBox::toggled, &countdown_, &CountdownTimer::setAlarmWanted);
    connect(ui_->showMessageCheck, &QCheckBox::toggled, &countdown_, &CountdownTimer::setMessageWanted);
    connect(&countdown_, &CountdownTimer::changed, this, &SettingsDialog::showCountdown);
    showCountdown();

    connect(ui_->messageEdit, &QLineEdit::textChanged, this, &SettingsDialog::messageTextChanged);

    // The first activation focuses OK, the first tab stop; later ones give the focus back to where it was.
    ui_->okButton->setFocus();
}

SettingsDialog::~SettingsDialog() = default;

QString SettingsDialog::defaultMessageText()
{
    // The message edit's own text in the form, in the same context, so that both have one translation.
    return tr("じっちゃんの名にかけて時間だよ～！");
}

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

void SettingsDialog::setHome(const QWidget* home)
{
    keepOnScreen_->setHome(home);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // A control that takes Escape itself (none of the form's do today) gets it first; what reaches here closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------------------------
// Quit, OK and the corner placement

void SettingsDialog::quit()
{
    emit quitRequested(); // the program ends its event loop, and the dialog stays until the program exits
    close();
}

void SettingsDialog::acceptSettings()
{
    // OK abandons a setup that was never started; a running countdown goes on.
    countdown_.abandonSetup();
    hide();
}

void SettingsDialog::placeClock(Qt::Corner corner)
{
    emit cornerRequested(corner);
    hide();
}

// ---------------------------------------------------------------------------------------------------------------
// Countdown

void SettingsDialog::showCountdown()
{
    const model::Countdown& state = countdown_.state();
    ui_->hoursEdit->setText(QString::number(state.hours()));
    ui_->minutesEdit->setText(minutesText(state.minutes()));
    {
        const QSignalBlocker alarmQuiet(ui_->alarmSoundCheck);
        const QSignalBlocker messageQuiet(ui_->showMessageCheck);
        ui_->alarmSoundCheck->setChecked(state.alarmWanted());
        ui_->showMessageCheck->setChecked(state.messageWanted());
    }
    ui_->alarmSoundLabel->setEnabled(state.alarmWanted());
    ui_->messageEdit->setEnabled(state.messageWanted());
    ui_->showMessageLabel->setEnabled(state.messageWanted());
    ui_->messageLabel->setEnabled(state.messageWanted());
    ui_->setButton->setEnabled(state.canSet());
    if (state.armed()) {
        ui_->statusLabel->setText(tr("動作中"));
        ui_->statusLabel->setFontColor(kStatusRed);
    } else {
        ui_->statusLabel->setText(tr("停止中"));
        ui_->statusLabel->setFontColor(kStatusGray);
    }
}

} // namespace ui
