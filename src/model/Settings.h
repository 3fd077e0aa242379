#pragma once
// What the clock remembers between starts, with its defaults and its checks, and the text of each value as the
// settings file holds it. The defaults are the member initializers below: with nothing remembered the clock starts
// at the start spot with one face. The file's keys and what each holds stand once, in the table of Settings.cpp,
// which reads them, writes them and tells the keys it does not know. In the file: program-wide keys in [General],
// one group [Face<N>] per face (numbered from Face0, read in number order), [Countdown], and [Mark<Z>] for each zone
// mark Z (1..9) given a place or a name of one's own; the alarms and timers in [Alarm<N>] and [Timer<N>]
// (model/AlarmSettings.h).
#include "model/Alarm.h"
#include "model/ScreenPlacement.h"
#include "model/WorkHours.h"
#include "model/Zones.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

#include <optional>
#include <vector>

namespace model {

constexpr int kMaxFaces = 9;
// The message edit takes this many bytes of Shift-JIS.
constexpr int kMessageMaxBytes = 44;

// The start spot, where a face without a remembered place stands: one pixel above the primary monitor's top-left
// corner.
inline FacePlacement startPlacement()
{
    FacePlacement placement;
    placement.corner = Qt::TopLeftCorner;
    placement.offset = QPoint(0, -1);
    return placement;
}

// The sizes (per cent, whole pixels) and opacities (per cent) a face may be shown at, as its menu offers them.
inline constexpr std::array<int, 4> kFaceSizes{100, 200, 300, 400};
inline constexpr std::array<int, 4> kFaceOpacities{100, 90, 75, 50};

struct FaceSettings {
    int zone = 1;
    FacePlacement placement = startPlacement();
    bool titled = false;
    bool onTop = false;
    bool allWorkspaces = false;
    int size = 100;    // one of kFaceSizes
    int opacity = 100; // one of kFaceOpacities
    // Whether the face has an entry of its own in the task bar and the pager. A face made from nothing (the first
    // start's) has one; an added face, and a remembered face after the first that does not say, has none.
    bool inTaskBar = true;
    friend bool operator==(const FaceSettings&, const FaceSettings&) = default;
};

// A zone mark's place of one's own: a zone id of the time-zone database, and a name to show for it; empty: the
// mark's own place, the city's name.
struct MarkSettings {
    QString place;
    QString name;
    QString country{}; // ISO 3166 code of the city chosen, where the place is one: its flag; empty: the zone's country
    // The mark's place's working hours and days of one's own; none: 09:00 to 18:00 on its country's working days.
    std::optional<HoursOfDay> workHours{};
    std::optional<WorkDays> workDays{};
    friend bool operator==(const MarkSettings&, const MarkSettings&) = default;
};

// A name of one's own is at most this many characters.
constexpr int kMarkNameMaxLength = 64;

struct RunningCountdown {
    double dueTime = 0.0; // a UTC date-time value, as model::Countdown::dueTime()
    bool alarm = false;
    bool message = false;
    friend bool operator==(const RunningCountdown&, const RunningCountdown&) = default;
};

struct Settings {
    std::vector<FaceSettings> faces{FaceSettings{}}; // one to kMaxFaces
    // The mode the user chose; a run started with --real-zones uses real places without changing it.
    ZoneMode zoneMode = ZoneMode::FixedOffsets;
    // The countdown's message as the user wrote it; none until they write one: the dialog then offers its own, in the
    // language the program speaks, and the file holds none.
    std::optional<QString> messageText;
    std::optional<RunningCountdown> countdown;
    // The skin folder the user chose (menu or --skin); none: the folder the clock was started in.
    std::optional<QString> skin;
    std::vector<ScheduledAlarm> alarms;
    std::vector<RunningTimer> timers;
    // Mark z (1..9) is marks[z - 1], for every face.
    std::array<MarkSettings, kZoneCount> marks;
    // The places the meeting planner shows after the faces' places: zone ids of the time-zone database, in order.
    QStringList plannerPlaces;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// Numbers in the file beyond these are out of range, so that no sum of a remembered coordinate and a size can
// overflow an int.
constexpr int kMaxCoordinate = 1'000'000;
constexpr int kMaxSize = 1'000'000;

// The settings file's keys and their texts: "Face0/Zone" -> "3", "Mode" for [General]'s Mode.
using SettingsValues = QMap<QString, QString>;

struct CheckedSettings {
    Settings settings;
    // One phrase for each value that could not be used and was replaced by its default, in the language the
    // program speaks, e.g. "Face0/Zone=12 は、1 から 9 のゾーンではないため「1」とします" (in English, "Face0/Zone=12
    // is not a zone 1 to 9; 1 is used").
    QStringList problems;
};

// The settings the values hold: a missing value is its default; a value that cannot be used is its default too,
// with a problem. The faces are the groups Face<N> in number order, the first kMaxFaces of them, gaps or not. Keys
// that are not settings are not used and are named in one problem; groups that differ from the clock's own only in
// case or in the writing of their number ([face0], [Face01]) in another.
CheckedSettings settingsFromValues(const SettingsValues& values);

// The values that hold settings: every key that applies (no Offset or Monitor for a dragged face, no Position for a
// face in a corner, no Due without a running countdown, no Message the user never wrote).
SettingsValues valuesFromSettings(const Settings& settings);

// Whether key is one of the settings' keys (for any face number), whether or not its value can be used.
bool isSettingsKey(const QString& key);

// The name as a mark keeps it: control characters taken out, cut after kMarkNameMaxLength characters.
QString cleanedMarkName(const QString& name);

// The face number of a group "Face<N>" as the clock writes it, or -1: "Face0" -> 0, "face0" and "Face01" -> -1.
int faceNumber(const QString& group);

// The text of a value or key from the file as a problem names it: on one line (characters that are not printable
// shown as "?") and short (cut after `longest` characters, with "…").
QString shownText(const QString& text, qsizetype longest = 40);

// Names as a problem lists them: the first three (each a shownText), and how many more there are:
// "[Face9]、[Face10]、[Face11] ほか 3 個" (in English "[Face9], [Face10], [Face11] and 3 more").
QString namedList(const QStringList& names);

} // namespace model
