// The program's own command line: what each combination of arguments makes it do, print and return, in the
// program's own Japanese and in English: every table runs in both.
#include "app/CommandLine.h"
#include "app/Translation.h"
#include "model/AlarmSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

// Feeds argument lists to the command-line parser and compares what comes back: the action, the
// flags and values read, the exit code and the text for each output stream. Qt Test runs a slot
// ending in _data first to fill a table, then the slot of the same name once for each row, which
// fetches its columns by name. Tables that depend on wording or language get a "language" column,
// and the test loads that translation before it parses. Expected texts are written out here or
// built by the small helpers below, apart from the usage text, which comes from the program and
// has a test of its own. Two functions that rewrite arguments for a running clock are checked by
// parsing their result again.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void quit_data();
    void quit();
    void handOverProblem_data();
    void handOverProblem();
    void skin_data();
    void skin();
    void handedOverWithTheSkinFolder_data();
    void handedOverWithTheSkinFolder();
    void alarmsAndTimers_data();
    void alarmsAndTimers();
    void ringChoices_data();
    void ringChoices();
    void handedOverWithTheSoundFile();
    void refusedValueIsOneLine_data();
    void refusedValueIsOneLine();
    void usageNamesTheProgramItsOptionsAndPictures_data();
    void usageNamesTheProgramItsOptionsAndPictures();
    void programVersionIsDottedNumbers();
};

