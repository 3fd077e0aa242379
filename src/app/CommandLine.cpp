#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>

#ifndef SEKAIDOKEI_VERSION
#error "SEKAIDOKEI_VERSION must be defined by the build (src/CMakeLists.txt)"
#endif

namespace app {

namespace {

constexpr std::string_view kProgramName = "sekaidokei";

// The options Qt's applications take on X11 and everywhere: a start with them still opens the clock, and they do
// nothing (Qt is given none of them). The first ones take the next argument as their value; -name=value forms of
// any of them are taken too.
constexpr const char* kQtOptionsWithValue[] = {
    "display", "geometry", "title", "name", "style", "stylesheet", "session", "platform", "platformpluginpath",
    "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon", "font", "fn", "background", "bg",
    "foreground", "fg", "button", "btn", "visual", "ncols", "im", "inputstyle"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb", "cmap", "graphicssystem"};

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
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--"))
        return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
}

ParsedCommandLine rejected(std::string_view problem, const QString& argument)
{
    ParsedCommandLine result;
    result.action = ParsedCommandLine::Action::Exit;
    result.exitCode = 2;
    result.standardError.append(kProgramName)
        .append(": ")
        .append(problem)
        .append(" '")
        .append(argument.toStdString())
        .append("'\nTry '")
        .append(kProgramName)
        .append(" --help'.\n");
    return result;
}

} // namespace

const char* programVersion()
{
    return SEKAIDOKEI_VERSION;
}

std::string usageText()
{
    return "Usage: sekaidokei [OPTION]...\n"
           "世界時計 (sekaidokei): a small desktop world clock.\n"
           "\n"
           "  --real-zones  the nine zone marks stand for London, Stockholm, Berlin,\n"
           "                Singapore, Tokyo, Sydney, Honolulu, Los Angeles and New York\n"
           "                and show their real local time, summer time included; without\n"
           "                it each zone is a fixed offset from this computer's local time\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "The clock's five pictures, bd.bmp, flag.bmp, ns.bmp, nl.bmp and yo.bmp, are\n"
           "read from the working folder.\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, std::string_view version)
{
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption showVersion(QStringLiteral("version"));
    const QCommandLineOption realZones(QStringLiteral("real-zones"));
    const QList<QCommandLineOption> options = QList<QCommandLineOption>{help, showVersion, realZones} + qtOptions();

    QCommandLineParser parser;
    // A name after one dash is an option's name, as Qt's own options are written (-geometry).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The program takes no operands; whatever follows one is refused with it.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions(options);
    QStringList words{QString::fromLatin1(kProgramName.data(), qsizetype(kProgramName.size()))};
    for (const std::string& argument : arguments)
        words.append(QString::fromLocal8Bit(argument));

    if (!parser.parse(words)) {
        // An unknown option, or a value given to an option that takes none: the first such argument is named as it
        // was given. (A value option at the very end, left without its value, is one of Qt's, which does nothing
        // anyway.)
        const QStringList unknown = parser.unknownOptionNames();
        const auto takesValue = [&options](const QString& name) {
            return std::any_of(options.begin(), options.end(), [&name](const QCommandLineOption& option) {
                return !option.valueName().isEmpty() && option.names().contains(name);
            });
        };
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString name = optionName(words[i]);
            if (name.isEmpty())
                break; // "--" or an operand: no option follows
            const bool hasValue = words[i].contains(QLatin1Char('='));
            if (unknown.contains(name) || (hasValue && !takesValue(name)))
                return rejected("unknown option", words[i]);
            if (!hasValue && takesValue(name))
                ++i; // its value, whatever it looks like
        }
    }
    if (const QStringList operands = parser.positionalArguments(); !operands.isEmpty())
        return rejected("unexpected argument", operands.first());

    ParsedCommandLine result;
    if (parser.isSet(help)) {
        result.action = ParsedCommandLine::Action::Exit;
        result.standardOutput = usageText();
    } else if (parser.isSet(showVersion)) {
        result.action = ParsedCommandLine::Action::Exit;
        result.standardOutput.append(kProgramName).append(" ").append(version).append("\n");
    } else {
        result.realZones = parser.isSet(realZones);
    }
    return result;
}

} // namespace app
