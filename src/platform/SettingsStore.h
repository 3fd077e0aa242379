#pragma once
// The settings file: model::Settings read from and written to an INI file, by default
// $XDG_CONFIG_HOME/sekaidokei/sekaidokei.conf (~/.config when the variable is unset or relative).
//
// Only a regular file is read or written, or one is made where nothing is; a symbolic link to a regular file is read
// and written through, and stays a link. Anything else at the path (a folder, a FIFO, a socket, a device, a link that
// loops or leads nowhere) is named at start and never written; the program runs on with what it holds. The file is
// only ever opened without blocking and looked at once open. Reading and writing share one grammar
// (platform/IniFile.h).
//
// Reading never writes, and never refuses a file whole: a byte that is not UTF-8 text is read as U+FFFD and a line
// that is no setting is passed over, each named. A file over kMaxFileSize is not read. Before the first write over a
// file that was not read whole, the file is kept beside itself as sekaidokei.conf.bad-YYYYMMDD-HHMMSS (said on
// standard error); the file written then holds what was read, the bad lines left out.
//
// Writing puts only the values that changed since the last read or write into the file, and at once, editing the
// text in place: comments, groups and keys the clock does not know stay as they were written. The file is written
// whole and then renamed into place (QSaveFile), under the lock file QSettings also takes: a program killed later
// loses nothing, a program killed while writing leaves the old file, and two programs running at once each keep the
// other's values. The faces are the exception: a change to any face writes all of them as one set, Face0 to
// Face<n-1>, and takes away every other Face<N> group, so that the file never holds a mix of two programs' faces or
// a gap. A file that would grow over kMaxFileSize is not written.
#include "model/Settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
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
    // The text a save writes over current: the keys changed set to their values, those removed taken away (the
    // faces written as one set where facesChanged or they have a gap), the bad lines left out, every other line as
    // it was.
    static QByteArray edited(const QByteArray& current, const model::SettingsValues& values,
                             const QSet<QString>& changed, const QStringList& removed, bool facesChanged);

private:
    // How long a save waits for another program's write to end.
    static constexpr int kLockWaitMs = 5000;
    // Copies the file at path beside itself, as path.bad-YYYYMMDD-HHMMSS; the copy's path, or empty (said) where it
    // cannot be made.
    static QString keepBeside(const QString& path);

    QString path_;
    // What the file is known to hold for each setting: as read, or as last written; a setting the file did not
    // hold counts as holding the value read for it, so that it is only written when it changes.
    model::SettingsValues known_;
    // Said (at start or at a save) that the path is not a file that is written.
    bool refusalTold_ = false;
};

} // namespace platform