namespace {

// The action travels through the tables as an int, since a plain int column needs no metatype
// registration for the enum; parse() casts the parser's action the same way before comparing.
constexpr int kRun = int(app::ParsedCommandLine::Action::RunClock);
constexpr int kExit = int(app::ParsedCommandLine::Action::Exit);

// The languages every table runs in.
struct Language {
    // Goes into the row names through a printf format, so it is a plain C string and not a
    // QString.
    const char* name;
    QString translation; // the program's translation, empty for its Japanese
};
// An empty translation does two jobs: it selects the Japanese texts in inLanguage(), and it makes
// parse() expect that no translation was loaded. A further language would need inLanguage() to
// tell more than two apart.
const Language kLanguages[] = {{"Japanese", QString()}, {"English", QStringLiteral("en")}};

// A row of a table whose first column is the language ("language", the translation): named "<language>: name".
QTestData& newRowIn(const Language& language, const char* name)
{
    // The name is an argument of the format and not the format itself, so a row called "%1 as an
    // operand" keeps its percent sign. The translation is already streamed here, so a table using
    // this must declare "language" as its first column; the caller streams the remaining columns
    // in their order.
    return QTest::addRow("%s: %s", language.name, name) << language.translation;
}

// The text of a row in that language.
QString inLanguage(const Language& language, const QString& japanese, const QString& english)
{
    // Any translation that is not empty gets the English text.
    return language.translation.isEmpty() ? japanese : english;
}

// The refusals that concern the shape of the command line. They print two lines, the problem and
// the pointer to --help, whereas the refused values in refusedValueIsOneLine() print a single
// line.
enum class Refusal { UnknownOption, UnexpectedArgument, MissingValue };

// What the program prints for a refused argument, in that language: the refusal, then where to find help.
QString refused(const Language& language, Refusal refusal, const QString& argument)
{
    // Keeps its own '%1' for the argument, which is filled in only at the return below.
    QString problem;
    switch (refusal) {
    case Refusal::UnknownOption:
        problem = inLanguage(language, QStringLiteral("不明なオプション '%1'"), QStringLiteral("unknown option '%1'"));
        break;
    case Refusal::UnexpectedArgument:
        problem =
            inLanguage(language, QStringLiteral("予期しない引数 '%1'"), QStringLiteral("unexpected argument '%1'"));
        break;
    case Refusal::MissingValue:
        problem = inLanguage(language, QStringLiteral("オプション '%1' に値がありません"),
                             QStringLiteral("option '%1' needs a value"));
        break;
    }
    const QString help = inLanguage(language, QStringLiteral("詳しくは 'sekaidokei --help' を実行してください。"),
                                    QStringLiteral("Try 'sekaidokei --help' for more information."));
    // The two-argument arg() replaces both places in one pass. With an operand such as "%1%2", a
    // chained second arg() would find the %1 inside the operand and put the help line there; this
    // way the operand comes out as it was given.
    return QStringLiteral("sekaidokei: %1\n%2\n").arg(problem.arg(argument), help);
}

// The arguments parsed as the program parses its command line, speaking through translation.
app::ParsedCommandLine parseIn(const app::Translations& translation, const QStringList& arguments)
{
    // The parser takes standard strings; toStdString() encodes them as UTF-8, which is how
    // arguments such as 東京 reach it.
    std::vector<std::string> args;
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    // The made-up version 9.8.7 keeps the expected --version text independent of the program's
    // real version. The parser gets a pointer into translation, so that object has to live until
    // the call returns.
    return app::parseCommandLine(args, "9.8.7", &translation.program());
}

// The columns a terminal gives a text: two for a wide (East Asian) character, one for any other.
int terminalColumns(const QString& text)
{
    // For example "使い方: sekaidokei" gives 18: three wide characters make 6, the colon and the
    // space 2, and the ten letters 10.
    int columns = 0;
    // Goes by code points and not by QChar, so a character stored as a surrogate pair is counted
    // once and not twice.
    for (const uint c : text.toUcs4()) {
        // The ranges are inclusive. The gap between 0xFF60 and 0xFFE0 leaves the half-width
        // katakana at one column, and anything above 0xFFE6 counts as one as well.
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
    // The order of these columns is the order in which each row streams its values; Qt Test checks
    // the type of each value against its column as the rows are built.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("realZones");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");

    for (const Language& language : kLanguages) {
        // Lives for one turn of the loop, which is enough: the rows keep copies of the texts made
        // from it.
        const app::Translations translation(language.translation);
        // Taken from the program itself, so these rows prove that --help prints exactly
        // usageText() to standard output; what that text must contain is checked in
        // usageNamesTheProgramItsOptionsAndPictures().
        const QString usage = QString::fromStdString(app::usageText(&translation.program()));
        // The same in both languages, so it does not go through inLanguage().
        const QString version = QStringLiteral("sekaidokei 9.8.7\n");
        // The return type is spelled out because a lambda would otherwise deduce QTestData without
        // the reference, and the values streamed afterwards have to reach the row that was added.
        const auto row = [&](const char* name) -> QTestData& { return newRowIn(language, name); };
        // These three shorten the expected standard error to the argument that is to blame; the
        // language comes from the loop.
        const auto unknown = [&](const QString& argument) {
            return refused(language, Refusal::UnknownOption, argument);
        };
        const auto unexpected = [&](const QString& argument) {
            return refused(language, Refusal::UnexpectedArgument, argument);
        };
        const auto noValue = [&](const QString& argument) {
            return refused(language, Refusal::MissingValue, argument);
        };

        // Values after the name: arguments, action, realZones, exit code, standard output,
        // standard error.
        row("nothing") << QStringList{} << kRun << false << 0 << QString() << QString();
        row("--real-zones") << QStringList{"--real-zones"} << kRun << true << 0 << QString() << QString();
        // Repeating a flag is harmless, unlike repeating --timer or --alarm, which is refused in
        // alarmsAndTimers_data().
        row("--real-zones twice") << QStringList{"--real-zones", "--real-zones"} << kRun << true << 0 << QString()
                                  << QString();
        row("--help") << QStringList{"--help"} << kExit << false << 0 << usage << QString();
        row("--version") << QStringList{"--version"} << kExit << false << 0 << version << QString();
        // --help wins over --version wherever the two stand, as this row and the next show.
        // realZones is expected false although the option was given: a result that ends the
        // program does not carry the flag.
        row("--help after the other options")
            << QStringList{"--real-zones", "--version", "--help"} << kExit << false << 0 << usage << QString();
        row("--help before --version") << QStringList{"--help", "--version"} << kExit << false << 0 << usage
                                       << QString();
        row("--version with --real-zones")
            << QStringList{"--real-zones", "--version"} << kExit << false << 0 << version << QString();

        // "--" ends the options; the program takes no operands.
        row("-- alone") << QStringList{"--"} << kRun << false << 0 << QString() << QString();
        row("--real-zones --") << QStringList{"--real-zones", "--"} << kRun << true << 0 << QString() << QString();
        // After "--" even the name of a real option is an operand, so the complaint is about an
        // unexpected argument and not an unknown option.
        row("--help after --") << QStringList{"--", "--help"} << kExit << false << 2 << QString()
                               << unexpected("--help");
        // Only the first "--" is the separator; the second one is already an operand and is
        // refused by name.
        row("-- twice") << QStringList{"--", "--"} << kExit << false << 2 << QString() << unexpected("--");

        // Anything unknown ends the program with 2, naming the first such argument, even beside --help.
        row("unknown long option") << QStringList{"--bogus"} << kExit << false << 2 << QString() << unknown("--bogus");
        // A refusal outranks --help: nothing goes to standard output and the exit code is 2, so a
        // misspelt option is not hidden by the usage text.
        row("unknown option after --help")
            << QStringList{"--help", "--bogus"} << kExit << false << 2 << QString() << unknown("--bogus");
        row("unknown option before --real-zones")
            << QStringList{"--bogus", "--real-zones"} << kExit << false << 2 << QString() << unknown("--bogus");
        // A flag takes no value. The whole argument, value included, is reported as unknown rather
        // than the part before the "=".
        row("option given a value") << QStringList{"--real-zones=yes"} << kExit << false << 2 << QString()
                                    << unknown("--real-zones=yes");
        // Names must be complete; a beginning that fits just one option is not enough.
        row("shortened option") << QStringList{"--real"} << kExit << false << 2 << QString() << unknown("--real");
        row("single-dash letter") << QStringList{"-h"} << kExit << false << 2 << QString() << unknown("-h");
        // Qt's own options, with their values, do nothing; what follows them is read as ever.
        row("Qt's -geometry") << QStringList{"-geometry", "100x100+0+0"} << kRun << false << 0 << QString()
                              << QString();
        // The value "fusion" has to be skipped together with -style, or it would be refused as an
        // operand.
        row("Qt's -style") << QStringList{"--real-zones", "-style", "fusion"} << kRun << true << 0 << QString()
                           << QString();
        // With "=" the value is part of the same argument, so nothing more may be skipped: the
        // --real-zones after it still counts.
        row("Qt's -style=value") << QStringList{"-style=fusion", "--real-zones"} << kRun << true << 0 << QString()
                                 << QString();
        // -title takes the next argument while -reverse and -sync take none. If the parser mixed
        // these up, "other" would be refused or "-sync" would be swallowed.
        row("Qt's flags") << QStringList{"-reverse", "-title", "other", "-sync"} << kRun << false << 0 << QString()
                          << QString();
        // The argument after -title is its value whatever it looks like, so "--bogus" is not
        // reported here; the next row has a proper value first, and there it is.
        row("Qt's value that looks like an option")
            << QStringList{"-title", "--bogus"} << kRun << false << 0 << QString() << QString();
        row("after Qt's options, an unknown one")
            << QStringList{"-title", "x", "--bogus"} << kExit << false << 2 << QString() << unknown("--bogus");
        // Missing values are treated differently by owner: one of Qt's options at the end is let
        // through, one of the clock's own is refused in the loop below.
        row("Qt's option without its value")
            << QStringList{"--real-zones", "-geometry"} << kRun << true << 0 << QString() << QString();
        // The clock's own options that take a value, given none at the end.
        for (const char* option : {"--skin", "--timer", "--alarm", "--place", "--repeat", "--label"}) {
            // Each option comes last, after a complete --timer 5m. For --timer itself this also
            // settles which complaint comes first: the missing value is reported, not that the
            // option was given twice. Likewise --place and --repeat are not yet blamed for the
            // absent --alarm.
            row(qPrintable(QStringLiteral("%1 without its value").arg(QLatin1String(option))))
                << QStringList{"--timer", "5m", QString::fromLatin1(option)} << kExit << false << 2 << QString()
                << noValue(QString::fromLatin1(option));
        }
        row("Qt's options with two dashes")
            << QStringList{"--style", "fusion", "--reverse"} << kRun << false << 0 << QString() << QString();
        // With two bad arguments only the first in order is named, even when they are of different
        // kinds; this row has an operand first and the next one a flag with a value.
        row("the first of two refused arguments: an operand")
            << QStringList{"london", "--bogus"} << kExit << false << 2 << QString() << unexpected("london");
        row("the first of two refused arguments: a value given to a flag")
            << QStringList{"--real-zones=yes", "--bogus"} << kExit << false << 2 << QString()
            << unknown("--real-zones=yes");
        row("bare operand") << QStringList{"london"} << kExit << false << 2 << QString() << unexpected("london");
        // The name has to survive the way to UTF-8 and back to appear unharmed in the message.
        row("operand in Japanese") << QStringList{"--real-zones", "東京"} << kExit << false << 2 << QString()
                                   << unexpected("東京");
        row("operand in Japanese, alone")
            << QStringList{"東京"} << kExit << false << 2 << QString() << unexpected("東京");
        // A single dash, often the sign for standard input elsewhere, has no meaning here and
        // counts as an operand.
        row("a lone dash") << QStringList{"-"} << kExit << false << 2 << QString() << unexpected("-");
        // An empty argument is not skipped: it is an operand, and the message shows it as a pair
        // of quotes with nothing between them.
        row("an empty argument") << QStringList{""} << kExit << false << 2 << QString() << unexpected("");
        // An argument that looks like a placeholder is printed as given.
        row("%1 as an operand") << QStringList{"%1%2"} << kExit << false << 2 << QString() << unexpected("%1%2");
        // The same check through the other message, since an unknown option and an operand have
        // separate texts with a placeholder each.
        row("%1 as an option") << QStringList{"--%1"} << kExit << false << 2 << QString() << unknown("--%1");
    }
}

void CommandLineTest::parse()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, realZones);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    // Loaded again for the row, because the object the table was built with is gone by now.
    const app::Translations translation(language);
    // Stops a row at once if its translation was not found. Otherwise the rows without any text to
    // compare would pass without having tried the language at all.
    QCOMPARE(translation.loaded(), !language.isEmpty());
    const app::ParsedCommandLine parsed = parseIn(translation, arguments);
    QCOMPARE(int(parsed.action), action);
    QCOMPARE(parsed.realZones, realZones);
    QCOMPARE(parsed.exitCode, exitCode);
    // The tables write "prints nothing" as QString(), a null string; it compares equal to the
    // empty string made here, so the difference does not matter in this test.
    QCOMPARE(QString::fromStdString(parsed.standardOutput), standardOutput);
    QCOMPARE(QString::fromStdString(parsed.standardError), standardError);
}

