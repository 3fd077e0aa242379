#include "ui/widgets/KeepOnScreen.h"

#include "model/ScreenPlacement.h"
#include "platform/Screen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace widgets {

KeepOnScreen::KeepOnScreen(QWidget* window, const QWidget* home) : QObject(window), window_(window), home_(home)
{
    window->installEventFilter(this);
    connect(new platform::ScreenWatcher(window, [window] { return window->screen(); }),
            &platform::ScreenWatcher::geometryChanged, this, [this](const QRect&, const QRect& screen) {
                if (window_->isVisible())
                    keepWhole(screen);
            });
}

QMargins KeepOnScreen::frame()
{
    if (const QWindow* handle = window_->windowHandle(); handle && !handle->frameMargins().isNull())
        frame_ = handle->frameMargins();
    return frame_;
}

void KeepOnScreen::keepWhole(const QRect& screen)
{
    // Placed by the client area, as centre() does once the frame is known. A window shown again has no frame yet:
    // the one it had stands in for it until the window manager has framed it again (and it is placed once more).
    const QMargins frame = this->frame();
    const QRect outer = window_->geometry().marginsAdded(frame);
    const QPoint whole = model::keepWhole(outer, screen);
    if (whole != outer.topLeft())
        window_->setGeometry(QRect(whole + QPoint(frame.left(), frame.top()), window_->size()));
}

void KeepOnScreen::keepWholeOnItsScreen()
{
    if (window_->isVisible())
        keepWhole(platform::screenGeometry(window_->screen()));
}

void KeepOnScreen::centre()
{
    QMargins frame;
    if (const QWindow* handle = window_->windowHandle())
        frame = handle->frameMargins();
    frameKnown_ = !frame.isNull();
    if (frameKnown_)
        frame_ = frame;
    const QSize outer = window_->size().grownBy(frame);
    const QRect screen = home_ ? platform::screenGeometry(home_->screen()) : platform::screenGeometry();
    // Integer division truncates toward zero; a window larger than the screen stands at the screen's edge.
    const int left = screen.x() + std::max((screen.width() - outer.width()) / 2, 0);
    const int top = screen.y() + std::max((screen.height() - outer.height()) / 2, 0);
    if (frameKnown_) {
        // Place the client area itself, the frame's width and title bar below and right of the outer corner:
        // moving by the outer corner goes through Qt's own record of the frame, which can still be empty right
        // after the window manager framed the window, and would then put the client where the frame belongs.
        window_->setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), window_->size()));
    } else {
        window_->move(left, top); // the outer top-left corner, placed by the window manager's gravity
    }
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true; // sent right before the window is mapped: placed by what is known now
            centre();
        } else if (event->type() == QEvent::Show) {
            reframed_ = false; // the screen may have changed while it was hidden: placed once framed again
        } else if ((event->type() == QEvent::Paint || event->type() == QEvent::Move ||
                    event->type() == QEvent::WindowActivate) &&
                   shown_ && (!frameKnown_ || !reframed_) && window_->isVisible()) {
            // The window manager has framed the window by the time it is first painted (or moved, or activated):
            // place it once more, by its outer size.
            if (const QWindow* handle = window_->windowHandle(); handle && !handle->frameMargins().isNull()) {
                if (!frameKnown_)
                    centre();
                else
                    keepWhole(platform::screenGeometry(window_->screen()));
                reframed_ = true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace widgets

} // namespace ui
