#pragma once
// What the clock remembers between starts, with its defaults and its checks, and the text of each value as the
// settings file holds it. The defaults are the member initializers below: with nothing remembered the clock starts
// as it always has. The file's keys, one group per face and program-wide ones:
//   Mode                    fixed-offsets | real-places                          ([General] in the file)
//   Face<N>/Zone            1..9
//   Face<N>/Corner          top-left | top-right | bottom-left | bottom-right | none (dragged)
//   Face<N>/Offset          x,y           with a corner: from where the corner alone puts the window
//   Face<N>/Monitor         name          with a corner: the monitor's name
//   Face<N>/MonitorGeometry x,y,width,height  with a corner: the monitor's geometry
//   Face<N>/Position        x,y           without a corner: the window's outer top-left
//   Face<N>/TitleBar, Face<N>/OnTop, Face<N>/AllWorkspaces    true | false
//   Countdown/Message       the message text
//   Countdown/Due           a running countdown's due moment, ISO 8601 in UTC: 2024-01-07T09:05:00.000+00:00
//   Countdown/SoundAlarm, Countdown/ShowMessage               true | false, with Due
// Faces are numbered from Face0 without gaps; a face without a Corner stands at the start spot.
#include "model/ScreenPlacement.h"
#include "model/Zones.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace model {

constexpr int kMaxFaces = 9;
// The message edit takes this many bytes of Shift-JIS.
constexpr int kMessageMaxBytes = 44;

// The start spot: one pixel above the primary monitor's top-left corner, where the clock has always stood.
inline FacePlacement startPlacement()
{
    FacePlacement placement;
    placement.corner = Qt::TopLeftCorner;
    placement.offset = QPoint(0, -1);
    return placement;
}

struct FaceSettings {
    int zone = 1;
    FacePlacement placement = startPlacement();
    bool titled = false;
    bool onTop = false;
    bool allWorkspaces = false;
    friend bool operator==(const FaceSettings&, const FaceSettings&) = default;
};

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
    // The message until the user writes one, in the language the program speaks when the settings are made.
    QString messageText = QCoreApplication::translate("model::Settings", "じっちゃんの名にかけて時間だよ～！");
    std::optional<RunningCountdown> countdown;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings file's keys and their texts, as in the comment at the top: "Face0/Zone" -> "3".
using SettingsValues = QMap<QString, QString>;

struct CheckedSettings {
    Settings settings;
    // One phrase for each value that could not be used and was replaced by its default, in the language the
    // program speaks, e.g. "Face0/Zone=12 は、1 から 9 のゾーンではないため「1」とします" (in English, "Face0/Zone=12
    // is not a zone 1 to 9; 1 is used").
    QStringList problems;
};

// The settings the values hold: a missing value is its default; a value that cannot be used is its default too,
// with a problem. Keys that are not settings are passed over.
CheckedSettings settingsFromValues(const SettingsValues& values);

// The values that hold settings: every key that applies (no Offset or Monitor for a dragged face, no Position for a
// face in a corner, no Due without a running countdown).
SettingsValues valuesFromSettings(const Settings& settings);

// Whether key is one of the keys above (for any face number), whether or not its value can be used.
bool isSettingsKey(const QString& key);

} // namespace model
