#include "app/StartUp.h"

#include "platform/DisplayProbe.h"
#include "platform/Fonts.h"
#include "ui/ErrorBox.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace app {

namespace {

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

PlatformChoice decidePlatform(const std::string& chosen, const std::string& waylandDisplay,
                              const std::string& x11Display, const PlatformProbes& probes)
{
    if (!chosen.empty())
        return PlatformChoice::QtDefault; // the user's choice stands
    // Qt aborts when the X server it is sent to does not answer, so an X11 session's server is tried too.
    const bool xAnswers = !x11Display.empty() && probes.xServerReachable(x11Display);
    if (waylandDisplay.empty()) {
        if (xAnswers)
            return PlatformChoice::QtDefault; // not a Wayland session: Qt runs on X as always
        return x11Display.empty() ? PlatformChoice::NoDisplay : PlatformChoice::XServerUnreachable;
    }
    // Window placement is the heart of this program and Wayland forbids it to clients: prefer XWayland.
    if (xAnswers)
        return PlatformChoice::Xcb;
    // Without a compositor the plug-in would not help, so that is what the message names first.
    if (!probes.compositorReachable(waylandDisplay))
        return PlatformChoice::CompositorUnreachable;
    if (!probes.waylandPluginInstalled())
        return PlatformChoice::WaylandPluginMissing;
    return PlatformChoice::Wayland;
}

std::string noDisplayMessage(PlatformChoice choice, const std::string& waylandDisplay, const std::string& x11Display)
{
    // What is missing, then what to do: "世界時計: MISSING。TODO。" and "sekaidokei: MISSING; TODO."
    const std::string xMissingJa = x11Display.empty() ? "DISPLAY も設定されていません"
                                                      : "DISPLAY=" + x11Display + " の X サーバーにも接続できません";
    const std::string xMissingEn = x11Display.empty() ? "DISPLAY is not set"
                                                      : "no X server answers on DISPLAY=" + x11Display;
    const std::string setDisplayJa = "DISPLAY に動いている X サーバーを設定してください";
    const std::string setDisplayEn = "set DISPLAY to a running X server";
    std::string missingJa, todoJa, missingEn, todoEn;
    switch (choice) {
    case PlatformChoice::QtDefault:
    case PlatformChoice::Xcb:
    case PlatformChoice::Wayland:
        return {};
    case PlatformChoice::NoDisplay:
        missingJa = "DISPLAY も WAYLAND_DISPLAY も設定されておらず、時計を開く画面がありません";
        todoJa = "デスクトップのセッションから起動するか、" + setDisplayJa;
        missingEn = "no display to open the clock on: neither DISPLAY nor WAYLAND_DISPLAY is set";
        todoEn = "start it from a desktop session, or " + setDisplayEn;
        break;
    case PlatformChoice::XServerUnreachable:
        missingJa = "DISPLAY=" + x11Display + " の X サーバーに接続できません";
        todoJa = "その X サーバーを起動するか、" + setDisplayJa;
        missingEn = "no X server answers on DISPLAY=" + x11Display;
        todoEn = "start that X server, or " + setDisplayEn;
        break;
    case PlatformChoice::CompositorUnreachable:
        missingJa = "WAYLAND_DISPLAY=" + waylandDisplay + " の Wayland コンポジターに接続できず、" + xMissingJa;
        todoJa = "動いているデスクトップのセッションから起動するか、" + setDisplayJa;
        missingEn = "no Wayland compositor answers on WAYLAND_DISPLAY=" + waylandDisplay + " and " + xMissingEn;
        todoEn = "start it from a running desktop session, or " + setDisplayEn;
        break;
    case PlatformChoice::WaylandPluginMissing:
        missingJa = "Wayland 用の Qt プラグイン (パッケージ qt6-wayland) がなく、" + xMissingJa;
        todoJa = "qt6-wayland を入れるか、DISPLAY に動いている X サーバー (XWayland) を設定してください";
        missingEn = "Qt's Wayland plug-in (package qt6-wayland) is not installed and " + xMissingEn;
        todoEn = "install qt6-wayland, or " + setDisplayEn + " (XWayland)";
        break;
    }
    return "世界時計: " + missingJa + "。" + todoJa + "。\n" + "sekaidokei: " + missingEn + "; " + todoEn + ".\n";
}

void choosePlatform()
{
    const PlatformProbes probes{platform::xServerReachable, platform::compositorReachable,
                                platform::waylandPluginInstalled};
    const std::string waylandDisplay = environmentValue("WAYLAND_DISPLAY");
    const std::string x11Display = environmentValue("DISPLAY");
    const PlatformChoice choice =
        decidePlatform(environmentValue("QT_QPA_PLATFORM"), waylandDisplay, x11Display, probes);
    switch (choice) {
    case PlatformChoice::QtDefault:
        return;
    case PlatformChoice::Xcb:
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    case PlatformChoice::Wayland:
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return;
    case PlatformChoice::NoDisplay:
    case PlatformChoice::XServerUnreachable:
    case PlatformChoice::CompositorUnreachable:
    case PlatformChoice::WaylandPluginMissing:
        break;
    }
    // Qt would print its plug-in message and abort with a core dump here; a plain message tells the user what is
    // missing and what to do.
    std::fputs(noDisplayMessage(choice, waylandDisplay, x11Display).c_str(), stderr);
    std::exit(1);
}

std::string sessionBusAddressToSet(const std::string& current, const std::string& runtimeDir, bool busSocketExists,
                                   bool dbusLaunchFound)
{
    // A bus the user named, or one that libdbus finds or may start by itself, is left to it.
    if (!current.empty() || runtimeDir.empty() || busSocketExists || dbusLaunchFound)
        return {};
    return "unix:path=" + runtimeDir + "/bus";
}

namespace {

// Whether dbus-launch can be run from where libdbus looks for it: its own folder (/usr/bin on Debian) and PATH.
bool dbusLaunchFound()
{
    const QString name = QStringLiteral("dbus-launch");
    return !QStandardPaths::findExecutable(name, {QStringLiteral("/usr/bin")}).isEmpty() ||
           !QStandardPaths::findExecutable(name).isEmpty();
}

} // namespace

void avoidSessionBusAutolaunch()
{
    const std::string runtimeDir = environmentValue("XDG_RUNTIME_DIR");
    const std::string address = sessionBusAddressToSet(
        environmentValue("DBUS_SESSION_BUS_ADDRESS"), runtimeDir,
        !runtimeDir.empty() && ::access((runtimeDir + "/bus").c_str(), F_OK) == 0, dbusLaunchFound());
    if (!address.empty())
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 0);
}

void configureApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("sekaidokei"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sekaidokei.Sekaidokei"));
    // Only the program's own quit ends it (時計終了, or the close box of its only face); Qt would otherwise quit
    // whenever a window closes with no other shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // The fonts of the language the translations installed (the default locale is its).
    platform::installFontSubstitutes(QLocale());
    ui::installErrorBox();
}

} // namespace app
