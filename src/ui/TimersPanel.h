#pragma once
// The timers of the window アラームとタイマー: those that run or are paused, each with its time left shown live and
// whether it is paused, and the form to start one (hours, minutes, seconds, a label and what it rings with); the
// selected timer (or the only one) is paused, resumed or cancelled. It shows an AlarmClock and changes it; the
// clock's changed() is shown at once.
#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QTreeWidget;

namespace ui {

class AlarmClock;
class RingChoicesEdit;

class TimersPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit TimersPanel(AlarmClock& clock, QWidget* parent = nullptr);

    // Shows the timers as they are now, and their time left live from now on while the panel is shown.
    void showLive();

private:
    void showTimers();
    void showTimeLeft();
    // The timer selected, or the only one; -1 for none.
    int chosenTimer() const;
    void timerSelected();
    void startTimer();

    AlarmClock& clock_;
    QTreeWidget* timerList_;
    QSpinBox* hoursSpin_;
    QSpinBox* minutesSpin_;
    QSpinBox* secondsSpin_;
    QLineEdit* timerLabelEdit_;
    RingChoicesEdit* timerChoices_;
    // Made in the order of the row, which Tab follows.
    QPushButton* startTimerButton_;
    QPushButton* pauseTimerButton_;
    QPushButton* resumeTimerButton_;
    QPushButton* cancelTimerButton_;
    QTimer* timeLeftTimer_;
    // Why the last timer asked for was not started (a limit reached); hidden while there is nothing to say.
    QLabel* timerRefusal_;
};

} // namespace ui
