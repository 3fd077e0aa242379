// The program's own command line: what each combination of arguments makes it do, print and return, in English and
// in the program's own Japanese.
#include "app/CommandLine.h"
#include "app/Translation.h"

#include <QRegularExpression>
#include <QTest>

#include <string>
#include <vector>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void quit_data();
    void quit();
    void handOverProblemInEachLanguage_data();
    void handOverProblemInEachLanguage();
    void refusalInEachLanguage_data();
    void refusalInEachLanguage();
    void skin_data();
    void skin();
    void handedOverWithTheSkinFolder_data();
    void handedOverWithTheSkinFolder();
    void alarmsAndTimers_data();
    void alarmsAndTimers();
    void refusedValueIsOneLine_data();
    void refusedValueIsOneLine();
    void usageNamesTheProgramItsOptionsAndPictures_data();
    void usageNamesTheProgramItsOptionsAndPictures();
    void programVersionIsDottedNumbers();

private:
    // The table of parse() is read in English.
    app::Translations english_{QStringLiteral("en")};
};

namespace {

constexpr int kRun = int(app::ParsedCommandLine::Action::RunClock);
constexpr int kExit = int(app::ParsedCommandLine::Action::Exit);

QString rejection(const char* problem, const QString& argument)
{
    return QStringLiteral("sekaidokei: %1 '%2'\nTry 'sekaidokei --help'.\n").arg(QLatin1String(problem), argument);
}

// The columns a terminal gives a text: two for a wide (East Asian) character, one for any other.
int terminalColumns(const QString& text)
{
    int columns = 0;
    for (const uint c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

} // namespace

void CommandLineTest::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("realZones");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");

    QVERIFY(english_.loaded());
    const QString usage = QString::fromStdString(app::usageText(&english_.program()));
    const QString version = QStringLiteral("sekaidokei 9.8.7\n");

    QTest::newRow("nothing") << QStringList{} << kRun << false << 0 << QString() << QString();
    QTest::newRow("--real-zones") << QStringList{"--real-zones"} << kRun << true << 0 << QString() << QString();
    QTest::newRow("--real-zones twice") << QStringList{"--real-zones", "--real-zones"} << kRun << true << 0 << QString()
                                        << QString();
    QTest::newRow("--help") << QStringList{"--help"} << kExit << false << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << kExit << false << 0 << version << QString();
    QTest::newRow("--help after the other options")
        << QStringList{"--real-zones", "--version", "--help"} << kExit << false << 0 << usage << QString();
    QTest::newRow("--help before --version")
        << QStringList{"--help", "--version"} << kExit << false << 0 << usage << QString();
    QTest::newRow("--version with --real-zones")
        << QStringList{"--real-zones", "--version"} << kExit << false << 0 << version << QString();

    // "--" ends the options; the program takes no operands.
    QTest::newRow("-- alone") << QStringList{"--"} << kRun << false << 0 << QString() << QString();
    QTest::newRow("--real-zones --") << QStringList{"--real-zones", "--"} << kRun << true << 0 << QString()
                                     << QString();
    QTest::newRow("--help after --") << QStringList{"--", "--help"} << kExit << false << 2 << QString()
                                     << rejection("unexpected argument", "--help");
    QTest::newRow("-- twice") << QStringList{"--", "--"} << kExit << false << 2 << QString()
                              << rejection("unexpected argument", "--");

    // Anything unknown ends the program with 2, naming the first such argument, even beside --help.
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << kExit << false << 2 << QString()
                                         << rejection("unknown option", "--bogus");
    QTest::newRow("unknown option after --help") << QStringList{"--help", "--bogus"} << kExit << false << 2 << QString()
                                                 << rejection("unknown option", "--bogus");
    QTest::newRow("unknown option before --real-zones") << QStringList{"--bogus", "--real-zones"} << kExit << false << 2
                                                        << QString() << rejection("unknown option", "--bogus");
    QTest::newRow("option given a value") << QStringList{"--real-zones=yes"} << kExit << false << 2 << QString()
                                          << rejection("unknown option", "--real-zones=yes");
    QTest::newRow("shortened option") << QStringList{"--real"} << kExit << false << 2 << QString()
                                      << rejection("unknown option", "--real");
    QTest::newRow("single-dash letter") << QStringList{"-h"} << kExit << false << 2 << QString()
                                        << rejection("unknown option", "-h");
    // Qt's own options, with their values, do nothing; what follows them is read as ever.
    QTest::newRow("Qt's -geometry") << QStringList{"-geometry", "100x100+0+0"} << kRun << false << 0 << QString()
                                    << QString();
    QTest::newRow("Qt's -style") << QStringList{"--real-zones", "-style", "fusion"} << kRun << true << 0 << QString()
                                 << QString();
    QTest::newRow("Qt's -style=value") << QStringList{"-style=fusion", "--real-zones"} << kRun << true << 0 << QString()
                                       << QString();
    QTest::newRow("Qt's flags") << QStringList{"-reverse", "-title", "other", "-sync"} << kRun << false << 0
                                << QString() << QString();
    QTest::newRow("Qt's value that looks like an option")
        << QStringList{"-title", "--bogus"} << kRun << false << 0 << QString() << QString();
    QTest::newRow("after Qt's options, an unknown one") << QStringList{"-title", "x", "--bogus"} << kExit << false << 2
                                                        << QString() << rejection("unknown option", "--bogus");
    QTest::newRow("Qt's option without its value")
        << QStringList{"--real-zones", "-geometry"} << kRun << true << 0 << QString() << QString();
    QTest::newRow("Qt's options with two dashes")
        << QStringList{"--style", "fusion", "--reverse"} << kRun << false << 0 << QString() << QString();
    QTest::newRow("the first of two refused arguments: an operand")
        << QStringList{"london", "--bogus"} << kExit << false << 2 << QString()
        << rejection("unexpected argument", "london");
    QTest::newRow("the first of two refused arguments: a value given to a flag")
        << QStringList{"--real-zones=yes", "--bogus"} << kExit << false << 2 << QString()
        << rejection("unknown option", "--real-zones=yes");
    QTest::newRow("bare operand") << QStringList{"london"} << kExit << false << 2 << QString()
                                  << rejection("unexpected argument", "london");
    QTest::newRow("operand in Japanese") << QStringList{"--real-zones", "東京"} << kExit << false << 2 << QString()
                                         << rejection("unexpected argument", "東京");
    QTest::newRow("a lone dash") << QStringList{"-"} << kExit << false << 2 << QString()
                                 << rejection("unexpected argument", "-");
    QTest::newRow("an empty argument") << QStringList{""} << kExit << false << 2 << QString()
                                       << rejection("unexpected argument", "");
}

void CommandLineTest::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, realZones);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    const app::ParsedCommandLine parsed = app::parseCommandLine(args, "9.8.7", &english_.program());
    QCOMPARE(int(parsed.action), action);
    QCOMPARE(parsed.realZones, realZones);
    QCOMPARE(parsed.exitCode, exitCode);
    QCOMPARE(QString::fromStdString(parsed.standardOutput), standardOutput);
    QCOMPARE(QString::fromStdString(parsed.standardError), standardError);
}

