#include "ui/AlarmBell.h"

#include <QApplication>

namespace ui {

void soundAlarm(platform::AlarmSound sound)
{
    if (!platform::playAlarmSound(sound))
        QApplication::beep(); // the X bell
}

} // namespace ui
