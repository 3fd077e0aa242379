#pragma once
// Alarms and timers beside the countdown: the alarm clock that keeps them and is checked by the tick, its window
// (with the places the faces and marks offer), those that ring now, and what is remembered of them; and the
// window's stopwatch, on the machine's elapsed time.
#include "model/Settings.h"
#include "model/Stopwatch.h"
#include "ui/AlarmClock.h"

#include <QObject>

#include <memory>

class QAction;

namespace ui {

class AlarmsWindow;
class ClockFace;
class RingingAlarms;
class RingWindow;

class ClockState;
class FacesController;
class PlacesController;

class AlarmsController : public QObject {
    Q_OBJECT

public:
    AlarmsController(const model::Settings& remembered, const ClockState& state, const FacesController& faces,
                     PlacesController& places, QObject* parent = nullptr);
    ~AlarmsController() override;

    QAction* alarmsAction() const { return alarms_; }
    AlarmClock& clock() { return *clock_; }
    // The tick: what fell due rings.
    void check();
    // The alarms and timers that ring now, and their window (null until something rang in it).
    RingingAlarms& ringing() const { return *ringing_; }
    RingWindow* ringWindow() const;
    // Opens the window of alarms and timers beside face; null until first opened.
    void openAlarms(ClockFace* face);
    AlarmsWindow* alarmsWindow() const { return window_.get(); }
    // The stopwatch of the window, which runs on while the window is closed; not remembered across a restart.
    model::Stopwatch& stopwatch() { return stopwatch_; }

    void saveTo(model::Settings& settings) const;

signals:
    void changed();
    // The stopwatch was started or stopped, from its panel.
    void stopwatchRunningChanged(bool running);

private:
    void rang(const AlarmClock::Ring& ring);
    // The face a ring belongs to: the first face showing an alarm's place, else the first face.
    const QWidget* homeOf(const AlarmClock::Ring& ring) const;
    // The zone id of the place a mark stands for: its place of one's own, else its zone's.
    QString placeOfMark(std::int32_t mark) const;
    // The places the alarms window offers: the faces' places, then the other marks', each named as its mark.
    void offerPlaces();

    const ClockState& state_;
    const FacesController& faces_;
    PlacesController& places_;
    QAction* alarms_;
    AlarmClock* clock_;
    model::Stopwatch stopwatch_;
    std::unique_ptr<AlarmsWindow> window_;
    RingingAlarms* ringing_;
};

} // namespace ui
