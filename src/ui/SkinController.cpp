#include "ui/SkinController.h"

#include "model/SkinFiles.h"
#include "platform/ErrorReport.h"
#include "platform/SkinSearch.h"
#include "ui/AppearanceMenus.h"
#include "ui/SkinWatcher.h"

#include <QDir>
#include <QLocale>

#include <cstdio>
#include <exception>

namespace ui {

namespace {

// A doubled sheet that cannot be used costs only the sharpness of the larger sizes: said on stderr, once a read.
void tellRefused(const face::Skin& skin)
{
    for (const QString& line : skin.refused)
        std::fprintf(stderr, "sekaidokei: %s\n", line.toLocal8Bit().constData());
}

} // namespace

SkinController::SkinController(const std::optional<QString>& rememberedSkin, const std::optional<QString>& runSkin,
                               QObject* parent)
    : QObject(parent),
      language_(model::skin_files::sheetLanguage(QLocale().name())),
      folder_(QDir::currentPath()),
      remembered_(runSkin ? runSkin : rememberedSkin),
      watcher_(new SkinWatcher(this)),
      menu_(std::make_unique<SkinMenu>(nullptr))
{
    // The skin: the command line's, else the one chosen last where it is still found, else the started-in folder's.
    if (runSkin) {
        folder_ = *runSkin;
    } else if (rememberedSkin) {
        const QString& text = *rememberedSkin;
        if (const std::optional<QString> folder = platform::skinFolderNamed(
                text, text.contains(QLatin1Char('/')) ? std::vector<platform::Skin>{} : platform::findSkins()))
            folder_ = *folder;
    }
    platform::guarded([this] {
        skin_.read(folder_, language_);
        loaded_ = true;
    });
    tellRefused(skin_);
    menu_->setShownFolder(folder_);
    watcher_->watch(folder_, language_);
    connect(watcher_, &SkinWatcher::skinChanged, this, &SkinController::reload);
    connect(menu_.get(), &SkinMenu::skinChosen, this, &SkinController::showSkin);
    connect(menu_.get(), &SkinMenu::openSkinsFolderRequested, this, [] { platform::openUserSkinsFolder(); });
}

SkinController::~SkinController() = default;

bool SkinController::showSkin(const QString& folder)
{
    face::Skin read;
    bool ok = false;
    platform::guarded([&] {
        read.read(folder, language_);
        ok = true;
    });
    if (!ok)
        return false; // reported; the faces keep what they show
    tellRefused(read);
    skin_ = std::move(read);
    loaded_ = true;
    folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    remembered_ = folder_;
    menu_->setShownFolder(folder_);
    watcher_->watch(folder_, language_);
    emit skinShown();
    emit changed();
    return true;
}

void SkinController::reload()
{
    face::Skin read;
    try {
        read.read(folder_, language_);
    } catch (const std::exception& e) {
        // A sheet caught while it is being written is read again at the next change; a box at every save would
        // stand in the author's way.
        const QString line = QStringLiteral("sekaidokei: ") +
                             tr("スキン %1 を読み込めません: %2").arg(folder_, QString::fromUtf8(e.what()));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        emit skinProblem(line);
        return;
    }
    tellRefused(read);
    skin_ = std::move(read);
    loaded_ = true;
    emit skinShown();
}

void SkinController::saveTo(model::Settings& settings) const
{
    settings.skin = remembered_;
}

} // namespace ui
