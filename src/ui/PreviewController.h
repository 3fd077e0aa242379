#pragma once
// Another moment than now on every face: the moment previewed (moved by the wheel's notches, or typed in the Show a
// Time window on the wall clock of any mark's place), its going back to now by itself a minute after its last change
// unless a window holds it, and the commands to show a time and go back.
#include "platform/ZoneClock.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;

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

    // A preview goes back to now by itself this long after its last change (on the elapsed clock).
    static constexpr std::int64_t kReturnAfterMs = 60'000;

    // The moment every face previews (milliseconds since 1970-01-01 00:00 UTC); none while they show now.
    std::optional<std::int64_t> previewedMoment() const;
    // The tick's look at the preview: back to now where it has stood kReturnAfterMs unchanged and nothing holds it.
    void check();
    // While any holder holds the preview it stays; the last one let go, its minute starts again.
    void hold(const QObject* holder);
    void release(const QObject* holder);
    bool isHeld() const { return !holders_.isEmpty(); }
    // Moves the moment previewed (now where none is) by notches: to the UTC quarter hours, or by whole hours.
    void step(int notches, bool wholeHours = false);
    // Every face shows the UTC moment utcMs.
    void showMoment(std::int64_t utcMs);
    // Every face shows now again, at once.
    void backToNow();
    // Opens the window that asks for a moment, on today in face's place, its time as the face shows it; null until
    // first opened.
    void openShowTime(ClockFace* face);
    ShowTimeWindow* showTimeWindow() const { return window_.get(); }

private:
    // The names of the Show a Time window's places: mark 1 to 9, each with its place.
    QStringList markNames() const;
    // The wall clock of mark (1..9) as the faces show it.
    platform::ZoneClock& markClock(std::int32_t mark);

    ClockState& state_;
    const FacesController& faces_;
    QAction* showTime_;
    QAction* backToNow_;
    std::int64_t changedAt_ = 0; // platform::elapsedMs() at the preview's last change
    QSet<const QObject*> holders_;
    std::unique_ptr<ShowTimeWindow> window_;
    platform::ZoneClock markClock_;
};

} // namespace ui
