#pragma once
// Alarms and timers beside the countdown: the alarm clock that keeps them and is checked by the tick, its window
// (with the places the faces and marks offer), the windows of those that ring now, and what is remembered of them.
#include "model/Settings.h"
#include "ui/AlarmClock.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QAction;

namespace ui {

class AlarmsWindow;
class ClockFace;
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
    // The windows of the alarms and timers that ring now.
    std::vector<RingWindow*> ringWindows() const;
    // Opens the window of alarms and timers beside face; null until first opened.
    void openAlarms(ClockFace* face);
    AlarmsWindow* alarmsWindow() const { return window_.get(); }

    void saveTo(model::Settings& settings) const;

signals:
    void changed();

private:
    void rang(const AlarmClock::Ring& ring);
    void silenceWhenNoneRings();
    // The places the alarms window offers: the faces' places, then the other marks', each named as its mark.
    void offerPlaces();

    const ClockState& state_;
    const FacesController& faces_;
    PlacesController& places_;
    QAction* alarms_;
    AlarmClock* clock_;
    std::unique_ptr<AlarmsWindow> window_;
    // A ring window deletes itself once stopped or snoozed; those still ringing go with the controller.
    struct RingingWindows {
        RingingWindows() = default;
        RingingWindows(const RingingWindows&) = delete;
        RingingWindows& operator=(const RingingWindows&) = delete;
        ~RingingWindows();
        std::vector<QPointer<RingWindow>> windows;
    };
    RingingWindows ringing_;
};

} // namespace ui
