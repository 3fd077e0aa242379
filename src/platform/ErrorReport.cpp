/*
 * Passes error messages to one replaceable reporter, or to stderr while none is set. An exception
 * in flight is first turned into its message by rethrowing it and catching it by type.
 */
#include "platform/ErrorReport.h"

#include "model/Errors.h"
#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <utility>

namespace platform {

namespace {

void writeLine(const QString& message)
{
    std::fprintf(stderr, "%s\n", (message + QStringLiteral(".")).toLocal8Bit().constData());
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
        writeLine(message);
}

ErrorReporter setErrorReporter(ErrorReporter r)
{
    return std::exchange(reporter(), std::move(r));
}

void reportCurrentException()
{
    try {
        // Rethrows the exception being handled; with none, this ends the program through
        // std::terminate.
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