void CommandLineTest::quit_data()
{
    // The printed texts are not compared in this test; the language column shows that reading
    // --quit does not depend on the language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode"); // -1: the program goes on (RunClock)
    // What the parsed result must carry, which is not the same as whether --quit was given: the
    // rows that end the program expect false.
    QTest::addColumn<bool>("quit");
    QTest::addColumn<bool>("realZones");

    for (const Language& language : kLanguages) {
        const auto row = [&](const char* name) -> QTestData& { return newRowIn(language, name); };
        row("none") << QStringList{} << -1 << false << false;
        row("--quit") << QStringList{"--quit"} << -1 << true << false;
        // The clock's own options may be written with one dash or two.
        row("-quit") << QStringList{"-quit"} << -1 << true << false;
        row("--quit with --real-zones") << QStringList{"--real-zones", "--quit"} << -1 << true << true;
        // -title takes "x" as its value, so --quit is read as an option again.
        row("--quit after Qt's option") << QStringList{"-title", "x", "--quit"} << -1 << true << false;
        // --help and --version are answered by the start itself; the clock is left alone.
        row("--quit --help") << QStringList{"--quit", "--help"} << 0 << false << false;
        row("--version --quit") << QStringList{"--version", "--quit"} << 0 << false << false;
        // As with --real-zones, a flag with "=" is refused; the clock is not told to quit on a
        // half-understood request.
        row("--quit given a value") << QStringList{"--quit=now"} << 2 << false << false;
        row("--quit with an operand") << QStringList{"--quit", "now"} << 2 << false << false;
        // After the separator this is an operand and therefore a refusal, not a request to quit.
        row("--quit after --") << QStringList{"--", "--quit"} << 2 << false << false;
        row("shortened --qui") << QStringList{"--qui"} << 2 << false << false;
    }
}

void CommandLineTest::quit()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, quit);
    QFETCH(bool, realZones);
    const app::Translations translation(language);
    const app::ParsedCommandLine parsed = parseIn(translation, arguments);
    // Compares two booleans: the program must go on exactly where the row says -1. This form is
    // repeated in the other tests that use -1.
    QCOMPARE(parsed.action == app::ParsedCommandLine::Action::RunClock, exitCode < 0);
    // The exit code is compared only when the program ends; when it goes on, the row has no code
    // to compare with.
    if (exitCode >= 0)
        QCOMPARE(parsed.exitCode, exitCode);
    // Checked for the rows that end the program as well, so a refused or answered command line
    // must not still ask for a quit.
    QCOMPARE(parsed.quit, quit);
    QCOMPARE(parsed.realZones, realZones);
}

void CommandLineTest::skin_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode"); // -1: the program goes on (RunClock)
    QTest::addColumn<QString>("skin"); // null: none given

    for (const Language& language : kLanguages) {
        const auto row = [&](const char* name) -> QTestData& { return newRowIn(language, name); };
        // QString() is null and means that the parser's optional must be empty. An empty but
        // non-null string here would demand a skin with an empty name.
        row("none") << QStringList{} << -1 << QString();
        // The name is handed on as given; turning it into a folder is not the parser's work here.
        row("a name") << QStringList{"--skin", "night"} << -1 << "night";
        // Everything after the first "=" belongs to the value, the space included.
        row("a folder with =") << QStringList{"--skin=/opt/skins/my skin"} << -1 << "/opt/skins/my skin";
        row("one dash") << QStringList{"-skin", "./here"} << -1 << "./here";
        // A later --skin replaces an earlier one. This differs from --timer, --alarm, --place,
        // --label and --sound, where a second one is refused.
        row("the last one given") << QStringList{"--skin", "a", "--skin", "b"} << -1 << "b";
        // The argument after --skin is taken as its value without looking at it, so this asks for
        // a skin called "--quit" and does not quit.
        row("a value that looks like an option") << QStringList{"--skin", "--quit"} << -1 << "--quit";
        row("with --real-zones") << QStringList{"--real-zones", "--skin", "日本"} << -1 << "日本";
        row("without its value") << QStringList{"--skin"} << 2 << QString();
        // --skin takes one value, so "a" is used up and "b" is left over as an operand.
        row("with an operand") << QStringList{"--skin", "a", "b"} << 2 << QString();
    }
}

