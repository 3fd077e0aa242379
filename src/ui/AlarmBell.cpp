/*
 * Has the platform play the sound and rings the display's bell when it reports that nothing was
 * played; soundRing() also hands that report back.
 */
#include "ui/AlarmBell.h"

#include <QApplication>

namespace ui {

void soundAlarm(platform::AlarmSound sound)
{
    if (!platform::playAlarmSound(sound))
        QApplication::beep(); // the X bell
}

platform::RingSoundPlayed soundRing(const QString& sound)
{
    const platform::RingSoundPlayed played = platform::playRingSound(sound);
    if (played == platform::RingSoundPlayed::NotPlayed)
        QApplication::beep();
    return played;
}

} // namespace ui
