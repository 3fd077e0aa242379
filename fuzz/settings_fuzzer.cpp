// libFuzzer target: arbitrary bytes as the contents of the settings file, through the reading the clock does once it
// has the file's bytes (platform::SettingsStore::readText: the text checks, the INI reader, a key given twice, the
// table of keys and each value's checks); then the settings read are written as the file's values and read again,
// and each face is placed on a pair of monitors as at start.
//
// A finding is a sanitizer report (an int overflow among them), a crash, a hang, an allocation beyond -rss_limit_mb,
// or one of the checks below: settings outside their ranges, a problem that is not one short line, or settings that
// do not read back as they were written.
#include "model/ScreenPlacement.h"
#include "model/Settings.h"
#include "model/ShiftJis.h"
#include "platform/SettingsStore.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "settings_fuzzer: %s\n", why);
    std::abort();
}

bool isCoordinate(int n)
{
    return n >= -model::kMaxCoordinate && n <= model::kMaxCoordinate;
}

void checkRanges(const model::Settings& settings)
{
    if (settings.faces.empty() || settings.faces.size() > std::size_t(model::kMaxFaces))
        fail("one to nine faces");
    for (const model::FaceSettings& face : settings.faces) {
        if (face.zone < 1 || face.zone > 9)
            fail("a zone 1 to 9");
        const model::FacePlacement& p = face.placement;
        if (!isCoordinate(p.offset.x()) || !isCoordinate(p.offset.y()) || !isCoordinate(p.position.x()) ||
            !isCoordinate(p.position.y()))
            fail("a remembered point beyond the coordinates' range");
        const QRect& g = p.monitor.geometry;
        if (!g.isEmpty() && (!isCoordinate(g.x()) || !isCoordinate(g.y()) || g.width() > model::kMaxSize ||
                             g.height() > model::kMaxSize))
            fail("a remembered monitor beyond the range");
    }
    if (settings.messageText) {
        const QString& text = *settings.messageText;
        const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
        if (model::shiftJisLength(units) > std::size_t(model::kMessageMaxBytes))
            fail("a message longer than the edit takes");
    }
    if (settings.countdown && !settings.countdown->alarm && !settings.countdown->message)
        fail("a countdown that does nothing");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fromRawData: the reader reads the fuzzer's own buffer, so a read past its end is caught exactly.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::SettingsStore::Text text = platform::SettingsStore::readText(bytes);
    const model::Settings& settings = text.checked.settings;
    checkRanges(settings);
    for (const QString& problem : text.checked.problems) {
        if (problem.contains(QLatin1Char('\n')) || problem.contains(QLatin1Char('\r')))
            fail("a problem on more than one line");
        if (problem.size() > 400)
            fail("a problem longer than a short line");
    }

    const model::CheckedSettings back = model::settingsFromValues(model::valuesFromSettings(settings));
    if (!back.problems.isEmpty())
        fail("settings written with a problem when read back");
    if (!(back.settings == settings))
        fail("settings that do not read back as they were written");

    const QList<model::Monitor> monitors{{QStringLiteral("L"), QRect(0, 0, 1024, 768)},
                                         {QStringLiteral("R"), QRect(1024, -200, 1920, 1080)}};
    for (const model::FaceSettings& face : settings.faces) {
        const QPoint at = model::restoredTopLeft(face.placement, QSize(186, 84), monitors, monitors[0].geometry);
        if (!face.placement.corner && !QRect(0, -200, 2944, 1080).contains(QRect(at, QSize(186, 84))))
            fail("a dragged face placed off the monitors");
    }
    return 0;
}
