#pragma once
// --meeting-times: when the places can all meet on one day, printed for scripts and chat without a window or a
// running clock.
#include "app/CommandLine.h"
#include "model/MeetingPlan.h"

#include <string>
#include <vector>

namespace app {

// One line per window of the first place's day date, every place's wall clock in it: "16:00-18:00 Asia/Tokyo =
// 07:00-09:00 Europe/London"; without one, "no overlap" and the next day with one within 14 days ("no overlap (next:
// 2024-01-15)"), or that there is none ("no overlap (none within 14 days)"). The words stay English whatever language
// the program speaks, so that scripts can read them.
std::string meetingTimesText(const std::vector<model::MeetingPlace>& places, QDate date);

// Prints the meeting times of request: its places, else the faces' places as the settings file has them (realZones:
// the marks stand for real places, as --real-zones makes them); on its date, else today on the machine's clock.
// Problems of the settings file go to standard error in one line. Returns the exit code.
int printMeetingTimes(const ParsedCommandLine::MeetingTimes& request, bool realZones);

} // namespace app