void CommandLineTest::quit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode"); // -1: the program goes on (RunClock)
    QTest::addColumn<bool>("quit");
    QTest::addColumn<bool>("realZones");

    QTest::newRow("none") << QStringList{} << -1 << false << false;
    QTest::newRow("--quit") << QStringList{"--quit"} << -1 << true << false;
    QTest::newRow("-quit") << QStringList{"-quit"} << -1 << true << false;
    QTest::newRow("--quit with --real-zones") << QStringList{"--real-zones", "--quit"} << -1 << true << true;
    QTest::newRow("--quit after Qt's option") << QStringList{"-title", "x", "--quit"} << -1 << true << false;
    // --help and --version are answered by the start itself; the clock is left alone.
    QTest::newRow("--quit --help") << QStringList{"--quit", "--help"} << 0 << false << false;
    QTest::newRow("--version --quit") << QStringList{"--version", "--quit"} << 0 << false << false;
    QTest::newRow("--quit given a value") << QStringList{"--quit=now"} << 2 << false << false;
    QTest::newRow("--quit with an operand") << QStringList{"--quit", "now"} << 2 << false << false;
    QTest::newRow("--quit after --") << QStringList{"--", "--quit"} << 2 << false << false;
    QTest::newRow("shortened --qui") << QStringList{"--qui"} << 2 << false << false;
}

