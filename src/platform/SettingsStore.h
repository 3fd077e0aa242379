#pragma once
// The settings file: model::Settings read from and written to an INI file, by default
// $XDG_CONFIG_HOME/sekaidokei/sekaidokei.conf (~/.config when the variable is unset or relative).
//
// Only a regular file is read or written, or one is made where nothing is; a symbolic link to a regular file is read
// and written through, and stays a link. Anything else at the path (a folder, a FIFO, a socket, a device, a link that
// loops or leads nowhere) is named at start and never written; the program runs on with what it holds. The file is
// only ever opened without blocking and looked at once open (QSettings opens it again to write, right after it was
// found a regular file). A file over kMaxFileSize, or that is not text, is not read, and is replaced at the first
// change.
//
// Reading never writes. Writing puts only the values that changed since the last read or write into the file, and at
// once: a program killed later loses nothing, and two programs running at once each keep the other's values
// (QSettings locks the file and merges what it writes into what is there). The faces are the exception: a change to
// any face writes all of them as one set, Face0 to Face<n-1>, and takes away every other Face<N> group, so that the
// file never holds a mix of two programs' faces or a gap.
#include "model/Settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace platform {

class SettingsStore {
    // What it says about the file is in the language the program speaks.
    Q_DECLARE_TR_FUNCTIONS(platform::SettingsStore)

public:
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    // The file in the user's configuration folder.
    SettingsStore();
    explicit SettingsStore(const QString& path);

    // Empty when there is no absolute configuration folder (see platform/XdgPaths.h): nothing is read or written.
    static QString defaultPath();
    QString path() const { return path_; }

    struct Loaded {
        model::Settings settings;
        // What could not be read or used; the settings hold the defaults for it.
        QStringList problems;
        // The problems as one short line for standard error, naming the file and the first few problems; empty when
        // there are none.
        QString report;
    };
    // The remembered settings; a file that is missing, unreadable, too large or not a settings file gives the
    // defaults.
    Loaded load();

    // Writes the values of settings that differ from those last read or written, and syncs. A failure is a
    // warning, and those values are tried again at the next save; a path that is not a file is never written (it
    // was named at start). settings.zoneMode is the mode the user chose, not the one a run started with
    // --real-zones shows.
    bool save(const model::Settings& settings);

    struct Text {
        model::CheckedSettings checked;
        // The file's text of each key it holds (the last, for a key given twice).
        model::SettingsValues values;
    };
    // What the bytes of a settings file hold, read as load() reads a file once it has it: the text checks, the INI
    // reading, a key given twice, and the settings' own checks.
    static Text readText(const QByteArray& bytes);

private:
    QString path_;
    // What the file is known to hold for each setting: as read, or as last written; a setting the file did not
    // hold counts as holding the value read for it, so that it is only written when it changes.
    model::SettingsValues known_;
    // Said (at start or at a save) that the path is not a file that is written.
    bool refusalTold_ = false;
};

} // namespace platform
