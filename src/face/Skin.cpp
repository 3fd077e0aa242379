/*
 * Fills a skin from a folder's picture files, or from another skin already read. Reading takes the
 * plain sheets first, since loading the doubled ones needs them, and the preview sign last. An
 * error in the plain sheets leaves read as an exception, while a doubled sheet or a sign that
 * cannot be used adds its line to refused.
 */
#include "face/Skin.h"

#include "face/BmpLoader.h"
#include "face/SkinFolder.h"
#include "model/Errors.h"
#include "model/FaceLayout.h"
#include "model/SkinFiles.h"

#include <QDir>
#include <QFileInfo>

namespace face {

namespace {

// The preview sign of the skin in folder (the working folder where empty), or null; a file that cannot be used adds
// its line to refused.
QImage readPreviewSign(const QString& folder, const QString& language, QStringList& refused)
{
    const QString file =
        model::skin_files::sheetFile(skinFileNames(folder, language), QStringLiteral("preview"), language, false);
    if (file.isEmpty())
        return {};
    constexpr model::Rect kButton = model::face_layout::kSettingsButton;
    try {
        return loadSheetFile(folder.isEmpty() ? file : folder + QLatin1Char('/') + file,
                             QSize(kButton.width(), kButton.height()), SheetFit::Exactly);
    } catch (const model::UserError& e) {
        refused.append(e.message());
        return {};
    }
}

} // namespace

void Skin::read(const QString& folder, const QString& language)
{
    doubled.reset();
    previewSign = QImage();
    refused.clear();
    // The canonical path has links and dots resolved, so another spelling of the working folder
    // matches too; a folder that does not exist gives an empty path and keeps its name.
    const bool startedIn = QFileInfo(folder).canonicalFilePath() == QDir::currentPath();
    const QString named = startedIn ? QString() : folder;
    pictures.load(named, language);
    // Loaded aside, so that doubled stays empty unless loadDoubled succeeds.
    FaceComposer twice;
    if (twice.loadDoubled(named, language, pictures, &refused))
        doubled = std::move(twice);
    previewSign = readPreviewSign(named, language, refused);
}

void Skin::loadFrom(const Skin& other)
{
    pictures.loadFrom(other.pictures);
    previewSign = other.previewSign;
    if (other.doubled) {
        if (!doubled)
            doubled.emplace();
        doubled->loadFrom(*other.doubled);
    } else {
        doubled.reset();
    }
}

} // namespace face
