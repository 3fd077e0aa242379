#pragma once
// Watches the shown skin's folder, its language subfolder and the sheets in them, and tells once the folder has
// been still for a moment after a sheet was saved, added or removed: an editor's save is a burst of changes (write,
// rename, attributes), and the skin is read once after it. A folder that is gone (deleted, or moved away to be
// replaced) is waited for in the nearest folder above it that is there, and watched again once it is made anew.
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace ui {

class SkinWatcher : public QObject {
    Q_OBJECT

public:
    explicit SkinWatcher(QObject* parent);

    // Watches folder (and its subfolder language, where there is one) from now on, instead of what was watched.
    void watch(const QString& folder, const QString& language);

signals:
    // Something in the skin changed, and has been still since.
    void skinChanged();

private:
    // Watches the folders and every file now in them: a file saved by renaming a new one over it is a new file,
    // which the watcher no longer follows until it is added again.
    void rewatch();

    QFileSystemWatcher* watcher_;
    QTimer* settle_;
    QString folder_;
    QString language_;
    bool folderMissing_ = false; // what is watched is a folder above the skin's, waiting for it to come back
};

} // namespace ui
