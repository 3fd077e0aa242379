#pragma once
// The settings dialog: the usage text, the clock's corner placement, quit and OK, and the countdown's controls.
// It asks the clock to move or to quit by signals, and sets the countdown it is given.
#include "model/Countdown.h"

#include <QWidget>

#include <memory>

namespace Ui {
class SettingsDialog;
}

namespace widgets {
class KeepOnScreen;
}

class SettingsDialog : public QWidget {
    Q_OBJECT

public:
    // home: the window on whose monitor the dialog is first shown (the clock); the primary monitor without one.
    explicit SettingsDialog(model::Countdown& countdown, const QWidget* home = nullptr);
    ~SettingsDialog() override;

    // Shows the dialog, not modal; does nothing while it is shown (it is not even raised), unless the window
    // manager minimised it: then it comes back as it was.
    void showDialog();

    // What the countdown's message says.
    QString messageText() const;
    void setMessageText(const QString& text);
    // Shows the countdown it was given as running, with its boxes ticked as it wants: a countdown that ran when the
    // program last ended and runs on.
    void showResumedCountdown();
    // Untick a box as a run-out countdown does; the box's own handling runs as for a click.
    void untickAlarmSound();
    void untickShowMessage();

    // The window on whose monitor it is first shown.
    void setHome(const QWidget* home);

signals:
    void cornerRequested(Qt::Corner corner);
    void quitRequested();
    // The countdown was shown as running or as stopped.
    void countdownShown(bool running);
    // The message's text changed (typed, or set by the program).
    void messageTextChanged(const QString& text);

private:
    void quit();
    void acceptSettings();
    void placeClock(Qt::Corner corner);
    void stepHours(int direction);
    void stepMinutes(int direction);
    void alarmSoundToggled(bool ticked);
    void showMessageToggled(bool ticked);
    void boxesChanged();
    void startCountdown();
    void showStopped();
    void showRunning();

    std::unique_ptr<Ui::SettingsDialog> ui_;
    widgets::KeepOnScreen* keepOnScreen_;
    model::Countdown& countdown_;
};
