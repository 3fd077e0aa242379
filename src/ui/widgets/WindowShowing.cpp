/*
 * Shows a hidden window or clears just the minimised flag, so a maximised one stays maximised.
 */
#include "ui/widgets/WindowShowing.h"

namespace widgets {

void showWindow(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    else if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

} // namespace widgets