void CommandLineTest::quit()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, quit);
    QFETCH(bool, realZones);
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    const app::ParsedCommandLine parsed = app::parseCommandLine(args, "9.8.7", &english_.program());
    QCOMPARE(parsed.action == app::ParsedCommandLine::Action::RunClock, exitCode < 0);
    if (exitCode >= 0)
        QCOMPARE(parsed.exitCode, exitCode);
    QCOMPARE(parsed.quit, quit);
    QCOMPARE(parsed.realZones, realZones);
}

void CommandLineTest::skin_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode"); // -1: the program goes on (RunClock)
    QTest::addColumn<QString>("skin"); // null: none given

    QTest::newRow("none") << QStringList{} << -1 << QString();
    QTest::newRow("a name") << QStringList{"--skin", "night"} << -1 << "night";
    QTest::newRow("a folder with =") << QStringList{"--skin=/opt/skins/my skin"} << -1 << "/opt/skins/my skin";
    QTest::newRow("one dash") << QStringList{"-skin", "./here"} << -1 << "./here";
    QTest::newRow("the last one given") << QStringList{"--skin", "a", "--skin", "b"} << -1 << "b";
    QTest::newRow("a value that looks like an option") << QStringList{"--skin", "--quit"} << -1 << "--quit";
    QTest::newRow("with --real-zones") << QStringList{"--real-zones", "--skin", "日本"} << -1 << "日本";
    QTest::newRow("without its value") << QStringList{"--skin"} << 2 << QString();
    QTest::newRow("with an operand") << QStringList{"--skin", "a", "b"} << 2 << QString();
}

void CommandLineTest::skin()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, skin);
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    const app::ParsedCommandLine parsed = app::parseCommandLine(args, "9.8.7", &english_.program());
    QCOMPARE(parsed.action == app::ParsedCommandLine::Action::RunClock, exitCode < 0);
    if (exitCode >= 0) {
        QCOMPARE(parsed.exitCode, exitCode);
        return;
    }
    QCOMPARE(parsed.skin.has_value(), !skin.isNull());
    if (parsed.skin)
        QCOMPARE(QString::fromStdString(*parsed.skin), skin);
}

void CommandLineTest::handedOverWithTheSkinFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("handed");
    const QString f = QStringLiteral("--skin=/abs/night");
    QTest::newRow("value apart") << QStringList{"--skin", "night"} << QStringList{f};
    QTest::newRow("value with =") << QStringList{"-skin=./night", "--real-zones"} << QStringList{"--real-zones", f};
    QTest::newRow("given twice, Qt's option kept")
        << QStringList{"--skin", "a", "-title", "t", "--skin=b"} << QStringList{"-title", "t", f};
}

void CommandLineTest::handedOverWithTheSkinFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, handed);
    const QStringList result = app::withSkinFolder(arguments, QStringLiteral("/abs/night"));
    QCOMPARE(result, handed);
    // What is handed over parses to that folder.
    std::vector<std::string> words;
    for (const QString& word : result)
        words.push_back(word.toStdString());
    QCOMPARE(app::parseCommandLine(words).skin, std::optional<std::string>("/abs/night"));
}

