#pragma once

#include "model/Settings.h"

#include <QString>

#include <optional>
#include <span>

// The keys of the settings file, one table: for each key its group, when it holds a value, how its value is
// written, and how a text from the file is checked and taken in. Reading and writing a whole file
// (settingsFromValues, valuesFromSettings) walk this table.
namespace model::settings_keys {

// Where a key stands in the file: [General] (a key without a group), [Face<N>], [Countdown] or [Mark<Z>].
enum class Group { General, Face, Countdown, Mark };

// When a key holds a value: always, only for a face in a corner or a dragged face, or only while a countdown runs.
enum class When { Always, InCorner, Dragged, CountdownRuns };

// The problem with a value, when it could not be used as the file holds it.
using Result = std::optional<QString>;

// One key of the settings file. A key is written where it applies (its When) and its value has a text; it is read
// where it applies to what the keys above it in its group gave, and, with an `after`, only once that key of its
// group was found and used: a face without a Corner stands at the start spot whatever its Offset says.
struct Key {
    Group group;
    const char* name;
    When when;
    const char* after;
    // The file's text of the value; none: nothing to write (a monitor without a name, no message of the user's).
    std::optional<QString> (*write)(const Settings&, const FaceSettings&);
    // Takes the file's text of the key into the settings (a key of [General] or [Countdown]) or the face (a key of
    // [Face<N>]); a text that cannot be used leaves the value as it was, and says why.
    Result (*read)(const QString& key, const QString& text, Settings&, FaceSettings&);
};

// Every key, in the order they are read. The keys of [Mark<Z>] are read and written for a face that shows mark Z:
// the FaceSettings they are given has that zone.
std::span<const Key> keys();

// Whether a key that holds a value `when` does so for these settings and this face.
bool applies(When when, const Settings& settings, const FaceSettings& face);

// The groups' names as the file writes them.
extern const QString kCountdownGroup;
extern const QString kMarkGroup;
QString faceGroup(int index);

// What stands before a key's name in a SettingsValues key: "" for [General], "Face2/", "Countdown/", "Mark3/".
QString groupPrefix(Group group, int face);

} // namespace model::settings_keys
