#include "Application.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    // The face is 186 x 84 pixels: sending it through X shared memory saves nothing, and every shared-memory put
    // wakes Qt's X event thread once more for its completion event. A user's own setting stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    app::choosePlatform();
    QApplication application(argc, argv);
    app::configureApplication();

    // Created in this order, destroyed in the reverse one.
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;

    form1.show();
    return QApplication::exec();
}
