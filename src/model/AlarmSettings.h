#pragma once
// The alarms and running timers in the settings file: one group [Alarm<N>] per alarm and [Timer<N>] per timer,
// numbered from 0 and read in number order, with the keys below. Part of model/Settings.h's reading and writing.
//   [Alarm0]  Time=07:00  Place=America/New_York | local  Repeat=mon-fri | once | ...  Label=text
//             Sound=true  Message=true  On=true  Due=2024-07-10T11:00:00.000Z (the next ring, UTC)
//   [Timer0]  Due=2024-07-10T11:00:00.000Z  Duration=0:25:00  Label=text
//             Left=83456 (a paused timer instead of Due: the milliseconds it has left)
// and in both what it rings with and for how long (RingChoices; the defaults where a key is missing):
//             Tone=alarm-clock-elapsed | bell | ... | /home/me/tone.wav  SnoozeMinutes=5  GiveUpMinutes=5
// A number of minutes out of its range is taken as the nearest end of it.
#include "model/Alarm.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace model {

// The most alarms and timers the clock keeps, and the longest label, each checked when one is added: sized so that
// the settings file, every alarm and timer at its longest, stays well under the 1 MiB it is read up to
// (tests/unit/SettingsStoreTest.cpp writes one). A file holds whatever groups it has: all are read.
constexpr int kMaxAlarms = 500;
constexpr int kMaxTimers = 500;
constexpr int kMaxLabelLength = 100; // UTF-16 units, as QLineEdit::maxLength counts

// Why an alarm or a timer with the label cannot be added to the `alarms` (or `timers`) there are, in one line in the
// language the program speaks ("there can be at most 500 alarms: delete one before adding another"); empty where it
// can. A label alone is checked the same for an alarm that is changed.
QString alarmRefusal(std::size_t alarms, const QString& label);
QString timerRefusal(std::size_t timers, const QString& label);
QString labelRefusal(const QString& label);

// The alarms and timers the values hold. A group whose Time, Place or Due (an alarm's), or Due (Left for a paused
// one) or Duration (a timer's) cannot be used is left out, with a problem; another value that cannot be used is its
// default, with a problem. A paused timer's time left is at most its length.
void readAlarmGroups(const QMap<QString, QString>& values, std::vector<ScheduledAlarm>& alarms,
                     std::vector<RunningTimer>& timers, QStringList& problems);
void writeAlarmGroups(const std::vector<ScheduledAlarm>& alarms, const std::vector<RunningTimer>& timers,
                      QMap<QString, QString>& values);
// Whether key is one of these groups' keys ("Alarm3/Time"), whether or not its value can be used.
bool isAlarmSettingsKey(const QString& key);

} // namespace model
