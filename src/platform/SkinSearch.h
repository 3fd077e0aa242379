#pragma once
// Where the clock's skins are: the folder the clock was started in (where it holds the five sheets), the user's
// skins in $XDG_DATA_HOME/sekaidokei/skins/, and the installed ones in sekaidokei/skins/ of each of $XDG_DATA_DIRS
// (/usr/local/share and /usr/share where it is unset). A skin is a folder holding the five sheets
// (model::skin_files::holdsAllSheets).
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

struct Skin {
    // Elsewhere: a folder chosen by its path (--skin path) that none of the three places holds.
    enum class Kind { StartedIn, User, Installed, Elsewhere };
    Kind kind = Kind::User;
    QString name;   // the folder's own name, by which --skin finds it
    QString folder; // absolute, cleaned
    // What the menu shows: the name in the skin's skin.ini in the language the clock speaks
    // (model::skin_files::skinName), else the folder's name.
    QString title{};
    friend bool operator==(const Skin&, const Skin&) = default;
};

// The skin of kind in folder, as the menu lists it.
Skin skinIn(const QString& folder, Skin::Kind kind);

// The skins in the order the menu lists them: the started-in folder's first, then the user's by name, then each
// installed folder's by name, the earlier data folder first. A folder found twice (the clock started in an
// installed skin) is listed once, at its first place. Folders that do not hold the five sheets are left out.
std::vector<Skin> findSkins(const QString& startedIn, const QString& userSkins, const QStringList& installedSkins);
// The same for this user: the working folder, userSkinsFolder() and installedSkinsFolders().
std::vector<Skin> findSkins();

// $XDG_DATA_HOME/sekaidokei/skins (empty where no home is known).
QString userSkinsFolder();
// sekaidokei/skins of each absolute folder of $XDG_DATA_DIRS, in its order.
QStringList installedSkinsFolders();

// The skin folder that text (a --skin value or a remembered Skin=) names: a folder holding the five sheets, relative
// to base where relative; otherwise the first skin of skins of that name. Absolute; none where neither is found.
std::optional<QString> skinFolderNamed(const QString& text, const std::vector<Skin>& skins,
                                       const QString& base = QString());

// Makes the user's skins folder where it is missing and opens it in the desktop's file manager; false where it
// could not be made or opened.
bool openUserSkinsFolder();

} // namespace platform
