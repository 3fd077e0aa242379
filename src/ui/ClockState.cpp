#include "ui/ClockState.h"

namespace ui {

ClockState::ClockState(model::ZoneMode mode, const MarkPlaces& marks, QObject* parent)
    : QObject(parent), zoneMode_(mode), marks_(marks)
{
}

void ClockState::setZoneMode(model::ZoneMode mode)
{
    if (mode == zoneMode_)
        return;
    zoneMode_ = mode;
    emit zoneModeChanged(mode);
    emit redrawWanted();
}

const model::MarkSettings& ClockState::markPlace(std::int32_t mark) const
{
    static const model::MarkSettings none;
    return mark >= 1 && mark <= model::kZoneCount ? marks_[std::size_t(mark - 1)] : none;
}

void ClockState::setMarkPlaces(const MarkPlaces& marks)
{
    if (marks == marks_)
        return;
    marks_ = marks;
    emit markPlacesChanged();
}

void ClockState::setPreview(std::optional<std::int64_t> utcMs, std::int64_t nowUtcMs)
{
    preview_ = utcMs;
    previewChosenAt_ = nowUtcMs;
    emit previewChanged();
    emit redrawWanted();
}

void ClockState::setCountdownRunning(bool running)
{
    if (running == countdownRunning_)
        return;
    countdownRunning_ = running;
    emit countdownRunningChanged(running);
}

void ClockState::setFaceCount(int count)
{
    if (count == faceCount_)
        return;
    faceCount_ = count;
    emit faceCountChanged(count);
}

} // namespace ui
