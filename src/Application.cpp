/*
 * Prepares Qt in two steps around the creation of the application object: the platform choice goes
 * through the environment, which Qt reads while that object is built, and the rest is set on it
 * afterwards.
 */
#include "Application.h"

#include "Forms.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>

namespace app {

void choosePlatform()
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen && *chosen)
        return;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    // Both displays must be named: without an X server, forcing xcb would keep the program from
    // starting.
    if (wayland && *wayland && x11 && *x11)
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}

void configureApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("sekaidokei"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sekaidokei.Sekaidokei"));
    QApplication::setQuitOnLastWindowClosed(false); // only closing the clock window ends the program
    platform::installFontSubstitutes();
    QIcon icon;
    for (int size : {32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/sekaidokei-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace app
