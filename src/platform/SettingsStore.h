#pragma once
// The settings file: model::Settings read from and written to an INI file with QSettings, by default
// $XDG_CONFIG_HOME/sekaidokei/sekaidokei.conf (~/.config when the variable is unset). Reading never writes.
// Writing puts only the values that changed since the last read or write into the file, and at once: a program
// killed later loses nothing, and two programs running at once each keep the other's values (QSettings locks the
// file and merges what it writes into what is there).
#include "model/Settings.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace platform {

class SettingsStore {
    // What it says about the file is in the language the program speaks.
    Q_DECLARE_TR_FUNCTIONS(platform::SettingsStore)

public:
    // The file in the user's configuration folder.
    SettingsStore();
    explicit SettingsStore(const QString& path);

    static QString defaultPath();
    QString path() const { return path_; }

    struct Loaded {
        model::Settings settings;
        // What could not be read or used; the settings hold the defaults for it.
        QStringList problems;
        // The problems as one line for standard error, naming the file; empty when there are none.
        QString report;
    };
    // The remembered settings; a file that is missing, unreadable or not a settings file gives the defaults.
    Loaded load();

    // Writes the values of settings that differ from those last read or written, and syncs. A failure is a
    // warning, and those values are tried again at the next save. settings.zoneMode is the mode the user chose,
    // not the one a run started with --real-zones shows.
    bool save(const model::Settings& settings);

private:
    QString path_;
    // What the file is known to hold for each setting: as read, or as last written; a setting the file did not
    // hold counts as holding the value read for it, so that it is only written when it changes.
    model::SettingsValues known_;
};

} // namespace platform
