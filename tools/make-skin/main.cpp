// make-skin: draws the clock's default skin and its icon from code.
//
//   make-skin SKIN_DIR ICON_DIR
//
// writes bd.bmp, flag.bmp, ns.bmp, nl.bmp and yo.bmp into SKIN_DIR and sekaidokei-SIZE.png for sizes 32, 48, 64,
// 128 and 256 into ICON_DIR. Run it with QT_QPA_PLATFORM=offscreen; it needs the IPA Gothic fonts.
#include "Flags.h"
#include "Glyphs.h"
#include "Icon.h"
#include "Paint.h"
#include "Panel.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // font lookup needs the application object
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make-skin SKIN_DIR ICON_DIR\n");
        return 2;
    }
    try {
        const QDir skinDir(args[1]), iconDir(args[2]);
        if (!QDir().mkpath(skinDir.path()) || !QDir().mkpath(iconDir.path())) throw std::runtime_error("cannot create the output folders");

        const QImage flags = skin::flagSheet();
        skin::saveBmp(skin::panel(flags), skinDir.filePath("bd.bmp"));
        skin::saveBmp(flags, skinDir.filePath("flag.bmp"));
        skin::saveBmp(skin::smallDigitSheet(), skinDir.filePath("ns.bmp"));
        skin::saveBmp(skin::largeDigitSheet(), skinDir.filePath("nl.bmp"));
        skin::saveBmp(skin::weekdaySheet(), skinDir.filePath("yo.bmp"));
        for (int size : {32, 48, 64, 128, 256})
            skin::savePng(skin::icon(size), iconDir.filePath(QStringLiteral("sekaidokei-%1.png").arg(size)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-skin: %s\n", e.what());
        return 1;
    }
    return 0;
}
