#pragma once
// The program's composition root: it makes the features (faces, skin, marks and places, preview, countdown, alarms
// and timers), gives every face's menu their commands, runs the one 450 ms tick that draws the faces and checks
// what falls due, and writes what is remembered whenever a feature's part of it changes.
#include "model/Settings.h"
#include "model/Zones.h"
#include "ui/ClockCommands.h"
#include "ui/ClockState.h"

#include <QObject>

#include <memory>
#include <optional>

class QTimer;

namespace platform {
class SettingsStore;
} // namespace platform

namespace ui {
class AlarmsController;
class CountdownController;
class FacesController;
class MeetingPlanner;
class PlacesController;
class PreviewController;
class SkinController;
} // namespace ui

namespace app {

class ClockApplication : public QObject {
    Q_OBJECT

public:
    // Reads the skin (a picture that cannot be read is reported, and the faces then never tick) and makes the
    // remembered faces, hidden. runMode: the marks' mode for this run where the command line chose one. store: where
    // changes are written; none writes nothing. runSkin: the skin folder the command line chose, shown and
    // remembered.
    explicit ClockApplication(const model::Settings& remembered = {}, std::optional<model::ZoneMode> runMode = {},
                              platform::SettingsStore* store = nullptr, const std::optional<QString>& runSkin = {});
    ~ClockApplication() override;

    // Shows every face.
    void show();

    const ui::ClockState& state() const { return state_; }
    ui::SkinController& skin() { return *skin_; }
    ui::FacesController& faces() { return *faces_; }
    ui::PlacesController& places() { return *places_; }
    ui::PreviewController& preview() { return *preview_; }
    ui::CountdownController& countdown() { return *countdown_; }
    ui::AlarmsController& alarms() { return *alarms_; }
    ui::MeetingPlanner& meetingPlanner() { return *meetingPlanner_; }

    // What is remembered now, and written where there is a store.
    const model::Settings& settings() const { return settings_; }
    // Whether the last change was written (or there is no store to write it to).
    bool lastChangeWritten() const { return lastChangeWritten_; }

public slots:
    // One tick: every face drawn, then the countdown, alarms and timers checked.
    void tick();
    // Ends the program with all its faces.
    void quit();

signals:
    // The first face has been on the screen for the first time.
    void firstPainted();

private:
    // Takes what is remembered from every feature, and writes it.
    void remember();

    model::Settings settings_;
    platform::SettingsStore* store_;
    bool lastChangeWritten_ = true;
    ui::ClockState state_;
    ui::ClockCommands commands_;
    // Made in this order and gone in the opposite one: the windows of the features before the faces they stand
    // beside, the faces before the skin they show.
    std::unique_ptr<ui::SkinController> skin_;
    std::unique_ptr<ui::FacesController> faces_;
    std::unique_ptr<ui::PlacesController> places_;
    std::unique_ptr<ui::PreviewController> preview_;
    std::unique_ptr<ui::AlarmsController> alarms_;
    std::unique_ptr<ui::CountdownController> countdown_;
    std::unique_ptr<ui::MeetingPlanner> meetingPlanner_;
    QTimer* tickTimer_;
};

} // namespace app
