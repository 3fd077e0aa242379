// Plays the countdown's two alarm sounds the way the clock does, for AlarmSoundTest, which runs this program with
// the sound devices it chooses and reads what it prints.
//
//   play_alarm TIMES      the plain bell and then the warning, TIMES times over
//
// It speaks the language the clock would speak in its environment.
#include "app/Translation.h"
#include "platform/AlarmSound.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    app::Translations translations(app::Translations::systemLanguage());
    QApplication application(argc, argv);
    translations.install();
    for (int i = std::atoi(argv[1]); i > 0; --i) {
        platform::playAlarmSound(platform::AlarmSound::Plain);
        platform::playAlarmSound(platform::AlarmSound::Warning);
    }
    return 0;
}
