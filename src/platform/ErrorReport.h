#pragma once
// The one place that tells the user about an error that escaped a handler, through the reporter in force: the
// program's windows install a message box (ui/ErrorBox.h); until one is installed the message goes to stderr in one
// line. The program then goes on.
#include <QString>

#include <functional>

namespace platform {

using ErrorReporter = std::function<void(const QString& message)>;

// Shows the report (through the reporter in force).
void reportError(const QString& message);

// Replaces the reporter; returns the previous one. An empty function restores the line on stderr.
ErrorReporter setErrorReporter(ErrorReporter reporter);

// Reports the exception being handled; call only inside a catch block.
void reportCurrentException();

// Runs a handler body and reports anything it throws, so that no exception unwinds through Qt.
template <typename F>
void guarded(F&& body)
{
    try {
        body();
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace platform
