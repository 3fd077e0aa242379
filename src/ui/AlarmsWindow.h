#pragma once
// The window アラームとタイマー (Alarms and Timers): the alarms, each with its time, place, days, label, what it does
// (sound and/or message) and whether it is on, to add, change and delete; beside them the timers (TimersPanel) and
// what the program adds under them (the stopwatch). Every control is reached by the keyboard and has an accessible
// name; Escape closes the window. It shows an AlarmClock and changes it; the clock's changed() is shown at once.
//
// The place is the machine's local time, the faces' and the other marks' places (as the program gives them), or any
// place of the time-zone database: found through the place picker (場所を探す...), or its zone id typed with
// completion.
#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QTimer;
class QTreeWidget;
class QVBoxLayout;
namespace model {
struct Alarm;
}

namespace ui {

class AlarmClock;
class RingChoicesEdit;
class TimersPanel;
namespace widgets {
class KeepOnScreen;
}

class AlarmsWindow : public QWidget {
    Q_OBJECT

public:
    explicit AlarmsWindow(AlarmClock& clock, QWidget* parent = nullptr);

    // Shows the window, first on the monitor of home.
    void showBeside(const QWidget* home);

    // A place the place field offers by name.
    struct NamedPlace {
        QString zoneId;
        QString name;
    };
    // The faces' and marks' places, offered after the machine's local time in this order (a zone id offered once).
    void setMarkPlaces(const std::vector<NamedPlace>& places);
    // Makes zoneId the place field's place, offered by its city's name from now on.
    void choosePlace(const QString& zoneId);

    // The place the place field names: model::kLocalPlace, a zone id, or empty for a text that is neither.
    QString chosenPlace() const;

    // Shows panel under the timers (the stopwatch's), as a child of the window.
    void addPanel(QWidget* panel);

signals:
    // The user wants to find the alarm's place in the place picker; currentPlace is the place field's place.
    // alarm: the alarm the form shows, as the picker's title names it ("アラーム 7:30 起床").
    void placeChoiceRequested(const QString& currentPlace, const QString& alarm);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The name a place is offered and listed by: its name in the place field, else AlarmClock::placeName.
    QString placeName(const QString& place) const;
    // Offers zoneId under name after the places already offered; a name already offered gets the zone id beside it.
    void offerPlace(const QString& zoneId, const QString& name);
    void placeEdited();
    void showAlarms();
    void alarmSelected();
    model::Alarm editedAlarm() const;
    void addAlarm();
    static void showRefusal(QLabel* label, const QString& refusal);
    void changeAlarm();
    void deleteAlarm();

    AlarmClock& clock_;
    QTreeWidget* alarmList_;
    QTimeEdit* timeEdit_;
    QComboBox* placeCombo_;
    QPushButton* findPlaceButton_;
    QCheckBox* dayBoxes_[7];
    QLineEdit* alarmLabelEdit_;
    QCheckBox* soundBox_;
    QCheckBox* messageBox_;
    RingChoicesEdit* alarmChoices_;
    QPushButton* addAlarmButton_;
    QPushButton* changeAlarmButton_;
    QPushButton* deleteAlarmButton_;
    TimersPanel* timersPanel_;
    QVBoxLayout* timersColumn_;
    // Why the last alarm asked for was not taken (a limit reached); hidden while there is nothing to say.
    QLabel* alarmRefusal_;
    widgets::KeepOnScreen* keepOnScreen_;
    bool showing_ = false; // the lists are being filled: their item changes are not the user's
};

} // namespace ui
