#pragma once
// The window アラームとタイマー (Alarms and Timers): the alarms, each with its time, place, days, label, what it does
// (sound and/or message) and whether it is on, to add, change and delete; the timers that run, each with its time
// left shown live, to start (hours, minutes, seconds and a label) and cancel. Every control is reached by the
// keyboard and has an accessible name. It shows an AlarmClock and changes it; the clock's changed() is shown at once.
//
// The place is the machine's local time, one of the nine marks' places, or any zone id of the time-zone database,
// typed (with completion) or chosen from the list.
#include <QWidget>

#include <cstdint>

class AlarmClock;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QTimer;
class QTreeWidget;

namespace widgets {
class KeepOnScreen;
}

namespace model {
struct Alarm;
}

class AlarmsWindow : public QWidget {
    Q_OBJECT

public:
    explicit AlarmsWindow(AlarmClock& clock, QWidget* parent = nullptr);

    // Shows the window, first on the monitor of home.
    void showBeside(const QWidget* home);

    // The place the place field names: model::kLocalPlace, a zone id, or empty for a text that is neither.
    QString chosenPlace() const;

private:
    void showAlarms();
    void showTimers();
    void showTimeLeft();
    void alarmSelected();
    model::Alarm editedAlarm() const;
    void addAlarm();
    void changeAlarm();
    void deleteAlarm();
    void startTimer();
    void cancelTimer();

    AlarmClock& clock_;
    QTreeWidget* alarmList_;
    QTimeEdit* timeEdit_;
    QComboBox* placeCombo_;
    QCheckBox* dayBoxes_[7];
    QLineEdit* alarmLabelEdit_;
    QCheckBox* soundBox_;
    QCheckBox* messageBox_;
    QPushButton* addAlarmButton_;
    QPushButton* changeAlarmButton_;
    QPushButton* deleteAlarmButton_;
    QTreeWidget* timerList_;
    QSpinBox* hoursSpin_;
    QSpinBox* minutesSpin_;
    QSpinBox* secondsSpin_;
    QLineEdit* timerLabelEdit_;
    QPushButton* startTimerButton_;
    QPushButton* cancelTimerButton_;
    QTimer* timeLeftTimer_;
    widgets::KeepOnScreen* keepOnScreen_;
    bool showing_ = false; // the lists are being filled: their item changes are not the user's
};
