#include "Application.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QTimer>

#include <memory>

#include <cstdlib>

int main(int argc, char* argv[])
{
    // The face is 186 x 84 pixels: sending it through X shared memory saves nothing, and every shared-memory put
    // wakes Qt's X event thread once more for its completion event. A user's own setting stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    app::choosePlatform();
    QApplication application(argc, argv);
    app::configureApplication();

    // Created in this order, destroyed in the reverse one. The dialog and the message window are hidden until
    // asked for, so they are made right after the clock's first frame rather than before it: the clock appears
    // sooner, and both are there long before the first tick or click can reach them.
    TForm1 form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    const auto createHiddenWindows = [&] {
        if (form2)
            return;
        form2 = std::make_unique<TForm2>();
        form3 = std::make_unique<TForm3>();
    };
    QObject::connect(&form1, &TForm1::firstPainted, &form1, createHiddenWindows, Qt::QueuedConnection);
    QTimer::singleShot(200, &form1, createHiddenWindows); // also where the window is never painted

    form1.show();
    const int status = QApplication::exec();
    form3.reset();
    form2.reset();
    return status;
}
