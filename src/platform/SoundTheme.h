#pragma once
// Which of the sound theme's alarm sounds (model::themeAlarmSounds) the installed freedesktop sound theme has, looked
// for where sound themes keep their sounds: in sounds/freedesktop/ of $XDG_DATA_HOME and
// of each folder of $XDG_DATA_DIRS (/usr/local/share and /usr/share where unset), in the folders its index.theme
// names (stereo where it names none), as .oga, .ogg or .wav.
#include <QStringList>

namespace platform {

// The names the theme has, in the order model::themeAlarmSounds() offers them.
QStringList installedAlarmSounds();

} // namespace platform