void CommandLineTest::skin()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, skin);
    const app::Translations translation(language);
    const app::ParsedCommandLine parsed = parseIn(translation, arguments);
    QCOMPARE(parsed.action == app::ParsedCommandLine::Action::RunClock, exitCode < 0);
    // For a refused line the skin is not compared, so the null in those rows is only a filler.
    if (exitCode >= 0) {
        QCOMPARE(parsed.exitCode, exitCode);
        return;
    }
    // First whether there is a skin at all, then which one; without this check a missing skin
    // would pass, as the comparison below is skipped for an empty optional.
    QCOMPARE(parsed.skin.has_value(), !skin.isNull());
    if (parsed.skin)
        QCOMPARE(QString::fromStdString(*parsed.skin), skin);
}

void CommandLineTest::handedOverWithTheSkinFolder_data()
{
    // No language column, since the function under test only rearranges arguments and prints
    // nothing.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("handed");
    // The option as it must be handed over: one argument joined by "=", with the path that
    // handedOverWithTheSkinFolder() passes in, whatever name was typed.
    const QString f = QStringLiteral("--skin=/abs/night");
    // Both arguments, the option and its separate value, have to go. If only the option went,
    // "night" would remain as an operand and the receiving parser would refuse the line.
    QTest::newRow("value apart") << QStringList{"--skin", "night"} << QStringList{f};
    // The one-dash form with "=" is recognised too. The new option goes to the end, so
    // --real-zones moves to the front.
    QTest::newRow("value with =") << QStringList{"-skin=./night", "--real-zones"} << QStringList{"--real-zones", f};
    // Both skins are replaced by one, and "-title" keeps the "t" that belongs to it.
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
    // Parses with neither version nor translation given, relying on the parser's defaults. The
    // expected value is written as an optional so that both sides of QCOMPARE have the same type.
    QCOMPARE(app::parseCommandLine(words).skin, std::optional<std::string>("/abs/night"));
}

