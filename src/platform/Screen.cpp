#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QSize screenSize()
{
    return screenGeometry().size();
}

QRect screenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

ScreenWatcher::ScreenWatcher(QObject* parent) : QObject(parent), geometry_(screenGeometry())
{
    watch(QGuiApplication::primaryScreen());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
        watch(screen);
        check();
    });
}

void ScreenWatcher::watch(QScreen* screen)
{
    disconnect(screenConnection_);
    if (screen)
        screenConnection_ = connect(screen, &QScreen::geometryChanged, this, &ScreenWatcher::check);
}

void ScreenWatcher::check()
{
    const QRect geometry = screenGeometry();
    // Without a screen there is nowhere to keep a window: the last real geometry is kept to compare with.
    if (geometry.isEmpty() || geometry == geometry_)
        return;
    const QRect old = geometry_;
    geometry_ = geometry;
    emit geometryChanged(old, geometry);
}

} // namespace platform