void CommandLineTest::alarmsAndTimers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");  // -1: the program goes on (RunClock)
    QTest::addColumn<QString>("timer"); // "duration ms|label"; empty: none
    QTest::addColumn<QString>("alarm"); // "HH:MM|place|days|label"; empty: none
    QTest::addColumn<bool>("list");

    QTest::newRow("a timer") << QStringList{"--timer", "25m"} << -1 << "1500000|"
                             << "" << false;
    QTest::newRow("a timer with a label") << QStringList{"--timer", "2m", "--label", "お茶"} << -1 << "120000|お茶"
                                          << "" << false;
    QTest::newRow("a timer as a clock's reading") << QStringList{"--timer=0:04:00"} << -1 << "240000|"
                                                  << "" << false;
    QTest::newRow("the label first") << QStringList{"--label", "tea", "--timer", "90s"} << -1 << "90000|tea"
                                     << "" << false;
    QTest::newRow("an alarm, local, once") << QStringList{"--alarm", "07:00"} << -1 << ""
                                           << "07:00|local|once|" << false;
    QTest::newRow("an alarm in New York on weekdays")
        << QStringList{"--alarm", "9:00", "--place", "America/New_York", "--repeat", "mon-fri", "--label", "stand-up"}
        << -1 << ""
        << "09:00|America/New_York|mon-fri|stand-up" << false;
    QTest::newRow("an alarm at the weekend") << QStringList{"--alarm", "08:30", "--repeat", "sat,sun"} << -1 << ""
                                             << "08:30|local|sat,sun|" << false;
    QTest::newRow("a daily alarm, place local")
        << QStringList{"--alarm", "23:59", "--place", "local", "--repeat", "daily"} << -1 << ""
        << "23:59|local|daily|" << false;
    QTest::newRow("an alarm and a timer share the label")
        << QStringList{"--alarm", "07:00", "--timer", "1h30m", "--label", "x"} << -1 << "5400000|x"
        << "07:00|local|once|x" << false;
    QTest::newRow("a label that looks like an option")
        << QStringList{"--timer", "1m", "--label", "--quit"} << -1 << "60000|--quit"
        << "" << false;
    QTest::newRow("--list") << QStringList{"--list"} << -1 << ""
                            << "" << true;
    QTest::newRow("--list --help") << QStringList{"--list", "--help"} << 0 << ""
                                   << "" << false;

    QTest::newRow("a duration without unit") << QStringList{"--timer", "25"} << 2 << ""
                                             << "" << false;
    QTest::newRow("a zero duration") << QStringList{"--timer", "0s"} << 2 << ""
                                     << "" << false;
    QTest::newRow("a timer without its value") << QStringList{"--timer"} << 2 << ""
                                               << "" << false;
    QTest::newRow("an hour 24") << QStringList{"--alarm", "24:00"} << 2 << ""
                                << "" << false;
    QTest::newRow("a time with seconds") << QStringList{"--alarm", "07:00:00"} << 2 << ""
                                         << "" << false;
    QTest::newRow("an unknown place") << QStringList{"--alarm", "07:00", "--place", "Mars/Olympus"} << 2 << ""
                                      << "" << false;
    QTest::newRow("a place in the wrong case") << QStringList{"--alarm", "07:00", "--place", "asia/tokyo"} << 2 << ""
                                               << "" << false;
    QTest::newRow("bad days") << QStringList{"--alarm", "07:00", "--repeat", "fri-mon"} << 2 << ""
                              << "" << false;
    QTest::newRow("--place without --alarm") << QStringList{"--timer", "5m", "--place", "Asia/Tokyo"} << 2 << ""
                                             << "" << false;
    QTest::newRow("--repeat without --alarm") << QStringList{"--repeat", "daily"} << 2 << ""
                                              << "" << false;
    QTest::newRow("--label alone") << QStringList{"--label", "x"} << 2 << ""
                                   << "" << false;
    QTest::newRow("--list with a value") << QStringList{"--list=all"} << 2 << ""
                                         << "" << false;
    QTest::newRow("a bad timer beside a good alarm") << QStringList{"--alarm", "07:00", "--timer", "soon"} << 2 << ""
                                                     << "" << false;
}

