#pragma once
#include <QSize>

namespace platform {

// The whole primary display in pixels, read afresh at each call; no task bar or panel is subtracted.
QSize screenSize();

} // namespace platform
