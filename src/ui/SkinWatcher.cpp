/*
 * Turns bursts of file system notices about one folder into single skinChanged signals. Each
 * notice restarts a single-shot timer; when it runs out, the watched paths are rebuilt from the
 * disk before the signal goes out.
 */
#include "ui/SkinWatcher.h"

#include "model/SkinFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace ui {

namespace {

// Long enough for an editor's save to finish, short enough for the face to follow within a second.
constexpr int kSettleMs = 200;

} // namespace

SkinWatcher::SkinWatcher(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this))
{
    settle_->setObjectName(QStringLiteral("skinSettleTimer"));
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    const auto changed = [this] { settle_->start(); };
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(settle_, &QTimer::timeout, this, [this] {
        // Read before rewatch() overwrites it: the folder going missing and its coming back both
        // emit, only missing before and after is silent.
        const bool wasMissing = folderMissing_;
        rewatch();
        // While the folder is gone, a change beside it is nothing to read.
        if (!wasMissing || !folderMissing_)
            emit skinChanged();
    });
}

void SkinWatcher::watch(const QString& folder, const QString& language)
{
    folder_ = folder;
    language_ = language;
    // A burst still settling belongs to the folder watched until now.
    settle_->stop();
    rewatch();
}

void SkinWatcher::rewatch()
{
    // Qt warns when removePaths() gets an empty list, as it would on the first call.
    if (const QStringList watched = watcher_->files() + watcher_->directories(); !watched.isEmpty())
        watcher_->removePaths(watched);
    folderMissing_ = false;
    if (folder_.isEmpty())
        return;
    if (!QFileInfo(folder_).isDir()) {
        folderMissing_ = true;
        // With /a/b/skin and /a/b both gone, this climbs to /a; once b is made there, the next
        // timeout watches b instead. The root ends the climb.
        QDir above(QFileInfo(folder_).absolutePath());
        while (!above.exists() && !above.isRoot())
            above.setPath(QFileInfo(above.path()).absolutePath());
        watcher_->addPath(above.path());
        return;
    }
    QStringList paths;
    QStringList folders{folder_};
    for (const QString& subfolder : model::skin_files::languageFolders(language_)) {
        if (QDir(folder_).exists(subfolder))
            folders.append(QDir(folder_).filePath(subfolder));
    }
    for (const QString& folder : folders) {
        // The folder's own entry tells of files added or removed, the file entries of content
        // written in place.
        paths.append(folder);
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            paths.append(dir.filePath(name));
    }
    watcher_->addPaths(paths);
}

} // namespace ui