void CommandLineTest::alarmsAndTimers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, timer);
    QFETCH(QString, alarm);
    QFETCH(bool, list);
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    const app::ParsedCommandLine parsed = app::parseCommandLine(args, "9.8.7", &english_.program());
    QCOMPARE(parsed.action == app::ParsedCommandLine::Action::RunClock, exitCode < 0);
    if (exitCode >= 0) {
        QCOMPARE(parsed.exitCode, exitCode);
        // Refused or answered: nothing to hand to a clock.
        QVERIFY(!parsed.timer && !parsed.alarm && !parsed.list);
        return;
    }
    const QString timerSeen =
        parsed.timer ? QStringLiteral("%1|%2").arg(parsed.timer->durationMs).arg(parsed.timer->label) : QString();
    QCOMPARE(timerSeen, timer);
    const QString alarmSeen = parsed.alarm ? QStringList{parsed.alarm->time.toString(QStringLiteral("hh:mm")),
                                                         parsed.alarm->place, model::repeatDaysText(parsed.alarm->days),
                                                         parsed.alarm->label}
                                                 .join(QLatin1Char('|'))
                                           : QString();
    QCOMPARE(alarmSeen, alarm);
    QCOMPARE(parsed.list, list);
}

void CommandLineTest::refusedValueIsOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    QTest::newRow("English, duration") << "en" << QStringList{"--timer", "soon"}
                                       << "sekaidokei: --timer: 'soon' is not a duration (e.g. 25m, 1h30m, 90s, "
                                          "0:04:00)\n";
    QTest::newRow("English, place") << "en" << QStringList{"--alarm", "7:00", "--place", "Nowhere"}
                                    << "sekaidokei: --place: 'Nowhere' is neither a time zone id nor local\n";
    QTest::newRow("Japanese, time") << "" << QStringList{"--alarm", "7時"}
                                    << "sekaidokei: --alarm の '7時' は HH:MM の時刻ではありません\n";
    QTest::newRow("Japanese, days") << "" << QStringList{"--alarm", "07:00", "--repeat", "weekdays"}
                                    << "sekaidokei: --repeat の 'weekdays' は曜日ではありません (例: mon-fri、sat,sun、"
                                       "daily)\n";
    QTest::newRow("English, label alone")
        << "en" << QStringList{"--label", "x"} << "sekaidokei: --label goes with --timer or --alarm\n";
}

void CommandLineTest::refusedValueIsOneLine()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const app::Translations translation(language);
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    const app::ParsedCommandLine parsed = app::parseCommandLine(args, "9.8.7", &translation.program());
    QCOMPARE(parsed.exitCode, 2);
    QCOMPARE(QString::fromStdString(parsed.standardError), line);
    QVERIFY(parsed.standardOutput.empty());
}

void CommandLineTest::handOverProblemInEachLanguage_data()
{
    QTest::addColumn<QString>("language"); // the program's translation, empty for its Japanese
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("line");

    QTest::newRow("Japanese: none running") << QString() << int(app::HandOverProblem::NoClockRunning)
                                            << QStringLiteral("sekaidokei: 動いている時計はありません\n");
    QTest::newRow("English: none running") << QStringLiteral("en") << int(app::HandOverProblem::NoClockRunning)
                                           << QStringLiteral("sekaidokei: no clock is running\n");
    QTest::newRow("English: no runtime folder")
        << QStringLiteral("en") << int(app::HandOverProblem::NoRuntimeFolder)
        << QStringLiteral("sekaidokei: XDG_RUNTIME_DIR is not a usable folder, so no running clock can be reached\n");
    QTest::newRow("English: not answering") << QStringLiteral("en") << int(app::HandOverProblem::NotAnswering)
                                            << QStringLiteral("sekaidokei: the running clock does not answer\n");
}

void CommandLineTest::handOverProblemInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, problem);
    QFETCH(QString, line);
    const app::Translations translation(language);
    QCOMPARE(QString::fromStdString(app::handOverProblemText(app::HandOverProblem(problem), &translation.program())),
             line);
}

