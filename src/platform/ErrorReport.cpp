#include "platform/ErrorReport.h"

#include "model/Errors.h"
#include "platform/WindowIcon.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <utility>

namespace platform {

namespace {

void showMessageBox(const QString& message)
{
    installWindowIcon(); // the box may come before the clock's first frame, which installs it otherwise
    // Captioned with the application title itself, not through Qt's application display name, which Qt would
    // also append to the caption of every other window.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("platform::ErrorReport", "世界時計"),
                    message + QStringLiteral("."), QMessageBox::Ok);
    box.exec();
}

ErrorReporter& reporter()
{
    static ErrorReporter r;
    return r;
}

} // namespace

void reportError(const QString& message)
{
    if (reporter())
        reporter()(message);
    else
        showMessageBox(message);
}

ErrorReporter setErrorReporter(ErrorReporter r)
{
    return std::exchange(reporter(), std::move(r));
}

void reportCurrentException()
{
    try {
        throw;
    } catch (const model::UserError& e) {
        reportError(e.message());
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("platform::ErrorReport", "不明なエラー"));
    }
}

} // namespace platform
