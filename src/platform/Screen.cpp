/*
 * Reads monitor geometry from Qt and turns each monitor's own signals into one signal about the
 * monitor a window is on. The constructor passes the monitors present and those added later to
 * watch, which records their geometry in geometries_. That record supplies the old rectangle both
 * when a monitor changes and when it is removed.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

namespace platform {

QRect screenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect screenGeometry(const QScreen* screen)
{
    return screen ? screen->geometry() : screenGeometry();
}

ScreenWatcher::ScreenWatcher(QObject* owner, std::function<const QScreen*()> screenOfWindow)
    : QObject(owner), screenOfWindow_(std::move(screenOfWindow))
{
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenWatcher::watch);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenWatcher::screenRemoved);
}

void ScreenWatcher::watch(QScreen* screen)
{
    geometries_.insert(screen, screen->geometry());
    connect(screen, &QScreen::geometryChanged, this, [this, screen](const QRect& geometry) {
        const QRect old = geometries_.value(screen);
        // An empty geometry is not recorded: a monitor going from 1920x1080 to nothing and back at
        // 1280x720 is reported as one change, from 1920x1080 to 1280x720.
        if (geometry.isEmpty() || geometry == old)
            return;
        // Recorded even when the window is elsewhere, so that the old rectangle is right once the
        // window moves here.
        geometries_.insert(screen, geometry);
        if (screenOfWindow_() == screen)
            emit geometryChanged(old, geometry);
    });
}

void ScreenWatcher::screenRemoved(QScreen* screen)
{
    // Sent while the window is still counted on the monitor going away, before Qt hands it to the primary monitor
    // where it stands (perhaps far outside it).
    const QRect old = geometries_.take(screen);
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (screenOfWindow_() != screen || !primary || primary == screen || primary->geometry().isEmpty())
        return;
    emit geometryChanged(old, primary->geometry());
}

} // namespace platform
