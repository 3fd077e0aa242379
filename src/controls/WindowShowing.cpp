/*
 * Shows a hidden window or un-minimises a visible one, keeping its other state flags.
 */
#include "WindowShowing.h"

namespace controls {

void showWindow(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    else if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

} // namespace controls
