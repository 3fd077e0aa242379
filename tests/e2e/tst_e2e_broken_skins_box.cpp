// A reference error box for the broken-skin tests: a box set up as the platform's error report describes it
// (caption "世界時計", stop icon, the given text, OK), shown by a program configured like the clock (same fonts,
// same style). The tests compare the clock's own box with this one pixel for pixel, which shows its exact text
// without reading the screen as text.
//
//   tst_e2e_broken_skins_box TEXT
#include "app/StartUp.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    app::choosePlatform();
    QApplication application(argc, argv);
    app::configureApplication();
    const QString title = QStringLiteral("世界時計");
    QMessageBox box(QMessageBox::Critical, title, QString::fromUtf8(argv[1]), QMessageBox::Ok);
    box.setWindowTitle(title);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}
