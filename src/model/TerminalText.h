#pragma once
// Text from a file or another process, made safe to print on a terminal.
#include <QString>

namespace model {

// text with each control character (C0, DEL, C1: what a terminal may take for a command) written as \xHH, e.g. ESC
// as \x1b; everything else as it is.
QString escapedControls(const QString& text);

} // namespace model
