#pragma once
// How the program's windows tell an error that escaped a handler: a message box captioned with the application
// title, the message followed by ".", a critical icon and an OK button.
#include <QString>

namespace ui {

// Shows the box and waits for its OK.
void showErrorBox(const QString& message);
// Makes the box the reporter of platform::reportError.
void installErrorBox();

} // namespace ui
