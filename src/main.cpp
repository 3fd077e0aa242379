#include "Application.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "platform/Memory.h"
#include "platform/WindowIcon.h"

#include <QApplication>

#include <memory>

#include <cstdlib>

int main(int argc, char* argv[])
{
    // The face is 186 x 84 pixels: sending it through X shared memory saves nothing, and every shared-memory put
    // wakes Qt's X event thread once more for its completion event. A user's own setting stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    app::choosePlatform();
    app::avoidSessionBusAutolaunch();
    // The clock reads no command line, so every start is the same: Qt's own options (-geometry, -title, -style
    // and the like) would move, rename or restyle it. Qt is given the program's name alone.
    char fallbackName[] = "sekaidokei";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    app::ClockApplication application(qtArgc, qtArgv);
    app::configureApplication();

    // Created in this order, destroyed in the reverse one. The dialog and the message window are made when the
    // small button first asks for the dialog: a clock that is only looked at never holds their widgets and fonts.
    TForm1 form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    form1.setSecondaryFormsMaker([&] {
        form2 = std::make_unique<TForm2>();
        form3 = std::make_unique<TForm3>();
    });
    // The window icon is no part of the first frame: it is decoded and set right after it (window managers follow
    // the change). Then what start-up read and decoded (picture files, the icon's pictures) has been freed; hand
    // the pages back to the system instead of keeping them for allocations a clock at rest never makes.
    QObject::connect(
        &form1, &TForm1::firstPainted, &form1,
        [] {
            platform::installWindowIcon();
            platform::releaseFreedMemory();
        },
        Qt::QueuedConnection);

    form1.show();
    form1.tickOnOwnThread();
    const int status = QApplication::exec();
    form3.reset();
    form2.reset();
    return status;
}
