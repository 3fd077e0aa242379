#pragma once
// The places the meeting planner and --meeting-times plan for: what each face shows (a mark's place of one's own, a
// mark's real place, or a fixed-offset mark, the machine's zone plus its offset), with its working hours: those the
// mark was given, else 09:00 to 18:00 on its country's working days. Each is named by its zone id ("local+09:00" for
// a fixed-offset mark nine hours ahead of the machine's zone).
#include "model/MeetingPlan.h"
#include "model/Settings.h"

#include <QByteArray>

#include <vector>

namespace platform {

// A place of the time-zone database ("UTC" included), with the default hours of its country.
model::MeetingPlace meetingPlaceOfZone(const QByteArray& zoneId);

// The place mark (1..9) stands for in mode, with the mark's own hours where it has any; a fixed-offset mark follows
// localZone.
model::MeetingPlace meetingPlaceOfMark(int mark, model::ZoneMode mode, const model::MarkSettings& own,
                                       const QTimeZone& localZone);

// The zone id a mark's place reads its wall clock in; empty for a fixed-offset mark.
QByteArray markZoneId(int mark, model::ZoneMode mode, const model::MarkSettings& own);

// The faces' places, in the faces' order, a mark shown twice once.
std::vector<model::MeetingPlace> facePlaces(const model::Settings& settings, model::ZoneMode mode,
                                            const QTimeZone& localZone);

} // namespace platform
