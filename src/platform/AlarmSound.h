#pragma once
// The sounds of the countdown's alarm: the desktop's plain bell, then its warning sound; and the sound of an alarm or
// timer that rings (the sound theme's alarm-clock-elapsed). Playing is asynchronous and never holds up the caller.
#include <functional>

namespace platform {

enum class AlarmSound { Plain, Warning, AlarmClock };

// Whether the sound was handed to a player: false where neither the sound server nor a sound device plays it (said
// once on stderr), and the caller may ring the display's bell instead.
bool playAlarmSound(AlarmSound sound);

// Cuts short the alarm or timer sound that plays (AlarmSound::AlarmClock), where one plays: stopping the last ring
// silences it at once rather than when the sound file ends.
void cancelAlarmClockSound();

// Replaces the sound player, for tests; returns the previous one. An empty function restores the system sounds.
using AlarmSoundPlayer = std::function<void(AlarmSound sound)>;
AlarmSoundPlayer setAlarmSoundPlayer(AlarmSoundPlayer f);
// Replaces what cancelAlarmClockSound does, for tests; returns the previous one. Empty: the system sounds again.
using AlarmSoundCanceller = std::function<void()>;
AlarmSoundCanceller setAlarmSoundCanceller(AlarmSoundCanceller f);

} // namespace platform
