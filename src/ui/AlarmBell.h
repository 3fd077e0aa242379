#pragma once
// An alarm's sound as the program's windows sound it: the sound theme's, or the display's bell where no sound can
// be played.
#include "platform/AlarmSound.h"

namespace ui {

void soundAlarm(platform::AlarmSound sound);
// An alarm's or a timer's own sound (model::RingChoices::sound), the display's bell where nothing plays.
platform::RingSoundPlayed soundRing(const QString& sound);

} // namespace ui
