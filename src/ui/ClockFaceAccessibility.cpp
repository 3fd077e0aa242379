// What a face tells assistive technology: its name and description, kept up to date by the tick.
#include "ui/ClockFace.h"

#include "model/DateTime.h"
#include "model/Places.h"
#include "ui/FaceDescription.h"
#include "ui/FaceView.h"
#include "ui/MarkTips.h"

#include <QLocale>

namespace ui {

void ClockFace::updateAccessibleText(const model::DecodedDateTime& t)
{
    // Checked first, without building any text, so that a tick that changes neither minute, day nor zone
    // allocates nothing and listeners hear of no change.
    if (zone() == accessibleZone_ && skin_.pictures.dateText() == accessibleDate_ &&
        skin_.pictures.timeText() == accessibleTime_)
        return;
    accessibleZone_ = zone();
    accessibleDate_ = skin_.pictures.dateText();
    accessibleTime_ = skin_.pictures.timeText();
    const model::Place* place = zoneMode() == model::ZoneMode::RealPlaces ? model::placeOfZone(zone()) : nullptr;
    const QString where = whereText();
    FaceDescription d = describeFace(QLocale(), where, place ? QString::fromUtf8(place->timeZoneId) : QString(), t);
    if (preview_) {
        // What is shown is not now: the face says so, and how far it lies from now.
        const QString shown = previewText(where, t.hour, t.minute, model::timeDifference(previewNow_, *preview_));
        setToolTip(shown);
        d.description = shown + QLatin1Char(' ') + d.description;
    }
    // A mark with a place of one's own is described as its tooltip tells it; any other mark shown now adds, as its
    // tooltip does, what its place's people are doing.
    if (!preview_ && !markPlace(zone()).place.isEmpty()) {
        d.description = markTipText(zone());
    } else if (!preview_) {
        if (const QString state = markWorkState(zone(), zoneMode(), markPlace(zone())); !state.isEmpty())
            d.description += QLatin1Char('\n') + state;
    }
    setAccessibleName(d.name);
    faceView_->setAccessibleName(d.name);
    setAccessibleDescription(d.description);
    faceView_->setAccessibleDescription(d.description);
}

QString ClockFace::whereText() const
{
    return markWhere(zone(), zoneMode(), markPlace(zone()), state_.ownCity(zone()));
}

} // namespace ui
