/*
 * Turns zone ids and marks into places for meeting planning. facePlaces passes each distinct mark
 * to meetingPlaceOfMark, which asks markZoneId for a zone id, then either builds on
 * meetingPlaceOfZone or shifts the local zone by the mark's fixed hours.
 */
#include "platform/MeetingPlaces.h"

#include "model/Places.h"
#include "model/Zones.h"
#include "platform/WorkWeek.h"

#include <algorithm>

namespace platform {

model::MeetingPlace meetingPlaceOfZone(const QByteArray& zoneId)
{
    model::MeetingPlace place;
    place.name = QString::fromLatin1(zoneId);
    place.zone = zoneId == "UTC" ? QTimeZone::utc() : QTimeZone(zoneId);
    place.hours = defaultWorkHours(zoneId);
    return place;
}

QByteArray markZoneId(int mark, model::ZoneMode mode, const model::MarkSettings& own)
{
    // A place of the mark's own wins in every mode; the mode matters only without one.
    if (!own.place.isEmpty())
        return own.place.toLatin1();
    if (mode == model::ZoneMode::RealPlaces && model::placeOfZone(mark))
        return model::placeOfZone(mark)->timeZoneId;
    return QByteArray();
}

model::MeetingPlace meetingPlaceOfMark(int mark, model::ZoneMode mode, const model::MarkSettings& own,
                                       const QTimeZone& localZone)
{
    const QByteArray zoneId = markZoneId(mark, mode, own);
    model::MeetingPlace place;
    if (!zoneId.isEmpty()) {
        place = meetingPlaceOfZone(zoneId);
    } else {
        // The clamp keeps the index inside the table: mark 0 reads the entry of mark 1.
        const int hours = model::zoneTable()[std::size_t(std::clamp(mark, 1, model::kZoneCount) - 1)].offsetHours;
        place.zone = localZone;
        place.aheadMs = std::int64_t(hours) * 3600 * 1000;
        // The sign is written apart from the padded digits, so -3 gives "local-03:00".
        place.name = hours == 0 ? QStringLiteral("local")
                                : QStringLiteral("local%1%2:00")
                                      .arg(hours < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                      .arg(std::abs(hours), 2, 10, QLatin1Char('0'));
    }
    // Hours and days are overridden separately, and only after place is filled, since assigning
    // the zone's place would overwrite them.
    if (own.workHours) {
        place.hours.start = own.workHours->start;
        place.hours.end = own.workHours->end;
    }
    if (own.workDays)
        place.hours.days = *own.workDays;
    return place;
}

std::vector<model::MeetingPlace> facePlaces(const model::Settings& settings, model::ZoneMode mode,
                                            const QTimeZone& localZone)
{
    std::vector<model::MeetingPlace> places;
    std::vector<int> marks;
    for (const model::FaceSettings& face : settings.faces) {
        if (std::find(marks.begin(), marks.end(), face.zone) != marks.end())
            continue;
        marks.push_back(face.zone);
        // Marks count from 1 and the settings from 0, so mark 9 reads marks[8].
        places.push_back(meetingPlaceOfMark(face.zone, mode, settings.marks[std::size_t(face.zone - 1)], localZone));
    }
    return places;
}

} // namespace platform
