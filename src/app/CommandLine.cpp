/*
 * Turns the program's arguments into one ParsedCommandLine, and makes the texts a start from the
 * command line may have to print. Qt's parser splits the arguments into options and values. When
 * it objects, a walk over the same words finds the argument to name. Each value is then judged by
 * the model's parsers, and the first one that fails ends the work with a refusal: exit code 2 and
 * a message for standard error. Nothing here prints or exits, since results and messages are
 * returned as values. The texts are constants marked for translation and looked up in one shared
 * context when they are needed.
 */
#include "app/CommandLine.h"

#include "app/Translation.h"
#include "model/AlarmSettings.h"
#include "model/Duration.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

#ifndef SEKAIDOKEI_VERSION
#error "SEKAIDOKEI_VERSION must be defined by the build (src/CMakeLists.txt)"
#endif

namespace app {

namespace {

// Stands first in the parsed words, before each problem line and in the --version line. The help
// text has the name written out, so a change here does not reach it.
constexpr std::string_view kProgramName = "sekaidokei";

// The texts this file prints are translated in this context: before the application exists, through the translator
// they are given.
constexpr const char* kContext = "app::CommandLine";

// What a refused argument is (%1: the argument as given), and the line after it (%1: the program's name).
constexpr const char* kUnknownOption = QT_TRANSLATE_NOOP("app::CommandLine", "不明なオプション '%1'");
// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools. They
// read the context from the macro itself, so the literal there must stay equal to kContext, or the
// lookup finds nothing and the untranslated text is shown.
constexpr const char* kUnexpectedArgument = QT_TRANSLATE_NOOP("app::CommandLine", "予期しない引数 '%1'");
constexpr const char* kMissingValue = QT_TRANSLATE_NOOP("app::CommandLine", "オプション '%1' に値がありません");
constexpr const char* kTryHelp = QT_TRANSLATE_NOOP("app::CommandLine", "詳しくは '%1 --help' を実行してください。");

// A value that cannot be used, said in one line (%1: the value as given).
constexpr const char* kBadDuration =
    QT_TRANSLATE_NOOP("app::CommandLine", "--timer の '%1' は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)");
constexpr const char* kBadTime = QT_TRANSLATE_NOOP("app::CommandLine", "--alarm の '%1' は HH:MM の時刻ではありません");
constexpr const char* kBadPlace =
    QT_TRANSLATE_NOOP("app::CommandLine", "--place の '%1' はタイムゾーンの ID でも local でもありません");
constexpr const char* kBadDays =
    QT_TRANSLATE_NOOP("app::CommandLine", "--repeat の '%1' は曜日ではありません (例: mon-fri、sat,sun、daily)");
constexpr const char* kBadSound = QT_TRANSLATE_NOOP(
    "app::CommandLine", "--sound の '%1' はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも "
                        "WAV、OGG、FLAC のファイルでもありません");
constexpr const char* kSoundFileMissing =
    QT_TRANSLATE_NOOP("app::CommandLine", "--sound のファイル '%1' が見つかりません");
// The limits are written into this text, the one for --give-up and the help, while the check uses
// the model's constants. A changed limit has to be changed in all of them, and in their
// translations.
constexpr const char* kBadSnooze =
    QT_TRANSLATE_NOOP("app::CommandLine", "--snooze の '%1' は 1 から 60 分までの分単位の長さではありません (例: 10m)");
constexpr const char* kBadGiveUp = QT_TRANSLATE_NOOP(
    "app::CommandLine", "--give-up の '%1' は 1 から 30 分までの分単位の長さではありません (例: 10m)");
constexpr const char* kBadDate =
    QT_TRANSLATE_NOOP("app::CommandLine", "--date の '%1' は YYYY-MM-DD の日付ではありません");
// The place named is the one entry of the list that failed, not the whole value of --places.
constexpr const char* kBadPlaces =
    QT_TRANSLATE_NOOP("app::CommandLine", "--places の '%1' はタイムゾーンの ID ではありません");
// An option of the clock's own given more than once, and a value with a control character in it (a line break
// left by a script, say) (%1: the option).
constexpr const char* kGivenTwice = QT_TRANSLATE_NOOP("app::CommandLine", "%1 は一度だけ指定できます");
constexpr const char* kControlCharacter = QT_TRANSLATE_NOOP("app::CommandLine", "%1 の値に制御文字があります");
// A label longer than an alarm or a timer may have (%1: the most characters, %2: how many it has).
constexpr const char* kLabelTooLong =
    QT_TRANSLATE_NOOP("app::CommandLine", "--label は %1 文字までです (%2 文字あります)");
// An option without the one it goes with (%1: the option).
constexpr const char* kNeedsAlarm = QT_TRANSLATE_NOOP("app::CommandLine", "%1 は --alarm と使います");
constexpr const char* kNeedsMeetingTimes = QT_TRANSLATE_NOOP("app::CommandLine", "%1 は --meeting-times と使います");
constexpr const char* kNeedsTimerOrAlarm = QT_TRANSLATE_NOOP("app::CommandLine", "%1 は --timer か --alarm と使います");
// Two options that ask for different things (%1: the first, %2: the other).
constexpr const char* kNotTogether = QT_TRANSLATE_NOOP("app::CommandLine", "%1 と %2 は一緒に使えません");

// The text of --help, lines of at most 80 columns (a Japanese character takes two).
constexpr const char* kUsage = QT_TRANSLATE_NOOP(
    "app::CommandLine", "使い方: sekaidokei [オプション]...\n"
                        "世界時計 (sekaidokei): デスクトップに置く小さな世界時計。\n"
                        "\n"
                        "  --real-zones  九つのゾーンの印をロンドン、ストックホルム、ベルリン、\n"
                        "                シンガポール、東京、シドニー、ホノルル、ロサンゼルス、\n"
                        "                ニューヨークとし、その地の実際の時刻をサマータイムも含めて\n"
                        "                表示する (指定しないときは、各ゾーンはこのコンピューターの\n"
                        "                時刻に決まった時差を加えた時刻)\n"
                        "  --skin 場所   スキンのフォルダー、またはスキンの名前で表示し、次の起動でも\n"
                        "                使う (名前はユーザーのスキンとインストールされたスキンから探す)\n"
                        "  --timer 長さ  タイマーを始める (長さの例: 25m、1h30m、90s、0:04:00)\n"
                        "  --alarm HH:MM その時刻にアラームを鳴らす\n"
                        "  --place 場所  --alarm の時刻の場所 (America/New_York などの\n"
                        "                タイムゾーンの ID、または local: このコンピューターの時刻)\n"
                        "  --repeat 曜日 --alarm を繰り返す曜日 (例: mon-fri、sat,sun、daily。\n"
                        "                指定しないときは一度だけ)\n"
                        "  --label 名前  --timer か --alarm の名前\n"
                        "  --sound 音    --timer か --alarm の音: サウンドテーマの alarm-clock-elapsed\n"
                        "                (指定しないとき)、complete、bell、message、または WAV、OGG、\n"
                        "                FLAC のファイル\n"
                        "  --snooze 長さ --timer か --alarm の再通知までの長さ (1m から 60m、\n"
                        "                指定しないときは 5m)\n"
                        "  --give-up 長さ  --timer か --alarm が止められないまま鳴り続ける長さ\n"
                        "                (1m から 30m、指定しないときは 5m)\n"
                        "  --list        動いている時計のアラームとタイマーを一行ずつ表示する\n"
                        "  --pause 名前  動いている時計のその名前のタイマーを一時停止する\n"
                        "  --resume 名前 一時停止したその名前のタイマーを再開する\n"
                        "  --meeting-times  その日の全員の勤務時間が重なる時間を一行ずつ表示する\n"
                        "                (時計は開かない。重ならないときは no overlap と次に重なる日)\n"
                        "  --date YYYY-MM-DD  --meeting-times の日 (指定しないときは今日)\n"
                        "  --places 場所,...  --meeting-times の場所 (Asia/Tokyo,Europe/London\n"
                        "                などのタイムゾーンの ID。指定しないときは時計が表示する場所)\n"
                        "  --quit        動いている時計を終了する\n"
                        "  --help        この使い方を表示して終了する\n"
                        "  --version     バージョンを表示して終了する\n"
                        "\n"
                        "時計の五つの画像 bd.bmp、flag.bmp、ns.bmp、nl.bmp、yo.bmp は、\n"
                        "作業フォルダー、または選んだスキンのフォルダーから読み込む。\n"
                        "時計がすでに動いているときは、新しい時計は開かず、その時計の\n"
                        "「使用法及び時計配置」を開く。\n");

constexpr const char* kNotWritten =
    QT_TRANSLATE_NOOP("app::CommandLine", "設定ファイルに書き込めないため、次の起動では残りません");
constexpr const char* kSkinNotFound = QT_TRANSLATE_NOOP("app::CommandLine", "スキン '%1' が見つかりません");
constexpr const char* kNoClockRunning = QT_TRANSLATE_NOOP("app::CommandLine", "動いている時計はありません");
constexpr const char* kNoRuntimeFolder = QT_TRANSLATE_NOOP(
    "app::CommandLine",
    "XDG_RUNTIME_DIR も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません");
constexpr const char* kNotAnswering = QT_TRANSLATE_NOOP("app::CommandLine", "動いている時計が応答しません");
// The wait of 2 seconds is part of the text, not filled in, so it has to be kept in step by hand
// with the wait it speaks of.
constexpr const char* kLockedButUnreachable =
    QT_TRANSLATE_NOOP("app::CommandLine", "この設定フォルダーの時計が動いていますが、2 秒以内に届きません");
constexpr const char* kAnswerUnreadable = QT_TRANSLATE_NOOP("app::CommandLine", "動いている時計の答えを読み取れません");

// The options Qt's applications take on X11 and everywhere: a start with them still opens the clock, and they do
// nothing (Qt is given none of them). The first ones take the next argument as their value; -name=value forms of
// any of them are taken too.
constexpr const char* kQtOptionsWithValue[] = {"display",
                                               "geometry",
                                               "title",
                                               "name",
                                               "style",
                                               "stylesheet",
                                               "session",
                                               "platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowtitle",
                                               "qwindowicon",
                                               "font",
                                               "fn",
                                               "background",
                                               "bg",
                                               "foreground",
                                               "fg",
                                               "button",
                                               "btn",
                                               "visual",
                                               "ncols",
                                               "im",
                                               "inputstyle"};
// Flags take no value: "-sync" is accepted, while "-sync=1" makes the parse fail and is then
// refused as an unknown option.
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb", "cmap", "graphicssystem"};

// Makes an option of each name above. A value name that is not empty is what makes Qt's parser
// take a value, and parseCommandLine tests the same thing. The hidden flag is how parseCommandLine
// tells these options from the clock's own when a value is missing; the help text is a constant
// and does not depend on it.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    for (const char* name : kQtOptionsWithValue)
        options.append(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags)
        options.append(QCommandLineOption(QString::fromLatin1(name)));
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// The option an argument names, without its dashes and value ("geometry" for -geometry, --geometry and
// -geometry=1x1); empty for "--" and for an operand.
QString optionName(const QString& argument)
{
    // A lone "-" is too short to name an option and counts as an operand, as it does for Qt's
    // parser.
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--"))
        return {};
    // Cuts the dashes first and then everything from the first "=", so "--label=a=b" gives
    // "label".
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
}

QString programName()
{
    // A string_view does not promise a terminating zero, so the length is passed along with the
    // data.
    return QString::fromLatin1(kProgramName.data(), qsizetype(kProgramName.size()));
}

// One line of standard error, after the program's name: "sekaidokei: …\n".
QString problemLine(const QString& text)
{
    return programName() + QStringLiteral(": ") + text + QLatin1Char('\n');
}

// The program ends with exit code 2, saying why on standard error.
ParsedCommandLine refusal(const QString& text)
{
    ParsedCommandLine result;
    result.action = ParsedCommandLine::Action::Exit;
    result.exitCode = 2;
    // toStdString gives UTF-8, so the message is UTF-8 whatever the encoding the arguments were
    // read in.
    result.standardError = text.toStdString();
    return result;
}

// An argument the program does not take: its line, and where help is.
ParsedCommandLine rejected(const char* problem, const QString& argument, const QTranslator* translation)
{
    // Each text has its %1 filled in before the two are joined. An argument that itself contains
    // "%1" is therefore printed as given and not replaced by the program's name.
    return refusal(problemLine(translated(translation, kContext, problem).arg(argument)) +
                   translated(translation, kContext, kTryHelp).arg(programName()) + QLatin1Char('\n'));
}

// A value the program cannot use: one line.
ParsedCommandLine refusedValue(const char* problem, const QString& value, const QTranslator* translation)
{
    return refusal(problemLine(translated(translation, kContext, problem).arg(value)));
}

} // namespace

// The version the build defines. parseCommandLine does not call this but prints the version it is
// handed.
const char* programVersion()
{
    return SEKAIDOKEI_VERSION;
}

std::string usageText(const QTranslator* translation)
{
    // Nothing is filled into this text, so a percent sign added to it would be printed as it
    // stands.
    return translated(translation, kContext, kUsage).toStdString();
}

std::string handOverProblemText(HandOverProblem problem, const QTranslator* translation)
{
    // The starting value is also the answer for NotAnswering. The switch has no default, so a
    // compiler that checks switches can point out a newly added problem that has no case.
    const char* text = kNotAnswering;
    switch (problem) {
    case HandOverProblem::NoClockRunning:
        text = kNoClockRunning;
        break;
    case HandOverProblem::NoRuntimeFolder:
        text = kNoRuntimeFolder;
        break;
    case HandOverProblem::NotAnswering:
        break;
    case HandOverProblem::LockedButUnreachable:
        text = kLockedButUnreachable;
        break;
    case HandOverProblem::AnswerUnreadable:
        text = kAnswerUnreadable;
        break;
    }
    return problemLine(translated(translation, kContext, text)).toStdString();
}

QString notWrittenText()
{
    // Unlike the other texts, this one goes through the application's installed translators and
    // takes none as an argument, so it comes out untranslated where none is installed. It is also
    // returned bare, without the program's name or a line break.
    return QCoreApplication::translate(kContext, kNotWritten);
}

std::string skinNotFoundText(const std::string& skin, const QTranslator* translation)
{
    // parseCommandLine hands the skin on in the local 8-bit encoding, so it is decoded the same
    // way here before it is put into the message.
    return problemLine(translated(translation, kContext, kSkinNotFound).arg(QString::fromLocal8Bit(skin)))
        .toStdString();
}

namespace {

// arguments with every value of the option name replaced by one, given last.
QStringList withValue(const QStringList& arguments, const QString& name, const QString& value)
{
    // For example, "--skin red --quit" with the value /skins/red becomes "--quit
    // --skin=/skins/red": the option and the word after it are dropped, --quit is kept, and the
    // new value is appended.
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // "--" is dropped together with all that follows it. Were it kept, the option appended at
        // the end would be read as an operand. A line that parseCommandLine accepted has no
        // operands there to lose.
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--") + name || argument == QLatin1Char('-') + name) {
            ++i; // and its value
            continue;
        }
        // In this form the value is part of the same argument, so the next one is not skipped. The
        // "=" in the comparison keeps longer option names that begin alike from matching.
        if (argument.startsWith(QLatin1String("--") + name + QLatin1Char('=')) ||
            argument.startsWith(QLatin1Char('-') + name + QLatin1Char('=')))
            continue;
        result.append(argument);
    }
    // Joined by "=", the value stays one argument with its option, even when it is empty or begins
    // with a dash.
    result.append(QLatin1String("--") + name + QLatin1Char('=') + value);
    return result;
}

} // namespace