void CommandLineTest::alarmsAndTimers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");  // -1: the program goes on (RunClock)
    // Timer and alarm are written as one string each, which keeps "none" and all their parts in a
    // single column; alarmsAndTimers() builds the same form from the parsed result.
    QTest::addColumn<QString>("timer"); // "duration ms|label"; empty: none
    QTest::addColumn<QString>("alarm"); // "HH:MM|place|days|label"; empty: none
    QTest::addColumn<bool>("list");

    for (const Language& language : kLanguages) {
        const auto row = [&](const char* name) -> QTestData& { return newRowIn(language, name); };
        // 25 minutes are 25 * 60 * 1000 = 1500000 ms. The bar stays even when the label is empty,
        // which tells a timer without a label from no timer.
        row("a timer") << QStringList{"--timer", "25m"} << -1 << "1500000|"
                       << "" << false;
        row("a timer with a label") << QStringList{"--timer", "2m", "--label", "お茶"} << -1 << "120000|お茶"
                                    << "" << false;
        // Read as hours, minutes and seconds: 0:04:00 is 4 * 60000 = 240000 ms.
        row("a timer as a clock's reading") << QStringList{"--timer=0:04:00"} << -1 << "240000|"
                                            << "" << false;
        // The label may come before the timer it belongs to, so what an option goes with can be
        // judged only once the whole line is read.
        row("the label first") << QStringList{"--label", "tea", "--timer", "90s"} << -1 << "90000|tea"
                               << "" << false;
        row("an alarm, local, once") << QStringList{"--alarm", "07:00"} << -1 << ""
                                     << "07:00|local|once|" << false;
        // The hour may be given with one digit, "9:00", and is seen here as 09:00 because the test
        // formats it with two.
        row("an alarm in New York on weekdays") << QStringList{"--alarm",  "9:00",    "--place", "America/New_York",
                                                               "--repeat", "mon-fri", "--label", "stand-up"}
                                                << -1 << ""
                                                << "09:00|America/New_York|mon-fri|stand-up" << false;
        row("an alarm at the weekend") << QStringList{"--alarm", "08:30", "--repeat", "sat,sun"} << -1 << ""
                                       << "08:30|local|sat,sun|" << false;
        // "local" may be written out and gives the same place as leaving --place away.
        row("a daily alarm, place local")
            << QStringList{"--alarm", "23:59", "--place", "local", "--repeat", "daily"} << -1 << ""
            << "23:59|local|daily|" << false;
        // Both may be set in one start, and the single label goes to both. 1h30m is 90 minutes,
        // 5400000 ms.
        row("an alarm and a timer share the label")
            << QStringList{"--alarm", "07:00", "--timer", "1h30m", "--label", "x"} << -1 << "5400000|x"
            << "07:00|local|once|x" << false;
        row("a label that looks like an option")
            << QStringList{"--timer", "1m", "--label", "--quit"} << -1 << "60000|--quit"
            << "" << false;
        row("--list") << QStringList{"--list"} << -1 << ""
                      << "" << true;
        // --help is answered and the request for a list is dropped, as with --quit.
        row("--list --help") << QStringList{"--list", "--help"} << 0 << ""
                             << "" << false;

        // A bare number is refused, because it could mean seconds as well as minutes.
        row("a duration without unit") << QStringList{"--timer", "25"} << 2 << ""
                                       << "" << false;
        row("a zero duration") << QStringList{"--timer", "0s"} << 2 << ""
                               << "" << false;
        row("a timer without its value") << QStringList{"--timer"} << 2 << ""
                                         << "" << false;
        // The last minute of the day is 23:59, accepted in an earlier row; 24:00 is not taken as
        // the next midnight.
        row("an hour 24") << QStringList{"--alarm", "24:00"} << 2 << ""
                          << "" << false;
        row("a time with seconds") << QStringList{"--alarm", "07:00:00"} << 2 << ""
                                   << "" << false;
        row("an unknown place") << QStringList{"--alarm", "07:00", "--place", "Mars/Olympus"} << 2 << ""
                                << "" << false;
        // Zone names are compared with their case, even though Asia/Tokyo is a zone.
        row("a place in the wrong case") << QStringList{"--alarm", "07:00", "--place", "asia/tokyo"} << 2 << ""
                                         << "" << false;
        // A range of days does not run over the end of the week; Friday to Monday in this form is
        // refused.
        row("bad days") << QStringList{"--alarm", "07:00", "--repeat", "fri-mon"} << 2 << ""
                        << "" << false;
        // --place needs an alarm; a timer beside it is no substitute, as a timer runs for a length
        // and not to a time of day.
        row("--place without --alarm") << QStringList{"--timer", "5m", "--place", "Asia/Tokyo"} << 2 << ""
                                       << "" << false;
        row("--repeat without --alarm") << QStringList{"--repeat", "daily"} << 2 << ""
                                        << "" << false;
        row("--label alone") << QStringList{"--label", "x"} << 2 << ""
                             << "" << false;
        row("--list with a value") << QStringList{"--list=all"} << 2 << ""
                                   << "" << false;
        // Accepted although the list of zones does not name it, so a check against that list alone
        // would refuse too much. The rows below with paths show the other limit.
        row("a zone the database serves but does not list")
            << QStringList{"--alarm", "07:00", "--place", "Etc/GMT+12"} << -1 << ""
            << "07:00|Etc/GMT+12|once|" << false;
        row("an old zone name") << QStringList{"--alarm", "07:00", "--place", "US/Eastern"} << -1 << ""
                                << "07:00|US/Eastern|once|" << false;
        // The place must be the name of a zone and not a way to some file; here the relative path
        // and in the next row an absolute one are refused.
        row("a path out of the zone database")
            << QStringList{"--alarm", "07:00", "--place", "../../../etc/localtime"} << 2 << ""
            << "" << false;
        row("an absolute path") << QStringList{"--alarm", "07:00", "--place", "/etc/localtime"} << 2 << ""
                                << "" << false;
        // In many regular expression dialects "$" also matches just before a final line break, so
        // a pattern can let "25m\n" pass. This row and the next ones hold that door shut for each
        // kind of value.
        row("a timer with a trailing line break") << QStringList{"--timer", "25m\n"} << 2 << ""
                                                  << "" << false;
        row("an alarm with a trailing line break") << QStringList{"--alarm", "07:00\n"} << 2 << ""
                                                   << "" << false;
        row("a place with a trailing line break")
            << QStringList{"--alarm", "07:00", "--place", "Asia/Tokyo\n"} << 2 << ""
            << "" << false;
        row("days with a tab") << QStringList{"--alarm", "07:00", "--repeat", "mon\t"} << 2 << ""
                               << "" << false;
        // The label is free text, yet control characters are refused in it. The escape sequence
        // \x1b ends before the "[", which is no hexadecimal digit, so the label is "a", ESC and
        // "[31m".
        row("a label with an escape") << QStringList{"--timer", "1m", "--label", "a\x1b[31m"} << 2 << ""
                                      << "" << false;
        // The limit itself is still allowed; the next row, one character longer, is refused. Both
        // follow the constant, so they hold if the limit is changed.
        row("the longest label") << QStringList{"--timer", "1m", "--label", QString(model::kMaxLabelLength, 'x')} << -1
                                 << QStringLiteral("60000|") + QString(model::kMaxLabelLength, 'x') << "" << false;
        row("a label one character too long")
            << QStringList{"--alarm", "07:00", "--label", QString(model::kMaxLabelLength + 1, 'x')} << 2 << ""
            << "" << false;
        row("a label of 100,000 characters") << QStringList{"--timer", "1m", "--label", QString(100000, 'x')} << 2 << ""
                                             << "" << false;
        // Unlike --skin, a second value does not replace the first: the line is refused, and
        // neither timer is set.
        row("two timers") << QStringList{"--timer", "5m", "--timer", "10m"} << 2 << ""
                          << "" << false;
        // The two ways of writing the value count as the same option.
        row("two alarms") << QStringList{"--alarm", "07:00", "--alarm=08:00"} << 2 << ""
                          << "" << false;
        row("two places") << QStringList{"--alarm", "07:00", "--place", "Asia/Tokyo", "--place", "local"} << 2 << ""
                          << "" << false;
        row("two labels") << QStringList{"--timer", "1m", "--label", "a", "--label", "b"} << 2 << ""
                          << "" << false;
        // One bad value refuses the whole line. The good alarm is not set either, which
        // alarmsAndTimers() checks for each refused row.
        row("a bad timer beside a good alarm") << QStringList{"--alarm", "07:00", "--timer", "soon"} << 2 << ""
                                               << "" << false;
    }
}

void CommandLineTest::alarmsAndTimers()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, timer);
    QFETCH(QString, alarm);
    QFETCH(bool, list);
    const app::Translations translation(language);
    const app::ParsedCommandLine parsed = parseIn(translation, arguments);
    QCOMPARE(parsed.action == app::ParsedCommandLine::Action::RunClock, exitCode < 0);
    if (exitCode >= 0) {
        QCOMPARE(parsed.exitCode, exitCode);
        // Refused or answered: nothing to hand to a clock.
        QVERIFY(!parsed.timer && !parsed.alarm && !parsed.list);
        return;
    }
    // The label is put in by the last arg(), so a percent sign in it is not taken for a place to
    // fill. No timer gives a null string, equal to the "" in the table; a timer gives at least the
    // bar.
    const QString timerSeen =
        parsed.timer ? QStringLiteral("%1|%2").arg(parsed.timer->durationMs).arg(parsed.timer->label) : QString();
    QCOMPARE(timerSeen, timer);
    // The days are turned back to text by the model, so the comparison covers the set of days that
    // was read and not the words that were typed.
    const QString alarmSeen = parsed.alarm ? QStringList{parsed.alarm->time.toString(QStringLiteral("hh:mm")),
                                                         parsed.alarm->place, model::repeatDaysText(parsed.alarm->days),
                                                         parsed.alarm->label}
                                                 .join(QLatin1Char('|'))
                                           : QString();
    QCOMPARE(alarmSeen, alarm);
    QCOMPARE(parsed.list, list);
}

