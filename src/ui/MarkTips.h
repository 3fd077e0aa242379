#pragma once
// What resting the pointer on a face says: on a mark, its place's name, date and time, offset from UTC and a
// summer-time change within 14 days (a mark without a place in the fixed-offset mode: its offset from local time);
// elsewhere, every face's place and time. The same texts are the faces' accessible descriptions.
#include "model/Settings.h"
#include "model/Zones.h"

#include <QString>

#include <cstdint>

namespace ui {

// mark: 1..9; own: the mark's place and name of one's own; ownCity: the city of own's place in the clock's
// language. At the wall clock's moment now.
QString markTip(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own, const QString& ownCity);

// What the people of mark's place are doing now: "勤務時間 (あと2時間)", "勤務時間外", "就寝中", "休日".
QString markWorkState(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own);

// What mark's place is called where the mark shows a real place: the name of one's own, else the city of the place
// of one's own (ownCity, or its zone id where the city is unknown), else the name of the mark's own place.
QString markPlaceName(std::int32_t mark, const model::MarkSettings& own, const QString& ownCity);

// What a face says it shows: a place of one's own's name of one's own, else its city (ownCity); else with real
// places the mark's place, else the mark itself. Empty for no mark.
QString markWhere(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own, const QString& ownCity);

// One line for a face's list: "コルカタ　2024年1月7日(日) 14:35".
QString markLine(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own, const QString& ownCity);

} // namespace ui
