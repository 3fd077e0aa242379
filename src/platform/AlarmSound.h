#pragma once
// The sounds of the countdown's alarm: the desktop's plain bell, then its warning sound; and the sound of an alarm or
// timer that rings (the sound it was given: one of the sound theme's, or a sound file of one's own). Playing is
// asynchronous and never holds up the caller.
#include <QString>

#include <functional>

namespace platform {

enum class AlarmSound { Plain, Warning, AlarmClock };

// Whether the sound was handed to a player: false where neither the sound server nor a sound device plays it (said
// once on stderr), and the caller may ring the display's bell instead.
bool playAlarmSound(AlarmSound sound);

// How an alarm's or a timer's sound was played.
enum class RingSoundPlayed {
    Chosen,    // the sound it was given
    Fallback,  // that one could not be played: the theme's alarm-clock-elapsed instead
    NotPlayed, // nothing could be played (said once on stderr, as playAlarmSound says it)
};

// Plays what an alarm or a timer rings with (model::RingChoices::sound): a sound theme's event by its name, or a
// sound file (WAV, Ogg Vorbis, or FLAC, played through a decoded copy: platform/FlacDecoding.h) by its path. A choice
// that cannot be played (a file that is gone, unreadable or of a kind the sound library does not decode, an event the
// theme lacks) plays the theme's alarm-clock-elapsed instead, and says so on stderr, once for each choice.
RingSoundPlayed playRingSound(const QString& sound);

// Cuts short the alarm or timer sound that plays (AlarmSound::AlarmClock, playRingSound), where one plays: stopping the
// last ring silences it at once rather than when the sound file ends.
void cancelAlarmClockSound();

// Replaces the sound player, for tests; returns the previous one. An empty function restores the system sounds.
using AlarmSoundPlayer = std::function<void(AlarmSound sound)>;
AlarmSoundPlayer setAlarmSoundPlayer(AlarmSoundPlayer f);
// Replaces playRingSound, for tests; returns the previous one. Empty: where setAlarmSoundPlayer replaced the sounds, a
// ring's sound is played by that player as AlarmSound::AlarmClock; else the system sounds again.
using RingSoundPlayer = std::function<RingSoundPlayed(const QString& sound)>;
RingSoundPlayer setRingSoundPlayer(RingSoundPlayer f);
// Replaces what cancelAlarmClockSound does, for tests; returns the previous one. Empty: the system sounds again.
using AlarmSoundCanceller = std::function<void()>;
AlarmSoundCanceller setAlarmSoundCanceller(AlarmSoundCanceller f);

} // namespace platform
