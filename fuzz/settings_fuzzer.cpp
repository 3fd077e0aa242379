// libFuzzer target: arbitrary bytes as the contents of the settings file, through the reading the clock does once it
// has the file's bytes (platform::SettingsStore::readText: the INI grammar with its bad bytes and bad lines, a key
// given twice, the table of keys and each value's checks, the alarm and timer groups); then the text a save writes
// over those bytes (every setting changed) is read again, and each face is placed on a pair of monitors as at start.
//
// A finding is a sanitizer report (an int overflow among them), a crash, a hang, an allocation beyond -rss_limit_mb,
// or one of the checks below: settings outside their ranges, a problem that is not one short line, settings that do
// not read back as they were written, or a file written that does not read back whole: a bad line or byte in it,
// another setting, alarm or timer, or a key of the user's own lost or changed.
#include "model/AlarmSettings.h"
#include "model/ScreenPlacement.h"
#include "model/Settings.h"
#include "model/ShiftJis.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"

#include <QByteArray>
#include <QSet>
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
    for (const model::ScheduledAlarm& alarm : settings.alarms) {
        if (!alarm.alarm.time.isValid() || alarm.alarm.days > 0x7f)
            fail("an alarm without its time of day, or with days that are none");
    }
    for (const model::RunningTimer& timer : settings.timers) {
        if (timer.durationMs <= 0)
            fail("a timer of no length");
    }
}

// The text a save writes over bytes, every setting changed, reads back whole: the same settings, and every key of the
// user's own outside the faces' groups with its text.
void checkWrittenReadsBack(const QByteArray& bytes, const platform::SettingsStore::Text& read)
{
    const model::SettingsValues values = model::valuesFromSettings(read.checked.settings);
    QSet<QString> every;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        every.insert(it.key());
    // As a save takes away the clock's keys it no longer writes (an alarm left out, the groups after it renumbered).
    QStringList removed;
    for (auto it = read.values.cbegin(); it != read.values.cend(); ++it) {
        if ((model::isSettingsKey(it.key()) || model::isAlarmSettingsKey(it.key())) && !values.contains(it.key()))
            removed << it.key();
    }
    const QByteArray written = platform::SettingsStore::edited(bytes, values, every, removed, true);
    if (!platform::ini::Document::parse(written).readWhole())
        fail("a file written that holds a bad line or byte");
    const platform::SettingsStore::Text again = platform::SettingsStore::readText(written);
    if (!(again.checked.settings == read.checked.settings))
        fail("a file written whose settings, alarms or timers read back otherwise");
    for (auto it = read.values.cbegin(); it != read.values.cend(); ++it) {
        // The faces are written as one set: their groups go whole, keys of the user's own in them too.
        if (model::isSettingsKey(it.key()) || model::isAlarmSettingsKey(it.key()) ||
            model::faceNumber(it.key().section(QLatin1Char('/'), 0, 0)) >= 0)
            continue;
        if (again.values.value(it.key()) != it.value() || !again.values.contains(it.key()))
            fail("a file written that loses or changes a key of the user's own");
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (again.values.value(it.key()) != it.value())
            fail("a file written whose text of a setting reads back otherwise");
    }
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

    checkWrittenReadsBack(bytes, text);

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
