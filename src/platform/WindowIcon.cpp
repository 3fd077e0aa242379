#include "platform/WindowIcon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace platform {

void installWindowIcon()
{
    if (!QGuiApplication::windowIcon().isNull())
        return;
    // Window managers show a window's own icon at most 128 pixels large; launchers take the installed icons by the
    // desktop file. A 256-pixel image here would cost a quarter of a megabyte of memory for as long as it runs.
    // Each size is read by Qt's PNG reader alone: a plain file name would have every image format plug-in loaded
    // to be asked whether it reads PNG.
    QIcon icon;
    for (int size : {32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/sekaidokei-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    QGuiApplication::setWindowIcon(icon);
}

} // namespace platform
