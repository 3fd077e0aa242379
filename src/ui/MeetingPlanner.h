#pragma once
// The meeting planner as a feature of the clock: its command in every face's menu, its window with a row for each
// place the faces show and each place added there (remembered), the marks' working hours set there (remembered with
// the marks), and the moment chosen there previewed on every face for as long as the window is open.
#include "model/MeetingPlan.h"
#include "model/Settings.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QWidget;
namespace platform {
class PlaceDirectory;
}

namespace ui {

class PlacePicker;
class PlannerWindow;

class ClockState;
class FacesController;
class PreviewController;

class MeetingPlanner : public QObject {
    Q_OBJECT

public:
    MeetingPlanner(const model::Settings& remembered, ClockState& state, const FacesController& faces,
                   PreviewController& preview, QObject* parent = nullptr);
    ~MeetingPlanner() override;

    // The menu's command: the planner, beside the face it was chosen on.
    QAction* plannerAction() const { return action_; }
    // Opens the window on its first row's today; home: the face it was asked from.
    void open(QWidget* home = nullptr);
    // Null until first opened.
    PlannerWindow* window() const { return window_.get(); }
    // The rows as the window shows them: the faces' places, then the places added.
    std::vector<model::MeetingPlace> rows() const;
    // The picker of a place to add; null until first asked for.
    PlacePicker* placePicker() const { return picker_.get(); }

    void saveTo(model::Settings& settings) const;

signals:
    void changed();

private:
    void refresh();
    void addPlace(const QString& zoneId);
    void removePlace(int row);
    void setHours(int row, const model::HoursOfDay& hours, model::WorkDays days);
    // The marks of the faces, in order, each once.
    std::vector<int> faceMarks() const;

    ClockState& state_;
    const FacesController& faces_;
    PreviewController& preview_;
    QStringList places_; // the places added, remembered
    QAction* action_;
    std::unique_ptr<PlannerWindow> window_;
    std::unique_ptr<platform::PlaceDirectory> directory_;
    std::unique_ptr<PlacePicker> picker_;
    bool previewing_ = false; // a moment chosen in the window is on the faces
};

} // namespace ui
