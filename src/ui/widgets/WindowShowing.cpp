/*
 * Shows a hidden window or clears just the minimised flag of a shown one, so a maximised state
 * survives, and estimates a title's width.
 */
#include "ui/widgets/WindowShowing.h"

#include <QFontMetrics>

namespace ui {

namespace widgets {

void showWindow(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    else if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

int widthForTitle(const QWidget* window)
{
    return window->fontMetrics().horizontalAdvance(window->windowTitle()) + kTitleBarRoom;
}

} // namespace widgets

} // namespace ui
