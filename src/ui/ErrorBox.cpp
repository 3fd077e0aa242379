#include "ui/ErrorBox.h"

#include "platform/ErrorReport.h"
#include "platform/WindowIcon.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ui {

void showErrorBox(const QString& message)
{
    platform::installWindowIcon(); // the box may come before the clock's first frame, which installs it otherwise
    // Captioned with the application title itself, not through Qt's application display name, which Qt would
    // also append to the caption of every other window.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("platform::ErrorReport", "世界時計"),
                    message + QStringLiteral("."), QMessageBox::Ok);
    box.exec();
}

void installErrorBox()
{
    platform::setErrorReporter(&showErrorBox);
}

} // namespace ui
