#pragma once
// What every face shows and several features change: the marks' mode, their places of one's own, the moment
// previewed instead of now, whether the countdown or the stopwatch runs, and how many faces are open. Faces read it and
// follow its signals; the features set it. After a change of what the faces draw (the mode, the preview) redrawWanted
// follows, once every face has taken the change in.
#include "model/Settings.h"
#include "model/Zones.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <optional>

namespace ui {

class ClockState : public QObject {
    Q_OBJECT

public:
    using MarkPlaces = std::array<model::MarkSettings, model::kZoneCount>;

    explicit ClockState(model::ZoneMode mode, const MarkPlaces& marks, QObject* parent = nullptr);

    model::ZoneMode zoneMode() const { return zoneMode_; }
    void setZoneMode(model::ZoneMode mode);

    const MarkPlaces& markPlaces() const { return marks_; }
    // Mark's (1..9) place of one's own and name; an empty one for any other number.
    const model::MarkSettings& markPlace(std::int32_t mark) const;
    void setMarkPlaces(const MarkPlaces& marks);
    // The city of mark's place of one's own in the clock's language; empty for none.
    QString ownCity(std::int32_t mark) const;

    // The UTC moment previewed (milliseconds since 1970-01-01 00:00 UTC), and the moment it was chosen at, which
    // the faces tell its distance from; none while the faces show now.
    std::optional<std::int64_t> previewedMoment() const { return preview_; }
    std::int64_t previewChosenAt() const { return previewChosenAt_; }
    void setPreview(std::optional<std::int64_t> utcMs, std::int64_t nowUtcMs);

    bool countdownRunning() const { return countdownRunning_; }
    void setCountdownRunning(bool running);

    // Whether the stopwatch runs, which the faces' tooltips tell (its window may be closed).
    bool stopwatchRunning() const { return stopwatchRunning_; }
    void setStopwatchRunning(bool running);

    int faceCount() const { return faceCount_; }
    void setFaceCount(int count);

signals:
    void zoneModeChanged(model::ZoneMode mode);
    void markPlacesChanged();
    void previewChanged();
    void countdownRunningChanged(bool running);
    void faceCountChanged(int count);
    void redrawWanted();

private:
    void findOwnCities();

    model::ZoneMode zoneMode_;
    MarkPlaces marks_;
    std::array<QString, model::kZoneCount> ownCities_;
    std::optional<std::int64_t> preview_;
    std::int64_t previewChosenAt_ = 0;
    bool countdownRunning_ = false;
    bool stopwatchRunning_ = false;
    int faceCount_ = 0;
};

} // namespace ui