void CommandLineTest::ringChoices_data()
{
    QTest::addColumn<QString>("language");
    // Besides FILE, the word RELATIVE stands for the same file by its bare name. Both are replaced
    // in ringChoices(), because the folder does not exist until the row runs.
    QTest::addColumn<QStringList>("arguments"); // FILE: a WAV file that exists, by its absolute path
    QTest::addColumn<int>("exitCode");          // -1: the program goes on
    // Where a row sets both a timer and an alarm, the one text must fit both.
    QTest::addColumn<QString>("choices");       // "sound|snooze|give-up" of the timer and of the alarm, where given

    for (const Language& language : kLanguages) {
        const auto row = [&](const char* name) -> QTestData& { return newRowIn(language, name); };
        // The choices are filled in even when no option asks for them: this sound, a snooze of 5
        // minutes and a give-up after 5.
        row("the defaults") << QStringList{"--timer", "1m"} << -1 << "alarm-clock-elapsed|5|5";
        row("each theme sound") << QStringList{"--timer", "1m", "--sound", "complete"} << -1 << "complete|5|5";
        row("bell for an alarm") << QStringList{"--alarm", "07:00", "--sound=bell"} << -1 << "bell|5|5";
        row("message") << QStringList{"--alarm", "07:00", "--sound", "message"} << -1 << "message|5|5";
        row("a file of one's own") << QStringList{"--timer", "1m", "--sound", "FILE"} << -1 << "FILE|5|5";
        // The parser must return the whole path, so that the choice still points to the file when
        // the current folder is another one.
        row("a file by a relative path, taken by its whole path")
            << QStringList{"--timer", "1m", "--sound", "RELATIVE"} << -1 << "FILE|5|5";
        // The lengths may be written in the same ways as a timer's; 0:02:00 is 2 minutes.
        row("snooze and give-up") << QStringList{"--alarm", "07:00", "--snooze", "10m", "--give-up", "0:02:00"} << -1
                                  << "alarm-clock-elapsed|10|2";
        // The upper ends are allowed: 1h is 60 minutes for the snooze and 30m the most for the
        // give-up. The rows with 61m and 31m are the first values past them.
        row("the ends of the ranges") << QStringList{"--timer", "1m", "--snooze", "1h", "--give-up", "30m"} << -1
                                      << "alarm-clock-elapsed|60|30";
        // 60s is accepted because it makes one whole minute; the unit does not matter, only that
        // no part of a minute is left over.
        row("the least") << QStringList{"--timer", "1m", "--snooze", "1m", "--give-up", "60s"} << -1
                         << "alarm-clock-elapsed|1|1";
        // Only the sound and the snooze are given, so the give-up keeps its 5 in both.
        row("an alarm and a timer share the choices")
            << QStringList{"--alarm", "07:00", "--timer", "5m", "--sound", "bell", "--snooze", "3m"} << -1
            << "bell|3|5";
        // A name outside the four offered sounds is refused, even if it has the form of an event
        // name.
        row("an event not offered") << QStringList{"--timer", "1m", "--sound", "dialog-warning"} << 2 << "";
        row("a file that is not there") << QStringList{"--timer", "1m", "--sound", "/nowhere/tone.wav"} << 2 << "";
        row("an MP3") << QStringList{"--timer", "1m", "--sound", "/tmp/tone.mp3"} << 2 << "";
        row("a snooze past an hour") << QStringList{"--timer", "1m", "--snooze", "61m"} << 2 << "";
        // 90s is a good length for --timer, but it is a minute and a half and these options count
        // whole minutes.
        row("a snooze of part of a minute") << QStringList{"--timer", "1m", "--snooze", "90s"} << 2 << "";
        row("a snooze without its unit") << QStringList{"--timer", "1m", "--snooze", "10"} << 2 << "";
        row("a give-up past half an hour") << QStringList{"--timer", "1m", "--give-up", "31m"} << 2 << "";
        row("a give-up of nothing") << QStringList{"--alarm", "07:00", "--give-up", "0m"} << 2 << "";
        row("two sounds") << QStringList{"--timer", "1m", "--sound", "bell", "--sound", "complete"} << 2 << "";
        // The three choices describe how something rings, so they need a timer or an alarm on the
        // same line.
        row("--sound alone") << QStringList{"--sound", "bell"} << 2 << "";
        row("--snooze alone") << QStringList{"--snooze", "10m"} << 2 << "";
        row("--give-up alone") << QStringList{"--give-up", "10m"} << 2 << "";
    }
}

void CommandLineTest::ringChoices()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, choices);
    // Made anew for each row and removed with everything in it when the function returns, also
    // after a failed check.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("tone.wav"));
    QFile wav(file);
    // Opening for writing creates the file, and it stays empty. The rows that name it are accepted
    // all the same, so the parser goes by the name and by the file being there, not by its
    // content.
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.close();
    // The current folder belongs to the whole process, so it has to be remembered and set back for
    // the tests that follow.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // Done before the parse and on this row's own copy of the arguments; the table keeps the words
    // for the next run.
    arguments.replaceInStrings(QStringLiteral("RELATIVE"), QStringLiteral("tone.wav"));
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    choices.replace(QStringLiteral("FILE"), file);
    const app::Translations translation(language);
    const app::ParsedCommandLine parsed = parseIn(translation, arguments);
    // Set back right after the parse and before the comparisons: a failed QCOMPARE returns from
    // the function at once and would leave the later tests in a folder that has been removed.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(parsed.action == app::ParsedCommandLine::Action::RunClock, exitCode < 0);
    if (exitCode >= 0) {
        QCOMPARE(parsed.exitCode, exitCode);
        QVERIFY(!parsed.timer && !parsed.alarm);
        // A refused value takes one line, without the pointer to --help that refused() expects for
        // unknown options.
        QCOMPARE(QString::fromStdString(parsed.standardError).count(QLatin1Char('\n')), 1);
        return;
    }
    // Without this a result with neither timer nor alarm would skip both comparisons below and
    // pass.
    QVERIFY(parsed.timer || parsed.alarm);
    const auto seen = [](const model::RingChoices& c) {
        return QStringLiteral("%1|%2|%3").arg(c.sound).arg(c.snoozeMinutes).arg(c.giveUpMinutes);
    };
    if (parsed.timer)
        QCOMPARE(seen(parsed.timer->choices), choices);
    if (parsed.alarm)
        QCOMPARE(seen(parsed.alarm->choices), choices);
}

