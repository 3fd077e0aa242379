#pragma once
// The alarms and running timers in the settings file: one group [Alarm<N>] per alarm and [Timer<N>] per timer,
// numbered from 0 and read in number order, with the keys below. Part of model/Settings.h's reading and writing.
//   [Alarm0]  Time=07:00  Place=America/New_York | local  Repeat=mon-fri | once | ...  Label=text
//             Sound=true  Message=true  On=true  Due=2024-07-10T11:00:00.000Z (the next ring, UTC)
//   [Timer0]  Due=2024-07-10T11:00:00.000Z  Duration=0:25:00  Label=text
#include "model/Alarm.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace model {

// The most alarms and timers the file holds; groups beyond them are not used.
constexpr int kMaxAlarms = 100;
constexpr int kMaxTimers = 100;

// The alarms and timers the values hold. A group whose Time, Place or Due (an alarm's), or Due or Duration (a
// timer's) cannot be used is left out, with a problem; another value that cannot be used is its default, with a
// problem.
void readAlarmGroups(const QMap<QString, QString>& values, std::vector<ScheduledAlarm>& alarms,
                     std::vector<RunningTimer>& timers, QStringList& problems);
void writeAlarmGroups(const std::vector<ScheduledAlarm>& alarms, const std::vector<RunningTimer>& timers,
                      QMap<QString, QString>& values);
// Whether key is one of these groups' keys ("Alarm3/Time"), whether or not its value can be used.
bool isAlarmSettingsKey(const QString& key);

} // namespace model
