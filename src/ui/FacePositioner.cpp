#include "ui/FacePositioner.h"

#include "platform/Screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

FacePositioner::FacePositioner(QWidget* window, const model::FacePlacement& remembered)
    : QObject(window), window_(window), corner_(remembered.corner), inColumn_(!remembered.corner && remembered.inColumn)
{
    QList<model::Monitor> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.append({screen->name(), screen->geometry()});
    placedAt_ = model::restoredTopLeft(remembered, window->size(), monitors, platform::screenGeometry());
    window->move(placedAt_);
    window->installEventFilter(this);
    connect(new platform::ScreenWatcher(window, [window] { return window->screen(); }),
            &platform::ScreenWatcher::geometryChanged, this, &FacePositioner::followScreen);
}

model::FacePlacement FacePositioner::placement() const
{
    const QScreen* screen = window_->screen();
    const model::Monitor monitor = screen ? model::Monitor{screen->name(), screen->geometry()} : model::Monitor{};
    model::FacePlacement placement =
        model::placementOf(corner_, QRect(placedAt_, window_->frameGeometry().size()), monitor);
    placement.inColumn = inColumn_;
    return placement;
}

void FacePositioner::moveToCorner(Qt::Corner corner)
{
    // The whole monitor the clock is on counts, panels included, and nothing is clamped: the clock's outer edges go
    // onto the monitor's edges. Sideways first, then up or down.
    const QRect outer = window_->frameGeometry();
    const QPoint target = model::anchoredTopLeft(corner, platform::screenGeometry(window_->screen()), outer.size());
    corner_ = corner;
    inColumn_ = false;
    placedAt_ = target;
    // A titled window hears of the first step's move too, after both steps: it is the program's, not a drag.
    passingThrough_ = QPoint(target.x(), outer.y());
    if (target.x() != outer.x())
        window_->move(target.x(), outer.y());
    if (target.y() != window_->frameGeometry().y())
        window_->move(window_->frameGeometry().x(), target.y());
}

void FacePositioner::placeAt(const QPoint& topLeft)
{
    placedAt_ = topLeft;
    window_->move(topLeft);
}

void FacePositioner::placeInColumn(const QPoint& topLeft)
{
    corner_.reset();
    inColumn_ = true;
    placeAt(topLeft);
}

void FacePositioner::placeOnceFramed()
{
    const QWindow* handle = window_->windowHandle();
    if (!handle || handle->frameMargins().isNull())
        return;
    const QRect screen = platform::screenGeometry(window_->screen());
    const QSize outer = window_->frameGeometry().size();
    QPoint at = placedAt_;
    if (corner_ && *corner_ != Qt::TopLeftCorner) {
        const QPoint offset = placedAt_ - model::anchoredTopLeft(*corner_, screen, window_->size());
        at = model::anchoredTopLeft(*corner_, screen, outer) + offset;
    }
    at = model::keepRememberedWhole(QRect(at, outer), screen);
    if (at != placedAt_)
        placeAt(at);
}

void FacePositioner::followScreen(const QRect& oldScreen, const QRect& newScreen)
{
    const QRect outer(placedAt_, window_->frameGeometry().size());
    placeAt(model::placeAfterScreenChange(corner_, oldScreen, newScreen, outer));
}

bool FacePositioner::eventFilter(QObject* watched, QEvent* event)
{
    // A move of a titled window that the program did not ask for is the user's, and the window no longer keeps to a
    // corner. A borderless window moves only where the program puts it (or where the window manager pulls it when
    // the screen changes, which followScreen puts right).
    if (watched == window_ && event->type() == QEvent::Move) {
        const QPoint at = window_->frameGeometry().topLeft();
        if (draggable_ && window_->isVisible() && at != placedAt_ && at != passingThrough_) {
            corner_.reset();
            inColumn_ = false;
            placedAt_ = at;
            emit dragged();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