// A start hands the running clock its sound file by the whole path, which parses to that file there.
void CommandLineTest::handedOverWithTheSoundFile()
{
    // The file must really exist, since the line handed over is parsed at the end and a missing
    // sound file is refused there.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("gong.ogg"));
    QFile ogg(file);
    QVERIFY(ogg.open(QIODevice::WriteOnly));
    ogg.close();
    // Two sounds go in, one with its value apart and one with "=". Both must go, as the parser
    // refuses a second --sound and the running clock would turn the whole line down.
    const QStringList handed =
        app::withSoundFile({"--timer", "1m", "--sound", "gong.ogg", "-title", "t", "--sound=x.wav"}, file);
    // The list is in parentheses because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE(handed, (QStringList{"--timer", "1m", "-title", "t", QStringLiteral("--sound=") + file}));
    std::vector<std::string> words;
    for (const QString& word : handed)
        words.push_back(word.toStdString());
    // The current folder is not the file's folder here, so the sound can be found only through the
    // whole path.
    const app::ParsedCommandLine parsed = app::parseCommandLine(words);
    QVERIFY(parsed.timer);
    QCOMPARE(parsed.timer->choices.sound, file);
}

void CommandLineTest::refusedValueIsOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    // The exact standard error with its line break at the end; the exit code is 2 for every row
    // and is written in the test instead.
    QTest::addColumn<QString>("line");

    for (const Language& language : kLanguages) {
        // Takes both languages' texts side by side and keeps the one for this turn of the loop, so
        // that a changed message is changed in one place.
        const auto row = [&](const char* name, const QStringList& arguments, const QString& japanese,
                             const QString& english) {
            newRowIn(language, name) << arguments << inLanguage(language, japanese, english);
        };
        row("duration", {"--timer", "soon"},
            "sekaidokei: --timer の 'soon' は時間の長さではありません (例: 25m、1h30m、90s、0:04:00)\n",
            "sekaidokei: --timer: 'soon' is not a duration (e.g. 25m, 1h30m, 90s, 0:04:00)\n");
        row("place", {"--alarm", "7:00", "--place", "Nowhere"},
            "sekaidokei: --place の 'Nowhere' はタイムゾーンの ID でも local でもありません\n",
            "sekaidokei: --place: 'Nowhere' is neither a time zone id nor local\n");
        row("time", {"--alarm", "7時"}, "sekaidokei: --alarm の '7時' は HH:MM の時刻ではありません\n",
            "sekaidokei: --alarm: '7時' is not a time HH:MM\n");
        row("days", {"--alarm", "07:00", "--repeat", "weekdays"},
            "sekaidokei: --repeat の 'weekdays' は曜日ではありません (例: mon-fri、sat,sun、daily)\n",
            "sekaidokei: --repeat: 'weekdays' is not a list of days (e.g. mon-fri, sat,sun, daily)\n");
        row("label alone", {"--label", "x"}, "sekaidokei: --label は --timer か --alarm と使います\n",
            "sekaidokei: --label goes with --timer or --alarm\n");
        // Well formed but not in the calendar: February 2024 has 29 days. Such a date is refused
        // and not moved on to March.
        row("meeting date", {"--meeting-times", "--date", "2024-02-30"},
            "sekaidokei: --date の '2024-02-30' は YYYY-MM-DD の日付ではありません\n",
            "sekaidokei: --date: '2024-02-30' is not a date YYYY-MM-DD\n");
        row("meeting date written otherwise", {"--meeting-times", "--date", "8.1.2024"},
            "sekaidokei: --date の '8.1.2024' は YYYY-MM-DD の日付ではありません\n",
            "sekaidokei: --date: '8.1.2024' is not a date YYYY-MM-DD\n");
        // The list is split at the commas and only the faulty part is named, not the whole value.
        row("meeting place", {"--meeting-times", "--places", "Asia/Tokyo,Mars/Olympus"},
            "sekaidokei: --places の 'Mars/Olympus' はタイムゾーンの ID ではありません\n",
            "sekaidokei: --places: 'Mars/Olympus' is not a time zone id\n");
        // A comma at the end leaves an empty last part, which is refused like any unknown name
        // rather than dropped.
        row("meeting place left empty", {"--meeting-times", "--places", "Asia/Tokyo,"},
            "sekaidokei: --places の '' はタイムゾーンの ID ではありません\n",
            "sekaidokei: --places: '' is not a time zone id\n");
        // "local" is a word of --place alone; --places takes time zone ids and nothing else.
        row("meeting place local", {"--meeting-times", "--places", "local"},
            "sekaidokei: --places の 'local' はタイムゾーンの ID ではありません\n",
            "sekaidokei: --places: 'local' is not a time zone id\n");
        row("date alone", {"--date", "2024-01-08"}, "sekaidokei: --date は --meeting-times と使います\n",
            "sekaidokei: --date goes with --meeting-times\n");
        row("places alone", {"--places", "UTC"}, "sekaidokei: --places は --meeting-times と使います\n",
            "sekaidokei: --places goes with --meeting-times\n");
        // Each character here takes three bytes in UTF-8, so the numbers in the message come out
        // right only if characters are counted and not bytes. The label itself is not repeated,
        // which keeps the line short.
        row("label too long", {"--timer", "1m", "--label", QString(model::kMaxLabelLength + 5, QChar(0x6771))},
            QStringLiteral("sekaidokei: --label は %1 文字までです (%2 文字あります)\n")
                .arg(model::kMaxLabelLength)
                .arg(model::kMaxLabelLength + 5),
            QStringLiteral("sekaidokei: --label takes at most %1 characters (this one has %2)\n")
                .arg(model::kMaxLabelLength)
                .arg(model::kMaxLabelLength + 5));
        // "gong" is neither an offered name nor does it end like a sound file, so the message
        // lists both possibilities. The broken literals are joined by the compiler into one line.
        row("sound", {"--timer", "5m", "--sound", "gong"},
            "sekaidokei: --sound の 'gong' はサウンドテーマの音 (alarm-clock-elapsed、complete、bell、message) でも "
            "WAV、OGG、FLAC "
            "のファイルでもありません\n",
            "sekaidokei: --sound: 'gong' is neither a sound of the theme (alarm-clock-elapsed, complete, bell, "
            "message) "
            "nor a WAV, OGG or FLAC file\n");
        // With a suitable ending the value counts as a file, and the message says that the file is
        // missing instead of listing what is allowed.
        row("sound file missing", {"--timer", "5m", "--sound", "/nowhere/gong.wav"},
            "sekaidokei: --sound のファイル '/nowhere/gong.wav' が見つかりません\n",
            "sekaidokei: --sound: there is no file '/nowhere/gong.wav'\n");
        // 2h is a valid length, 120 minutes, but past the limit; the same message covers a wrong
        // form and a wrong range.
        row("snooze", {"--alarm", "07:00", "--snooze", "2h"},
            "sekaidokei: --snooze の '2h' は 1 から 60 分までの分単位の長さではありません (例: 10m)\n",
            "sekaidokei: --snooze: '2h' is not a length of whole minutes from 1 to 60 (e.g. 10m)\n");
        row("give-up", {"--alarm", "07:00", "--give-up", "45m"},
            "sekaidokei: --give-up の '45m' は 1 から 30 分までの分単位の長さではありません (例: 10m)\n",
            "sekaidokei: --give-up: '45m' is not a length of whole minutes from 1 to 30 (e.g. 10m)\n");
        row("sound alone", {"--sound", "bell"}, "sekaidokei: --sound は --timer か --alarm と使います\n",
            "sekaidokei: --sound goes with --timer or --alarm\n");
        row("given twice", {"--timer", "5m", "--timer", "10m"}, "sekaidokei: --timer は一度だけ指定できます\n",
            "sekaidokei: --timer may be given only once\n");
        // The value is not quoted here, unlike in the other messages: its line break would split
        // the one line in two.
        row("a line break in a value", {"--timer", "25m\n"}, "sekaidokei: --timer の値に制御文字があります\n",
            "sekaidokei: the value of --timer holds a control character\n");
    }
}