void CommandLineTest::refusalInEachLanguage_data()
{
    QTest::addColumn<QString>("language"); // the program's translation, empty for its Japanese
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("standardError");

    QTest::newRow("Japanese: unknown option")
        << QString() << QStringList{"--bogus"}
        << QStringLiteral(
               "sekaidokei: 不明なオプション '--bogus'\n詳しくは 'sekaidokei --help' を実行してください。\n");
    QTest::newRow("Japanese: operand")
        << QString() << QStringList{"東京"}
        << QStringLiteral("sekaidokei: 予期しない引数 '東京'\n詳しくは 'sekaidokei --help' を実行してください。\n");
    QTest::newRow("English: unknown option")
        << QStringLiteral("en") << QStringList{"--bogus"} << rejection("unknown option", QStringLiteral("--bogus"));
    QTest::newRow("English: operand") << QStringLiteral("en") << QStringList{"東京"}
                                      << rejection("unexpected argument", QStringLiteral("東京"));
    // An argument that looks like a placeholder is printed as given.
    QTest::newRow("English: %1 as an operand")
        << QStringLiteral("en") << QStringList{"%1%2"} << rejection("unexpected argument", QStringLiteral("%1%2"));
    QTest::newRow("Japanese: %1 as an option")
        << QString() << QStringList{"--%1"}
        << QStringLiteral("sekaidokei: 不明なオプション '--%1'\n詳しくは 'sekaidokei --help' を実行してください。\n");
}

void CommandLineTest::refusalInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, standardError);
    const app::Translations translation(language);
    QCOMPARE(translation.loaded(), !language.isEmpty());
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    const app::ParsedCommandLine parsed = app::parseCommandLine(args, "9.8.7", &translation.program());
    QCOMPARE(parsed.exitCode, 2);
    QCOMPARE(QString::fromStdString(parsed.standardOutput), QString());
    QCOMPARE(QString::fromStdString(parsed.standardError), standardError);
}

void CommandLineTest::usageNamesTheProgramItsOptionsAndPictures_data()
{
    QTest::addColumn<QString>("language"); // the program's translation, empty for its Japanese
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("Japanese") << QString() << QStringLiteral("使い方: sekaidokei")
                              << QStringList{"世界時計", "--real-zones", "--skin",        "--timer",  "--alarm",
                                             "--place",  "--repeat",     "--label",       "--list",   "--quit",
                                             "--help",   "--version",    "bd.bmp",        "flag.bmp", "ns.bmp",
                                             "nl.bmp",   "yo.bmp",       "作業フォルダー"};
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Usage: sekaidokei")
                             << QStringList{"World Clock", "--real-zones", "--skin",        "--timer",  "--alarm",
                                            "--place",     "--repeat",     "--label",       "--list",   "--quit",
                                            "--help",      "--version",    "bd.bmp",        "flag.bmp", "ns.bmp",
                                            "nl.bmp",      "yo.bmp",       "working folder"};
}

void CommandLineTest::usageNamesTheProgramItsOptionsAndPictures()
{
    QFETCH(QString, language);
    QFETCH(QString, start);
    QFETCH(QStringList, words);
    const app::Translations translation(language);
    const QString usage = QString::fromStdString(app::usageText(&translation.program()));
    QVERIFY2(usage.startsWith(start), qPrintable(usage));
    QVERIFY(usage.endsWith(QLatin1Char('\n')));
    for (const QString& word : words)
        QVERIFY2(usage.contains(word), qPrintable(word));
    // Fits a terminal of 80 columns.
    for (const QString& line : usage.split(QLatin1Char('\n')))
        QVERIFY2(terminalColumns(line) <= 80, qPrintable(line));
    // Without a translation, and with the program's own, it is the same text.
    QCOMPARE(QString::fromStdString(app::usageText(nullptr)) == usage, language.isEmpty());
}

void CommandLineTest::programVersionIsDottedNumbers()
{
    const QString version = QString::fromLatin1(app::programVersion());
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch(), qPrintable(version));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
