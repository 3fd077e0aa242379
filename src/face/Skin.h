#pragma once
// A skin as read: the face's pictures, the sheets at twice their size where the skin has any (else the faces
// draw their own pixels in blocks), and the sign of a preview where it has one (else the small button is drawn
// inverted).
#include "face/FaceComposer.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace face {

struct Skin {
    FaceComposer pictures;
    std::optional<FaceComposer> doubled;
    // The small button's picture while the faces preview another moment: preview.bmp (or .png, or a language's own),
    // exactly the button's size at 100 %; null where the skin has none or it cannot be used.
    QImage previewSign;
    // The pictures a skin may have that could not be used, one line each: doubled sheets (FaceComposer::loadDoubled),
    // drawn in blocks instead, and the preview sign, for which the button is drawn inverted.
    QStringList refused;

    // Reads the sheets of folder for language (a subfolder such as "en"; none where empty), the doubled ones and the
    // preview sign.
    // The sheets of the folder the program was started in are named as the working folder's files. Throws what
    // reading throws, keeping what was read before (FaceComposer::load).
    void read(const QString& folder, const QString& language);
    // Takes another skin's pictures to draw on (FaceComposer::loadFrom).
    void loadFrom(const Skin& other);
    const FaceComposer* doubledPictures() const { return doubled ? &*doubled : nullptr; }
};

} // namespace face
