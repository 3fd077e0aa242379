#include "ui/ShownFlag.h"

#include "face/CountryFlag.h"
#include "model/FaceLayout.h"
#include "platform/PlaceDirectory.h"

#include <QDir>

namespace ui {

namespace {

// The face's own colour around the flag cell.
QRgb background(const face::FaceComposer& composer, int scale)
{
    namespace layout = model::face_layout;
    return composer.face().isNull()
               ? qRgb(255, 255, 255)
               : composer.face().pixel(layout::kFlag.Left * scale - 1, layout::kFlag.Top * scale - 1);
}

} // namespace

QRect ShownFlag::draw(face::Skin& skin, std::int32_t mark, const model::MarkSettings& place, const QString& skinFolder)
{
    place_ = place.place;
    country_ = place.country;
    // A city's own country, where one was chosen: its zone may be named after another country's city (Hanoi's is
    // Asia/Bangkok).
    const QString code = !place.country.isEmpty() ? place.country
                                                  : platform::PlaceDirectory::countryCode(place.place.toLatin1());
    if (code != code_ || stale_) {
        code_ = code;
        stale_ = false;
        const QString folder = skinFolder.isEmpty() ? QDir::currentPath() : skinFolder;
        picture_ = code.isEmpty() ? QImage() : face::countryFlag(code, folder, background(skin.pictures, 1));
        doubledPicture_ = code.isEmpty() || !skin.doubled
                              ? QImage()
                              : face::countryFlag(code, folder, background(*skin.doubled, 2), 2);
    }
    // The doubled face, shown at 200 and 400 %, shows the same flag; what changed is the same part of the face.
    if (skin.doubled) {
        if (!doubledPicture_.isNull())
            skin.doubled->drawFlagPicture(doubledPicture_);
        else
            skin.doubled->drawFlag(mark);
    }
    if (!picture_.isNull())
        return skin.pictures.drawFlagPicture(picture_);
    return skin.pictures.drawFlag(mark);
}

} // namespace ui
