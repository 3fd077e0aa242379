#include "face/Skin.h"

#include <QDir>
#include <QFileInfo>

namespace face {

void Skin::read(const QString& folder, const QString& language)
{
    doubled.reset();
    refused.clear();
    const bool startedIn = QFileInfo(folder).canonicalFilePath() == QDir::currentPath();
    const QString named = startedIn ? QString() : folder;
    pictures.load(named, language);
    FaceComposer twice;
    if (twice.loadDoubled(named, language, pictures, &refused))
        doubled = std::move(twice);
}

void Skin::loadFrom(const Skin& other)
{
    pictures.loadFrom(other.pictures);
    if (other.doubled) {
        if (!doubled)
            doubled.emplace();
        doubled->loadFrom(*other.doubled);
    } else {
        doubled.reset();
    }
}

} // namespace face
