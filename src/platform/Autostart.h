#pragma once
// Starting the clock at login: an XDG autostart entry, $XDG_CONFIG_HOME/autostart/sekaidokei.desktop. Whether it is
// on is read from that file each time, never remembered anywhere else.
#include <QString>

namespace platform {

QString autostartEntryPath();

// The entry's text: it starts program (an absolute path) in workingFolder, where the clock reads its pictures.
QString autostartEntry(const QString& program, const QString& workingFolder);

// Whether the clock starts at login: the entry exists and is not hidden (a desktop turns an entry off with
// Hidden=true).
bool isAutostartOn();

// Writes the entry for program and workingFolder, replacing what is there; false, with a warning, when it cannot
// be written.
bool writeAutostartEntry(const QString& program, const QString& workingFolder);

// Removes the entry; a hidden one, which turns off an entry of the same name elsewhere, is left. False, with a
// warning, when it cannot be removed.
bool removeAutostartEntry();

// Turns starting at login on for this program in the current folder, or off.
bool setAutostart(bool on);

} // namespace platform
