#include "platform/SkinSearch.h"

#include "model/SkinFiles.h"
#include "platform/XdgPaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include <algorithm>

namespace platform {

namespace {

bool holdsSkin(const QString& folder)
{
    return model::skin_files::holdsAllSheets(QDir(folder).entryList(QDir::Files | QDir::Hidden));
}

// The same folder however it is written: through links where it exists.
QString sameFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

// The name in the folder's skin.ini, in the language the clock speaks; empty where it has none. A file larger than
// any name needs is no skin.ini.
QString nameInSkinIni(const QString& folder)
{
    constexpr qint64 kMaxIniBytes = 64 * 1024;
    QFile file(QDir(folder).filePath(QLatin1String(model::skin_files::kSkinIni)));
    if (file.size() > kMaxIniBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return model::skin_files::skinName(QString::fromUtf8(file.read(kMaxIniBytes)),
                                       model::skin_files::sheetLanguage(QLocale().name()));
}

} // namespace

Skin skinIn(const QString& folder, Skin::Kind kind)
{
    Skin skin{kind, QFileInfo(folder).fileName(), QDir::cleanPath(QDir(folder).absolutePath())};
    skin.title = nameInSkinIni(folder);
    if (skin.title.isEmpty())
        skin.title = skin.name;
    return skin;
}

std::vector<Skin> findSkins(const QString& startedIn, const QString& userSkins, const QStringList& installedSkins)
{
    std::vector<Skin> skins;
    QStringList seen;
    const auto add = [&](Skin::Kind kind, const QString& folder) {
        const QString same = sameFolder(folder);
        if (seen.contains(same) || !holdsSkin(folder))
            return;
        seen.append(same);
        skins.push_back(skinIn(folder, kind));
    };
    if (!startedIn.isEmpty())
        add(Skin::Kind::StartedIn, startedIn);
    const auto addAll = [&](Skin::Kind kind, const QString& parent) {
        if (parent.isEmpty())
            return;
        QDir dir(parent);
        // By name as a person reads it, the same in every locale: the folder names' code points.
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            add(kind, dir.filePath(name));
    };
    addAll(Skin::Kind::User, userSkins);
    for (const QString& installed : installedSkins)
        addAll(Skin::Kind::Installed, installed);
    return skins;
}

std::vector<Skin> findSkins()
{
    return findSkins(QDir::currentPath(), userSkinsFolder(), installedSkinsFolders());
}

QString userSkinsFolder()
{
    const QString data = xdg::dataHome();
    return data.isEmpty() ? QString() : data + QLatin1String("/sekaidokei/skins");
}

QStringList installedSkinsFolders()
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders;
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // A relative entry is ignored: it would name a folder below wherever the clock happens to run.
        if (QDir::isAbsolutePath(dir))
            folders.append(QDir::cleanPath(dir) + QLatin1String("/sekaidokei/skins"));
    }
    folders.removeDuplicates();
    return folders;
}

std::optional<QString> skinFolderNamed(const QString& text, const std::vector<Skin>& skins, const QString& base)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString folder = QDir(base.isEmpty() ? QDir::currentPath() : base).absoluteFilePath(text);
    // A name with a slash, or a folder that holds a skin, is a folder; a bare name is looked up among the skins.
    if (text.contains(QLatin1Char('/')) || holdsSkin(folder)) {
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
        return std::nullopt;
    }
    const auto named = std::find_if(skins.begin(), skins.end(), [&text](const Skin& s) { return s.name == text; });
    if (named == skins.end())
        return std::nullopt;
    return named->folder;
}

bool openUserSkinsFolder()
{
    const QString folder = userSkinsFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace platform
