#pragma once
// Another moment than now on every face: the moment previewed (moved by the wheel's notches, or typed in the Show a
// Time window in a face's place), its going back to now by itself, and the commands to show a time and go back.
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QTimer;

namespace ui {

class ClockFace;
class ShowTimeWindow;

class ClockState;
class FacesController;

class PreviewController : public QObject {
    Q_OBJECT

public:
    PreviewController(ClockState& state, const FacesController& faces, QObject* parent = nullptr);
    ~PreviewController() override;

    QAction* showTimeAction() const { return showTime_; }
    QAction* backToNowAction() const { return backToNow_; }

    // The moment every face previews (milliseconds since 1970-01-01 00:00 UTC); none while they show now. A preview
    // goes back to now by itself after returnTimer()'s interval, counted from its last change.
    std::optional<std::int64_t> previewedMoment() const;
    QTimer* returnTimer() const { return returnTimer_; }
    // Moves the moment previewed (now where none is) by notches: to the UTC quarter hours, or by whole hours.
    void step(int notches, bool wholeHours = false);
    // Every face shows the UTC moment utcMs.
    void showMoment(std::int64_t utcMs);
    // Every face shows now again, at once.
    void backToNow();
    // Opens the window that asks for a moment in face's place; null until first opened.
    void openShowTime(ClockFace* face);
    ShowTimeWindow* showTimeWindow() const { return window_.get(); }

private:
    ClockState& state_;
    const FacesController& faces_;
    QAction* showTime_;
    QAction* backToNow_;
    QTimer* returnTimer_;
    std::unique_ptr<ShowTimeWindow> window_;
    QPointer<ClockFace> windowFace_; // the face whose place the typed moment is read in
};

} // namespace ui
