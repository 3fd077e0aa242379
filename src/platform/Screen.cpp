#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

} // namespace platform
