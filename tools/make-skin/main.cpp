// make-skin: draws the clock's default skin and its icon from code.
//
//   make-skin SKIN_DIR ICON_DIR [NIGHT_SKIN_DIR]
//
// writes bd.bmp, flag.bmp, ns.bmp, nl.bmp, yo.bmp, preview.bmp, each language's weekdays (en/yo.bmp, de/yo.bmp,
// zh_TW/yo.bmp ...) and skin.ini (the skin's name in each language) into SKIN_DIR, the same for the night skin (dark
// face, light digits) into NIGHT_SKIN_DIR where given, and sekaidokei-SIZE.png for sizes 32, 48, 64, 128 and 256 into
// ICON_DIR. Run it with QT_QPA_PLATFORM=offscreen; it needs the IPA Gothic fonts, DejaVu Sans and Noto Sans CJK.
#include "Flags.h"
#include "Glyphs.h"
#include "Icon.h"
#include "Paint.h"
#include "Palette.h"
#include "Panel.h"
#include "PreviewSign.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// A skin's name in each language the clock speaks, for its menu: the skin.ini beside the sheets.
struct SkinName {
    const char* language; // empty: Name=, for every other language
    const char16_t* name;
};
constexpr SkinName kDefaultNames[] = {{"", u"Default"},      {"ja", u"標準"},     {"de", u"Standard"},
                                      {"fr", u"Par défaut"}, {"es", u"Estándar"}, {"pt_BR", u"Padrão"},
                                      {"zh_CN", u"默认"},    {"zh_TW", u"預設"},  {"ko", u"기본"}};
constexpr SkinName kNightNames[] = {{"", u"Night"},     {"ja", u"夜"},      {"de", u"Nacht"},
                                    {"fr", u"Nuit"},    {"es", u"Noche"},   {"pt_BR", u"Noite"},
                                    {"zh_CN", u"夜间"}, {"zh_TW", u"夜間"}, {"ko", u"야간"}};

template <std::size_t N>
void writeNames(const QDir& dir, const SkinName (&names)[N])
{
    QString text = QStringLiteral("[Skin]\n");
    for (const SkinName& name : names) {
        const QString key = *name.language ? QStringLiteral("Name[%1]").arg(QLatin1String(name.language))
                                           : QStringLiteral("Name");
        text += key + QLatin1Char('=') + QString::fromUtf16(name.name) + QLatin1Char('\n');
    }
    QFile file(dir.filePath(QStringLiteral("skin.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write the skin's skin.ini");
}

// The five sheets, the preview sign and each language's weekdays of one skin, in the colours chosen.
void writeSkin(const QDir& dir)
{
    if (!QDir().mkpath(dir.path()))
        throw std::runtime_error("cannot create the skin folder");
    const QImage flags = skin::flagSheet();
    skin::saveBmp(skin::panel(flags), dir.filePath("bd.bmp"));
    skin::saveBmp(flags, dir.filePath("flag.bmp"));
    skin::saveBmp(skin::smallDigitSheet(), dir.filePath("ns.bmp"));
    skin::saveBmp(skin::largeDigitSheet(), dir.filePath("nl.bmp"));
    skin::saveBmp(skin::weekdaySheet(), dir.filePath("yo.bmp"));
    skin::saveBmp(skin::previewSign(), dir.filePath("preview.bmp"));
    for (const QString& language : skin::weekdayLanguages()) {
        if (!QDir().mkpath(dir.filePath(language)))
            throw std::runtime_error("cannot create the skin's folder " + language.toStdString());
        skin::saveBmp(skin::weekdaySheet(language), dir.filePath(language + QStringLiteral("/yo.bmp")));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // font lookup needs the application object
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: make-skin SKIN_DIR ICON_DIR [NIGHT_SKIN_DIR]\n");
        return 2;
    }
    try {
        const QDir skinDir(args[1]), iconDir(args[2]);
        if (!QDir().mkpath(skinDir.path()) || !QDir().mkpath(iconDir.path()))
            throw std::runtime_error("cannot create the output folders");

        writeSkin(skinDir);
        writeNames(skinDir, kDefaultNames);
        for (int size : {32, 48, 64, 128, 256})
            skin::savePng(skin::icon(size), iconDir.filePath(QStringLiteral("sekaidokei-%1.png").arg(size)));
        if (args.size() == 4) {
            skin::drawWith(skin::night);
            writeSkin(QDir(args[3]));
            writeNames(QDir(args[3]), kNightNames);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-skin: %s\n", e.what());
        return 1;
    }
    return 0;
}
