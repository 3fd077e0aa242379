#include "app/CommandLine.h"

#include <iterator>

#ifndef SEKAIDOKEI_VERSION
#error "SEKAIDOKEI_VERSION must be defined by the build (src/CMakeLists.txt)"
#endif

namespace app {

namespace {

constexpr std::string_view kProgramName = "sekaidokei";

// The options Qt's applications take on X11 and everywhere: a start with them still opens the clock, and they do
// nothing (Qt is given none of them). The first ones take the next argument as their value; -name=value forms of
// any of them are taken too.
constexpr std::string_view kQtOptionsWithValue[] = {
    "-display", "-geometry", "-title", "-name", "-style", "-stylesheet", "-session", "-platform",
    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon",
    "-font", "-fn", "-background", "-bg", "-foreground", "-fg", "-button", "-btn", "-visual", "-ncols", "-im",
    "-inputstyle"};
constexpr std::string_view kQtFlags[] = {"-reverse", "-widgetcount", "-sync", "-nograb", "-dograb", "-cmap",
                                         "-graphicssystem"};

bool isQtOption(std::string_view argument, const std::string_view* first, const std::string_view* last)
{
    const std::string_view name = argument.substr(0, argument.find('='));
    for (const std::string_view* option = first; option != last; ++option)
        if (name == *option)
            return true;
    return false;
}

ParsedCommandLine rejected(std::string_view problem, const std::string& argument)
{
    ParsedCommandLine result;
    result.action = ParsedCommandLine::Action::Exit;
    result.exitCode = 2;
    result.standardError.append(kProgramName)
        .append(": ")
        .append(problem)
        .append(" '")
        .append(argument)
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
    bool help = false;
    bool showVersion = false;
    bool realZones = false;
    bool optionsEnded = false;
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        const std::string& argument = *it;
        if (optionsEnded)
            return rejected("unexpected argument", argument);
        if (isQtOption(argument, std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue))) {
            if (argument.find('=') == std::string::npos && std::next(it) != arguments.end())
                ++it; // its value
        } else if (isQtOption(argument, std::begin(kQtFlags), std::end(kQtFlags))) {
            // done nothing with
        } else if (argument == "--")
            optionsEnded = true;
        else if (argument == "--help")
            help = true;
        else if (argument == "--version")
            showVersion = true;
        else if (argument == "--real-zones")
            realZones = true;
        else if (argument.size() > 1 && argument[0] == '-')
            return rejected("unknown option", argument);
        else
            return rejected("unexpected argument", argument);
    }
    ParsedCommandLine result;
    if (help) {
        result.action = ParsedCommandLine::Action::Exit;
        result.standardOutput = usageText();
    } else if (showVersion) {
        result.action = ParsedCommandLine::Action::Exit;
        result.standardOutput.append(kProgramName).append(" ").append(version).append("\n");
    } else {
        result.realZones = realZones;
    }
    return result;
}

} // namespace app
