#pragma once
// The user's XDG base directories: $XDG_CONFIG_HOME and $XDG_DATA_HOME, or ~/.config and ~/.local/share where they
// are unset. A relative path in either variable is ignored, since it would depend on the working folder, and so is
// a relative HOME (the passwd entry's home is used then): nothing is ever read from or written into the working
// folder through them.
#include <QString>

namespace platform::xdg {

// Absolute, without a trailing slash; empty when no absolute home folder is known.
QString configHome();
QString dataHome();

} // namespace platform::xdg
