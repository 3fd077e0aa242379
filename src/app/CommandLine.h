#pragma once
// The program's own command line. The clock reads its options alone and hands none to Qt: Qt's own options
// (-geometry, -style, -title and the like, with their values) are taken and do nothing.
#include "model/Alarm.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QStringList>

class QTranslator;

namespace app {

struct ParsedCommandLine {
    enum class Action {
        RunClock, // open the clock
        Exit,     // print standardOutput and standardError, then end with exitCode
    };
    Action action = Action::RunClock;
    bool realZones = false; // the zone marks stand for real places, summer time included
    bool quit = false;      // end the clock that runs; start none
    // --skin: the skin's folder or name, as given (the last where given more than once)
    std::optional<std::string> skin;
    bool list = false; // print the running clock's alarms and timers; start none
    // --timer DURATION [--label TEXT] [--sound NAME|FILE] [--snooze LENGTH] [--give-up LENGTH]: a timer that runs
    // out durationMs after it is taken. A sound file is named by its absolute path.
    struct Timer {
        std::int64_t durationMs = 0;
        QString label;
        model::RingChoices choices;
    };
    std::optional<Timer> timer;
    // --alarm HH:MM [--place ZONE] [--repeat DAYS] [--label TEXT] and the choices --timer takes
    std::optional<model::Alarm> alarm;
    // --pause LABEL, --resume LABEL: the running clock's timers of that label paused, or run on.
    struct TimerPause {
        bool pause = true;
        QString label;
    };
    std::optional<TimerPause> timerPause;
    // --meeting-times [--date YYYY-MM-DD] [--places ZONE,...]: print when the places can meet; start no clock.
    struct MeetingTimes {
        QDate date;         // invalid: today
        QStringList places; // zone ids; none: the faces' places
    };
    std::optional<MeetingTimes> meetingTimes;
    std::string standardOutput;
    std::string standardError;
    int exitCode = 0;
};

// The version the program was built as, e.g. "2.1.0".
const char* programVersion();

// The text --help prints, in Japanese, or as translated by translation (app::Translations::program()): the
// program's texts are printed before Qt's application, and with it QCoreApplication::translate, exists.
std::string usageText(const QTranslator* translation = nullptr);

// Reads the arguments after the program's name with QCommandLineParser; an option may be written with one dash or
// two, as Qt's own are. Qt's own options are passed over. Any other argument that is not one of the options (an
// unknown option, or an operand: the program takes none) ends the program with exit code 2 and a line naming the
// first such argument, whatever else is given. A value of --timer, --alarm, --place or --repeat that is none, and
// --place, --repeat or --label without what they go with, and --pause or --resume with --resume, --timer or
// --alarm, end it with exit code 2 and one line saying what was wrong. Otherwise --help wins over --version, and both
// end the program with exit code 0. "--" ends the options; anything after it is an operand. What it prints is in
// Japanese, or as translated by translation.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   std::string_view version = programVersion(),
                                   const QTranslator* translation = nullptr);

// Why a start could not hand its command line to a running clock, and the one line it prints for it (the program's
// name first, a newline at the end), in Japanese or as translated by translation.
enum class HandOverProblem {
    NoClockRunning,       // --quit or --list, and no clock listens
    NoRuntimeFolder,      // --quit or --list, and there is no runtime folder to find a running clock in
    NotAnswering,         // a clock listens but did not take the command line
    LockedButUnreachable, // a clock holds the settings folder, and its socket did not answer in time
    AnswerUnreadable,     // the clock took the command line, and what it answered could not be read
};
std::string handOverProblemText(HandOverProblem problem, const QTranslator* translation = nullptr);

// What the running clock answers where it took an alarm or a timer and could not write it to the settings file, in
// the language the program speaks (QCoreApplication's translators).
QString notWrittenText();

// The line a start prints where --skin names no skin folder and no skin's name (the program's name first).
std::string skinNotFoundText(const std::string& skin, const QTranslator* translation = nullptr);

// A command line that parseCommandLine accepted, with its --skin values replaced by one naming folder: what a start
// hands a running clock, whose working folder is another.
QStringList withSkinFolder(const QStringList& arguments, const QString& folder);
// The same with its --sound values replaced by one naming the file at path (parseCommandLine's absolute path).
QStringList withSoundFile(const QStringList& arguments, const QString& path);

} // namespace app