// The folder takes the place of what --skin was given, so the arguments no longer depend on how a
// skin's name would be looked up. If there was no --skin, one is added.
QStringList withSkinFolder(const QStringList& arguments, const QString& folder)
{
    return withValue(arguments, QStringLiteral("skin"), folder);
}

// The old value has to go and not merely be followed by the new one, because parseCommandLine
// refuses a second --sound.
QStringList withSoundFile(const QStringList& arguments, const QString& path)
{
    return withValue(arguments, QStringLiteral("sound"), path);
}

// Works in a fixed order: unknown options and missing values, then operands, then --help and
// --version, then the values and which options go together. The first problem found is the one
// reported. The arguments come without the program's name. On success the action keeps its
// default; Exit is set for help, version and refusals.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, std::string_view version,
                                   const QTranslator* translation)
{
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption showVersion(QStringLiteral("version"));
    const QCommandLineOption realZones(QStringLiteral("real-zones"));
    const QCommandLineOption quit(QStringLiteral("quit"));
    const QCommandLineOption skin(QStringLiteral("skin"), QString(), QStringLiteral("skin"));
    const QCommandLineOption list(QStringLiteral("list"));
    const QCommandLineOption timer(QStringLiteral("timer"), QString(), QStringLiteral("duration"));
    const QCommandLineOption alarm(QStringLiteral("alarm"), QString(), QStringLiteral("time"));
    const QCommandLineOption place(QStringLiteral("place"), QString(), QStringLiteral("zone"));
    const QCommandLineOption repeat(QStringLiteral("repeat"), QString(), QStringLiteral("days"));
    const QCommandLineOption label(QStringLiteral("label"), QString(), QStringLiteral("text"));
    const QCommandLineOption sound(QStringLiteral("sound"), QString(), QStringLiteral("sound"));
    const QCommandLineOption snooze(QStringLiteral("snooze"), QString(), QStringLiteral("minutes"));
    const QCommandLineOption giveUp(QStringLiteral("give-up"), QString(), QStringLiteral("minutes"));
    const QCommandLineOption pause(QStringLiteral("pause"), QString(), QStringLiteral("label"));
    const QCommandLineOption resume(QStringLiteral("resume"), QString(), QStringLiteral("label"));
    const QCommandLineOption meetingTimes(QStringLiteral("meeting-times"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("date"));
    const QCommandLineOption places(QStringLiteral("places"), QString(), QStringLiteral("zones"));
    // An option has to be in this list to be known at all. One whose value may be given only once
    // must also be added to the list of that check further down.
    const QList<QCommandLineOption> options =
        QList<QCommandLineOption>{help,         showVersion, realZones, quit,  skin,  list,   timer,
                                  alarm,        place,       repeat,    label, sound, snooze, giveUp,
                                  meetingTimes, date,        places,    pause, resume} +
        qtOptions();

    QCommandLineParser parser;
    // A name after one dash is an option's name, as Qt's own options are written (-geometry).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The program takes no operands; whatever follows one is refused with it.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions(options);
    // Qt's parser takes the first word for the program's name and skips it. Without it the first
    // real argument would be lost.
    QStringList words{programName()};
    for (const std::string& argument : arguments)
        words.append(QString::fromLocal8Bit(argument));

    // parse, unlike process, neither prints nor exits, so the refusal can be worded and translated
    // here. A failed parse is not always the end: if the walk below finds nothing to refuse, the
    // function goes on with what was parsed.
    if (!parser.parse(words)) {
        // An unknown option, or a value given to an option that takes none: the first such argument is named as it
        // was given. (A value option at the very end, left without its value, is one of Qt's, which does nothing
        // anyway.)
        const QStringList unknown = parser.unknownOptionNames();
        // Tells by its value name whether an option takes a value; a name that is no option's
        // gives false.
        const auto takesValue = [&options](const QString& name) {
            return std::any_of(options.begin(), options.end(), [&name](const QCommandLineOption& option) {
                return !option.valueName().isEmpty() && option.names().contains(name);
            });
        };
        // Starts after the program's name and steps as the parser does. With "--timer 5m --bogus",
        // --timer is at 1 and its value 5m is skipped, so --bogus at 3 is the one refused.
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString name = optionName(words[i]);
            if (name.isEmpty())
                break; // "--" or an operand: no option follows
            const bool hasValue = words[i].contains(QLatin1Char('='));
            // The second half catches a flag with a value: "--quit=now" is a known name, yet it is
            // refused as given, under the same message as an unknown option.
            if (unknown.contains(name) || (hasValue && !takesValue(name)))
                return rejected(kUnknownOption, words[i], translation);
            if (!hasValue && takesValue(name)) {
                // The clock's own option needs its value; Qt's, which do nothing, are let be.
                const bool own = std::any_of(options.begin(), options.end(), [&name](const QCommandLineOption& o) {
                    return !(o.flags() & QCommandLineOption::HiddenFromHelp) && o.names().contains(name);
                });
                // A value is missing only when the option is the last word. In "--quit --timer"
                // the option is at 2 of 3 words, so there is no next one. Anywhere else the next
                // word is its value, even one that begins with a dash.
                if (i + 1 >= words.size() && own)
                    return rejected(kMissingValue, words[i], translation);
                ++i; // its value, whatever it looks like
            }
        }
    }
    // Comes before --help is looked at, so "--help now" is refused and not answered. Words after
    // "--" count as operands too.
    if (const QStringList operands = parser.positionalArguments(); !operands.isEmpty())
        return rejected(kUnexpectedArgument, operands.first(), translation);

    ParsedCommandLine result;
    // Help wins over the version, and both win over the checks below: "--help --timer x" prints
    // the help and never judges the x.
    if (parser.isSet(help)) {
        result.action = ParsedCommandLine::Action::Exit;
        result.standardOutput = usageText(translation);
    } else if (parser.isSet(showVersion)) {
        result.action = ParsedCommandLine::Action::Exit;
        // Version "1.2", for example, gives the line "sekaidokei 1.2".
        result.standardOutput.append(kProgramName).append(" ").append(version).append("\n");
    } else {
        // Each of these is one thing: a second one is refused, not taken over the first.
        for (const QCommandLineOption* option :
             {&timer, &alarm, &place, &repeat, &label, &sound, &snooze, &giveUp, &pause, &resume}) {
            // Each of these options has a single name, so the first is the one the user knows.
            const QString name = QStringLiteral("--") + option->names().constFirst();
            const QStringList given = parser.values(*option);
            if (given.size() > 1)
                return refusedValue(kGivenTwice, name, translation);
            // One value at most is left here, so looking at the first covers all of them. An empty
            // value, as in "--label=", passes.
            if (!given.isEmpty() && std::any_of(given.front().begin(), given.front().end(),
                                                [](QChar c) { return c.category() == QChar::Other_Control; }))
                return refusedValue(kControlCharacter, name, translation);
        }
        // Refused here, before it is sent: the running clock would refuse it all the same.
        if (const QString text = parser.value(label); text.size() > model::kMaxLabelLength)
            return refusal(problemLine(
                translated(translation, kContext, kLabelTooLong).arg(model::kMaxLabelLength).arg(text.size())));
        // The fields from here on are filled independently of each other. --quit, --list and
        // --skin may stand beside other options, and no order among them is decided here.
        result.realZones = parser.isSet(realZones);
        result.quit = parser.isSet(quit);
        // --skin is not in the check for doubles above; of several, the parser's value gives the
        // last.
        if (parser.isSet(skin))
            result.skin = parser.value(skin).toLocal8Bit().toStdString();
        result.list = parser.isSet(list);
        const QString text = parser.value(label);
        // Shared by --timer and --alarm: given both, each gets the same label, sound, snooze and
        // give-up time. What is not chosen keeps the defaults of RingChoices.
        model::RingChoices choices;
        if (parser.isSet(sound)) {
            const std::optional<QString> chosen = model::soundChoice(parser.value(sound));
            if (!chosen)
                return refusedValue(kBadSound, parser.value(sound), translation);
            // By its whole path: the running clock that takes it works in another folder.
            const QFileInfo file(*chosen);
            // A folder of that name counts as missing as well, since isFile accepts regular files
            // and links to them. A sound of the theme is not looked for on the disk.
            if (model::isSoundFile(*chosen) && !file.isFile())
                return refusedValue(kSoundFileMissing, parser.value(sound), translation);
            // A relative path is completed from this process's working folder: "chime.ogg" given
            // in /tmp becomes /tmp/chime.ogg. A theme sound's name is passed on as it is, because
            // making it a path would turn it into a file that does not exist.
            choices.sound = model::isSoundFile(*chosen) ? file.absoluteFilePath() : *chosen;
        }
        if (parser.isSet(snooze)) {
            const std::optional<int> minutes =
                model::parseWholeMinutes(parser.value(snooze), model::kLeastSnoozeMinutes, model::kMostSnoozeMinutes);
            if (!minutes)
                return refusedValue(kBadSnooze, parser.value(snooze), translation);
            choices.snoozeMinutes = *minutes;
        }
        if (parser.isSet(giveUp)) {
            const std::optional<int> minutes =
                model::parseWholeMinutes(parser.value(giveUp), model::kLeastGiveUpMinutes, model::kMostGiveUpMinutes);
            if (!minutes)
                return refusedValue(kBadGiveUp, parser.value(giveUp), translation);
            choices.giveUpMinutes = *minutes;
        }
        if (parser.isSet(timer)) {
            const std::optional<std::int64_t> duration = model::parseDuration(parser.value(timer));
            if (!duration)
                return refusedValue(kBadDuration, parser.value(timer), translation);
            // Filled by position: the duration, the label and the choices, in the order the struct
            // declares them.
            result.timer = ParsedCommandLine::Timer{*duration, text, choices};
        }
        if (parser.isSet(alarm)) {
            // Place and days keep the Alarm's own defaults unless --place or --repeat is given.
            // The request is stored in the result only after all its values have passed.
            model::Alarm request;
            const std::optional<QTime> time = model::parseTimeOfDay(parser.value(alarm));
            if (!time)
                return refusedValue(kBadTime, parser.value(alarm), translation);
            request.time = *time;
            if (parser.isSet(place)) {
                request.place = parser.value(place);
                if (!model::isKnownPlace(request.place))
                    return refusedValue(kBadPlace, request.place, translation);
            }
            if (parser.isSet(repeat)) {
                const std::optional<model::RepeatDays> days = model::parseRepeatDays(parser.value(repeat));
                if (!days)
                    return refusedValue(kBadDays, parser.value(repeat), translation);
                request.days = *days;
            }
            request.label = text;
            request.choices = choices;
            result.alarm = request;
        } else if (parser.isSet(place) || parser.isSet(repeat)) {
            // With both given and no --alarm, --place is the one named.
            const QString named = parser.isSet(place) ? QStringLiteral("--place") : QStringLiteral("--repeat");
            return refusedValue(kNeedsAlarm, named, translation);
        }
        // Comes after the values themselves were judged, so "--snooze 99m" alone is refused for
        // its length and not for the missing --timer or --alarm. Because of this check, --pause
        // and --resume cannot be combined with a label, sound, snooze or give-up time either.
        if (!parser.isSet(timer) && !parser.isSet(alarm)) {
            for (const QCommandLineOption* option : {&label, &sound, &snooze, &giveUp}) {
                if (parser.isSet(*option))
                    return refusedValue(kNeedsTimerOrAlarm, QStringLiteral("--") + option->names().constFirst(),
                                        translation);
            }
        }
        if (parser.isSet(pause) || parser.isSet(resume)) {
            // If both are given, --pause is the one named, and the loop below then finds --resume
            // as the option it conflicts with.
            const QString named = parser.isSet(pause) ? QStringLiteral("--pause") : QStringLiteral("--resume");
            for (const QCommandLineOption* other : {&resume, &timer, &alarm}) {
                // The option being named must not conflict with itself. With --resume alone, the
                // first entry of the list is skipped and only --timer and --alarm are tested; with
                // --pause, all three are.
                if (other != (parser.isSet(pause) ? &pause : &resume) && parser.isSet(*other))
                    return refusal(problemLine(translated(translation, kContext, kNotTogether)
                                                   .arg(named, QStringLiteral("--") + other->names().constFirst())));
            }
            // The first field is true for a pause and false for a resume. Cutting the two dashes
            // off "--pause" gives the option name under which the label is read.
            result.timerPause = ParsedCommandLine::TimerPause{parser.isSet(pause), parser.value(named.mid(2))};
        }
        if (parser.isSet(meetingTimes)) {
            ParsedCommandLine::MeetingTimes request;
            if (parser.isSet(date)) {
                // The pattern asks for the full form and the date must exist: 2023-02-30 gives an
                // invalid date, which is refused below.
                request.date = QDate::fromString(parser.value(date), QStringLiteral("yyyy-MM-dd"));
                if (!request.date.isValid())
                    return refusedValue(kBadDate, parser.value(date), translation);
            }
            if (parser.isSet(places)) {
                // split keeps empty parts, so a doubled or trailing comma gives an empty entry
                // that is checked like the others. Spaces are not trimmed. The order is kept, and
                // a place given twice is entered twice.
                for (const QString& zone : parser.value(places).split(QLatin1Char(','))) {
                    // "local" is no place of the database: its zone is whatever the machine keeps.
                    if (zone == model::kLocalPlace || !model::isKnownPlace(zone))
                        return refusedValue(kBadPlaces, zone, translation);
                    request.places << zone;
                }
            }
            result.meetingTimes = request;
        } else if (parser.isSet(date) || parser.isSet(places)) {
            // As with the alarm's options, one name is enough for the message: --date if both were
            // given.
            const QString named = parser.isSet(date) ? QStringLiteral("--date") : QStringLiteral("--places");
            return refusedValue(kNeedsMeetingTimes, named, translation);
        }
    }
    return result;
}

} // namespace app
