#include "Application.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>

int main(int argc, char* argv[])
{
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
