/*
 * Keeps the state the faces share and announces changes by signals. A setter stores its value
 * before it emits, so a directly connected slot that reads back gets the new one.
 */
#include "ui/ClockState.h"

#include "model/Mark.h"
#include "platform/PlaceDirectory.h"

namespace ui {

ClockState::ClockState(model::ZoneMode mode, const MarkPlaces& marks, QObject* parent)
    : QObject(parent), zoneMode_(mode), marks_(marks)
{
    findOwnCities();
}

void ClockState::findOwnCities()
{
    // Looked up once per change of places, so ownCity only reads an array; a mark without a place
    // gets an empty name.
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const QByteArray id = marks_[i].place.toLatin1();
        ownCities_[i] = id.isEmpty() ? QString() : platform::PlaceDirectory::cityName(id);
    }
}

QString ClockState::ownCity(std::int32_t mark) const
{
    const std::optional<model::Mark> m = model::Mark::of(mark);
    return m ? ownCities_[m->index()] : QString();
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
    // Static, since a reference to it is returned and must outlive the call.
    static const model::MarkSettings none;
    const std::optional<model::Mark> m = model::Mark::of(mark);
    return m ? marks_[m->index()] : none;
}

void ClockState::setMarkPlaces(const MarkPlaces& marks)
{
    if (marks == marks_)
        return;
    marks_ = marks;
    // Before the signal, or its listeners would read the former cities.
    findOwnCities();
    emit markPlacesChanged();
}

// Has no check for an equal value: choosing the same moment again still renews previewChosenAt_
// and redraws.
void ClockState::setPreview(std::optional<std::int64_t> utcMs, std::int64_t nowUtcMs)
{
    preview_ = utcMs;
    previewChosenAt_ = nowUtcMs;
    emit previewChanged();
    emit redrawWanted();
}

void ClockState::setStopwatchRunning(bool running)
{
    // No signal goes out; readers see the change when they next ask.
    stopwatchRunning_ = running;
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
