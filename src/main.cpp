#include "app/StartUp.h"
#include "platform/WindowIcon.h"
#include "ui/ClockWindow.h"

#include <QApplication>

#include <malloc.h>

int main(int argc, char* argv[])
{
    app::choosePlatform();
    app::avoidSessionBusAutolaunch();
    // The clock reads no command line, so every start is the same: Qt's own options (-geometry, -title, -style
    // and the like) would move, rename or restyle it. Qt is given the program's name alone.
    char fallbackName[] = "sekaidokei";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv);
    app::configureApplication();

    ClockWindow clock;
    // The window icon is no part of the first frame: it is decoded and set right after it (window managers follow
    // the change). Then what start-up read and decoded (picture files, the icon's pictures) has been freed; its
    // pages go back to the system instead of staying for allocations a clock at rest never makes.
    QObject::connect(
        &clock, &ClockWindow::firstPainted, &clock,
        [] {
            platform::installWindowIcon();
            malloc_trim(0);
        },
        Qt::QueuedConnection);
    clock.show();
    return QApplication::exec();
}