void CommandLineTest::refusedValueIsOneLine()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const app::Translations translation(language);
    const app::ParsedCommandLine parsed = parseIn(translation, arguments);
    QCOMPARE(parsed.exitCode, 2);
    QCOMPARE(QString::fromStdString(parsed.standardError), line);
    // A refusal goes to standard error alone, so a caller reading standard output gets nothing to
    // mistake for an answer.
    QVERIFY(parsed.standardOutput.empty());
}

void CommandLineTest::handOverProblem_data()
{
    QTest::addColumn<QString>("language");
    // An int column for the enum, as with the action in parse_data(); the test casts it back.
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("line");

    for (const Language& language : kLanguages) {
        const auto row = [&](const char* name, app::HandOverProblem problem, const QString& japanese,
                             const QString& english) {
            newRowIn(language, name) << int(problem) << inLanguage(language, japanese, english);
        };
        row("none running", app::HandOverProblem::NoClockRunning, "sekaidokei: 動いている時計はありません\n",
            "sekaidokei: no clock is running\n");
        row("no runtime folder", app::HandOverProblem::NoRuntimeFolder,
            "sekaidokei: XDG_RUNTIME_DIR "
            "も代わりの一時フォルダーも使えるフォルダーではないため、動いている時計に届きません\n",
            "sekaidokei: neither XDG_RUNTIME_DIR nor the fallback in the temporary folder is usable, so no running "
            "clock can be reached\n");
        // The settings are locked by a clock, yet no connection is made in the time allowed. The 2
        // s are part of the fixed text and have to follow if the waiting time changes.
        row("locked but unreachable", app::HandOverProblem::LockedButUnreachable,
            "sekaidokei: この設定フォルダーの時計が動いていますが、2 秒以内に届きません\n",
            "sekaidokei: a clock runs on these settings but cannot be reached within 2 s\n");
        row("answer unreadable", app::HandOverProblem::AnswerUnreadable,
            "sekaidokei: 動いている時計の答えを読み取れません\n",
            "sekaidokei: the running clock's answer cannot be read\n");
        row("not answering", app::HandOverProblem::NotAnswering, "sekaidokei: 動いている時計が応答しません\n",
            "sekaidokei: the running clock does not answer\n");
    }
}

void CommandLineTest::handOverProblem()
{
    QFETCH(QString, language);
    QFETCH(int, problem);
    QFETCH(QString, line);
    const app::Translations translation(language);
    // Calls the text function directly, so the messages are checked without a clock to talk to.
    QCOMPARE(QString::fromStdString(app::handOverProblemText(app::HandOverProblem(problem), &translation.program())),
             line);
}

void CommandLineTest::usageNamesTheProgramItsOptionsAndPictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("words");

    // Option names and file names are not translated, so one list serves both languages. A new
    // option has to be added here by hand for its place in the usage text to be checked.
    const QStringList optionsAndPictures = {
        "--real-zones", "--skin", "--timer",   "--alarm",         "--place", "--repeat", "--label", "--list",
        "--quit",       "--help", "--version", "--meeting-times", "--date",  "--places", "--sound", "--snooze",
        "--give-up",    "bd.bmp", "flag.bmp",  "ns.bmp",          "nl.bmp",  "yo.bmp"};
    for (const Language& language : kLanguages) {
        // The words are searched for anywhere in the text, in no particular order; only the start
        // is tied to its place.
        newRowIn(language, "--help") << inLanguage(language, "使い方: sekaidokei", "Usage: sekaidokei")
                                     << QStringList{inLanguage(language, "世界時計", "World Clock")} +
                                            optionsAndPictures +
                                            QStringList{inLanguage(language, "作業フォルダー", "working folder")};
    }
}

void CommandLineTest::usageNamesTheProgramItsOptionsAndPictures()
{
    QFETCH(QString, language);
    QFETCH(QString, start);
    QFETCH(QStringList, words);
    const app::Translations translation(language);
    const QString usage = QString::fromStdString(app::usageText(&translation.program()));
    // Prints the whole text when it fails, since the bare result of startsWith() would not show
    // what came instead.
    QVERIFY2(usage.startsWith(start), qPrintable(usage));
    // The last line must be ended, so that a shell's prompt does not follow on the same line.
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
    // The program's real version, the one place here where it is read; the other tests use the
    // 9.8.7 passed in by parseIn().
    const QString version = QString::fromLatin1(app::programVersion());
    // Asks for the form and not a particular number, so a new release does not break it: "1.2.3"
    // passes, "1.2" and "1.2.3-beta" do not.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch(), qPrintable(version));
}

// Runs with a QCoreApplication and no window system, as nothing here draws. The class is declared
// in this source file and not in a header, so the output of moc for its Q_OBJECT has to be
// included below.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
